#pragma once
#include <map>
#include <string>

#include "engine/prefs/PrefValue.h"

namespace eng {

// Where save data lives between launches. Prefs loads everything once and hands each change over
// at once; a backend may store it later (off the frame loop) as long as Flush waits for it.
class PrefsBackend {
 public:
  virtual ~PrefsBackend() = default;
  virtual std::map<std::string, PrefValue> LoadAll() = 0;
  virtual void Write(const std::string& key, const PrefValue& value) = 0;
  virtual void Erase(const std::string& key) = 0;
  virtual void EraseAll() = 0;
  // Waits until every change handed over is stored or has failed (and was logged); false when
  // some could not be stored in time.
  virtual bool Flush() { return true; }
  // False for save data that was read but cannot be written (a read-only file or disk): the game
  // plays with it, and its changes last until the game closes.
  virtual bool writable() const { return true; }
};

}  // namespace eng
