#pragma once
#include <cstdint>
#include <string_view>

#include "engine/prefs/Prefs.h"

// A number read from the save is outside input like any other: it is read against the range the
// game can hold or show (durations, counts, indices, prices). One out of range reads as the
// nearest value in range, or as the default where the nearest would mean something else (a
// cycle counter, a choice); NaN always reads as the default. Each key is reported in one warning
// a launch, and the file keeps what it holds until the game itself changes the value.
class SavedNumber {
 public:
  enum class OutOfRange { Clamp, Default };

  // An int entry under `key` (absent, or of another type: `def`).
  static int ReadInt(eng::Prefs& prefs, std::string_view key, int def, int lo, int hi,
                     OutOfRange policy = OutOfRange::Clamp);
  // A float entry, or an int entry read as a float (absent, or a string: `def`).
  static float ReadFloat(eng::Prefs& prefs, std::string_view key, float def, float lo, float hi,
                         OutOfRange policy = OutOfRange::Clamp);
};
