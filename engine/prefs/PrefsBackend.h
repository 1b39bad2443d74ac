#pragma once
#include <map>
#include <string>

#include "engine/prefs/PrefValue.h"

namespace eng {

// Where save data lives between launches. Prefs loads everything once and writes each change
// through at once.
class PrefsBackend {
 public:
  virtual ~PrefsBackend() = default;
  virtual std::map<std::string, PrefValue> LoadAll() = 0;
  virtual void Write(const std::string& key, const PrefValue& value) = 0;
  virtual void Erase(const std::string& key) = 0;
  virtual void EraseAll() = 0;
};

}  // namespace eng
