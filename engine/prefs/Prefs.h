#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/prefs/PrefValue.h"
#include "engine/prefs/PrefsBackend.h"

namespace eng {

// The persistent key-value store: int, float and string values under case-sensitive keys. Values
// are kept in memory with their type; every change is handed to the backend at once.
// Absent keys read as the caller's default.
class Prefs {
 public:
  // Keys that start with this hold data kept beside the game's state (a kept run's recording):
  // saved like any other, but no part of the state a replay starts from or is compared by.
  static constexpr std::string_view kAsidePrefix = "~";
  static bool IsAside(std::string_view key) { return key.substr(0, kAsidePrefix.size()) == kAsidePrefix; }

  // No backend: values live in memory only.
  Prefs();
  // Loads every entry from `backend` once; a null backend is the same as none (a save file that
  // would not open still leaves a playable game).
  explicit Prefs(std::unique_ptr<PrefsBackend> backend);
  ~Prefs();

  bool HasKey(std::string_view key) const;
  int32_t GetInt(std::string_view key, int32_t def = 0) const;
  // An int entry reads as its value converted; a string entry reads as `def`.
  float GetFloat(std::string_view key, float def = 0) const;
  std::string GetString(std::string_view key, std::string_view def = "") const;
  // Whether `key` holds the string `value`, without copying it out.
  bool StringIs(std::string_view key, std::string_view value) const;
  // The stored type of a key, if any.
  bool TypeOf(std::string_view key, PrefValue::Type& out) const;

  // Setting a key of another type replaces its type.
  void SetInt(std::string_view key, int32_t value);
  // NaN is a programming error and is not stored.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Waits for the backend to store every change so far; false when it could not in time.
  bool Flush();
  // False when the backend read the save but cannot write it (a read-only file or disk), so
  // changes last only until the game closes. Save data kept in memory on purpose (tests, a
  // replay) counts as writable.
  bool writable() const { return !backend_ || backend_->writable(); }

  // True the first time it is asked about `key`: a damaged saved value is reported once a launch,
  // however often it is read.
  bool FirstReport(std::string_view key);

  // Every entry, sorted by key.
  const std::map<std::string, PrefValue, std::less<>>& Entries() const { return values_; }

 private:
  void Put(std::string_view key, PrefValue v);
  std::map<std::string, PrefValue, std::less<>> values_;
  std::unique_ptr<PrefsBackend> backend_;
  std::set<std::string, std::less<>> reported_;  // keys FirstReport has answered
};

}  // namespace eng
