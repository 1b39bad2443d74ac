#pragma once
#include <cstdint>

// The screen state (GameManager::GameState); it also keys the menu registry. Declared on its own so
// the menu and navigation code need not include the whole GameManager.
enum class ScreenState : int32_t {
  MainMenu = 0,
  STORE = 1,
  RATEUSPOPUP = 2,
  DOUBLETAPPOPUP = 3,
  PAUSEMENU = 4,
  HUDController = 5,
  CharacterSelection = 6,
  GameOver = 7,
  HighScorePanel = 8,
  Missions = 9,    // named "MissionPannel" to tools, as its object
  ExitPopUp = 10,
  DailyWord = 11,  // named "DailyChallengePannel" to tools, as its object
  Settings = 12,   // the player's settings, over the main menu
  BestRuns = 13,   // the ten best runs kept, over the main menu
};

// The enumerator's name ("MainMenu", "HUDController", ...); "Unknown" outside the range.
const char* ScreenStateName(ScreenState s);
