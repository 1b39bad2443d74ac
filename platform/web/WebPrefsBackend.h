#pragma once
#include "engine/prefs/PrefsBackend.h"

namespace platform::web {

// Save data in the browser's localStorage, one entry a key under "vantrel-dash/" holding the type
// letter and the value ("i42", "f0.5", "sTrue"), so each write is one small, complete update.
class WebPrefsBackend : public eng::PrefsBackend {
 public:
  static constexpr const char* kPrefix = "vantrel-dash/";

  std::map<std::string, eng::PrefValue> LoadAll() override;
  void Write(const std::string& key, const eng::PrefValue& value) override;
  void Erase(const std::string& key) override;
  void EraseAll() override;

  // The stored text of a value and back; false for text that is not one (skipped at load).
  static std::string Encode(const eng::PrefValue& value);
  static bool Decode(const std::string& text, eng::PrefValue& out);
};

}  // namespace platform::web
