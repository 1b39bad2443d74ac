/*
 * Maps each power's key to its seconds per upgrade step and bounds the saved total by kSteps such
 * steps.
 */
#include "game/store/PowerExtraTime.h"

#include <string_view>

#include "game/save/SavedNumber.h"

float PowerExtraTime::StepSeconds(const char* key) {
  const std::string_view k = key;
  if (k == kMagnetKey) return 1;
  if (k == kJetpackKey || k == kDoubleCoinsKey) return 2;
  return 0;
}

float PowerExtraTime::Read(eng::Prefs& prefs, const char* key) {
  return SavedNumber::ReadFloat(prefs, key, 0, 0, kSteps * StepSeconds(key));
}
