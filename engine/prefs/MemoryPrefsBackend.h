#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/prefs/PrefsBackend.h"

namespace eng {

// Save data kept in a map that outlives the backend: two Prefs built on the same storage behave
// like one game launched twice. For tests and for platforms without a save file.
class MemoryPrefsBackend : public PrefsBackend {
 public:
  using Storage = std::map<std::string, PrefValue>;

  // Fresh, empty storage.
  MemoryPrefsBackend();
  // Shares `storage` (must not be null) with whoever else holds it.
  explicit MemoryPrefsBackend(std::shared_ptr<Storage> storage);

  std::map<std::string, PrefValue> LoadAll() override;
  void Write(const std::string& key, const PrefValue& value) override;
  void Erase(const std::string& key) override;
  void EraseAll() override;

  const std::shared_ptr<Storage>& storage() const { return storage_; }

 private:
  std::shared_ptr<Storage> storage_;  // never null
};

}  // namespace eng
