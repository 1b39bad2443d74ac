#pragma once
#include <string>

// Values the game leaves to its maker: addresses, ids, tuning a studio changes without a new build.
// Defaults are compiled in; a JSON settings file may override any of them.
struct GameSettings {
  std::string privacyPolicyUrl = "https://vantreldash.example/privacy";  // opened by the consent popup
  bool showDebugLogs = false;  // the ad manager's "AdsManagerX >> " lines
};

// The settings the game runs with; the shells fill it before the first scene loads.
GameSettings& Settings();
