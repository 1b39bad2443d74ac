/*
 * Turns a game state into its enumerator name; a value outside the enumeration leaves the switch
 * and gives "Dummy".
 */
#include "game/ads/AdsTypes.h"

const char* GameStateEnumName(eGameStates s) {
  switch (s) {
    case eGameStates::NONE: return "NONE";
    case eGameStates::MAINMENU: return "MAINMENU";
    case eGameStates::GAMEPLAY: return "GAMEPLAY";
    case eGameStates::GAMEOVER: return "GAMEOVER";
    case eGameStates::INCENTIVE: return "INCENTIVE";
  }
  return "Dummy";
}
