#pragma once
#include <string>
#include <string_view>

#include "game/settings/GameSettings.h"

namespace platform {

// A JSON object whose keys are GameSettings field names, e.g.
//   {"privacyPolicyUrl": "https://example.org/p", "showDebugLogs": true}
// Keys it does not know are logged as warnings and skipped; a value of the wrong type refuses the
// whole file, leaving the settings as they were.
class SettingsFile {
 public:
  // Reads and applies `path`; false with `error` = "FILE: reason" or, for JSON syntax errors,
  // "FILE:LINE: reason".
  static bool Load(const std::string& path, GameSettings& settings, std::string& error);
  // The same for text already read; `fileName` prefixes the errors.
  static bool Apply(std::string_view json, const std::string& fileName, GameSettings& settings, std::string& error);
};

}  // namespace platform
