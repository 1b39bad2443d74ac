/*
 * Names a screen state by using its value as an index, so the table must follow the enumerators'
 * order: 5 gives "HUDController". A new screen needs both a name here and a higher bound.
 */
#include "game/flow/GameStateId.h"

const char* ScreenStateName(ScreenState s) {
  static const char* const names[] = {"MainMenu",       "STORE",          "RATEUSPOPUP",  "DOUBLETAPPOPUP",
                                      "PAUSEMENU",      "HUDController",  "CharacterSelection",
                                      "GameOver",       "HighScorePanel", "MissionPannel", "ExitPopUp",
                                      "DailyChallengePannel"};
  auto i = static_cast<int32_t>(s);
  return i >= 0 && i < 12 ? names[i] : "Unknown";
}
