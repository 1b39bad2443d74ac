/*
 * Turns a screen state into its name by using the enumerator's number as an index into a table.
 */
#include "game/flow/GameStateId.h"

#include <iterator>

const char* ScreenStateName(ScreenState s) {
  // The order must follow the enumerators' values: state 9 reads the tenth entry, "MissionPannel".
  static const char* const names[] = {"MainMenu",       "STORE",          "RATEUSPOPUP",  "DOUBLETAPPOPUP",
                                      "PAUSEMENU",      "HUDController",  "CharacterSelection",
                                      "GameOver",       "HighScorePanel", "MissionPannel", "ExitPopUp",
                                      "DailyChallengePannel", "Settings", "BestRuns"};
  auto i = static_cast<int32_t>(s);
  return i >= 0 && i < static_cast<int32_t>(std::size(names)) ? names[i] : "Unknown";
}
