#pragma once
#include "engine/prefs/Prefs.h"

// The seconds the store's upgrades add to each power: written by the store at each step, read by
// the powers when they start and by the store's "Lasts N s" labels.
class PowerExtraTime {
 public:
  // Saved float keys, seconds; absent reads 0.
  static constexpr const char* kMagnetKey = "MagnetTime";
  static constexpr const char* kJetpackKey = "Flying";
  static constexpr const char* kDoubleCoinsKey = "DoubleCoins";
  static constexpr int kSteps = 6;  // upgrade steps of each power

  // The step's seconds for `key` (magnet 1, jetpack and double coins 2); 0 for another key.
  static float StepSeconds(const char* key);
  // The saved extra seconds under `key`, within what six steps can give (0 to 6 * StepSeconds).
  static float Read(eng::Prefs& prefs, const char* key);
};
