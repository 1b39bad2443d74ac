#pragma once
#include <string>

#include "engine/prefs/PrefsBackend.h"

namespace platform::web {

// Save data in the browser's localStorage, one entry a key under "vantrel-dash/" holding the type
// letter and the value ("i42", "f0.5", "sTrue"), so each write is one small, complete update.
// Entries that do not parse (the bare prefix, a bad value) are skipped with one warning and never
// stop the others being read.
class WebPrefsBackend : public eng::PrefsBackend {
 public:
  static constexpr const char* kPrefix = "vantrel-dash/";

  std::map<std::string, eng::PrefValue> LoadAll() override;
  void Write(const std::string& key, const eng::PrefValue& value) override;
  void Erase(const std::string& key) override;
  void EraseAll() override;
  // False when the browser refused storage at the start, or once the game moved to another tab.
  bool writable() const override { return writable_ && !moved_; }

  // The game moved to another tab (the page's hand-over): from now on nothing is written, so the
  // tab playing now is never overwritten by this one.
  static void StopWriting() { moved_ = true; }

  // The stored text of a value (into `out`, reusing its storage) and back; false for text that is
  // not one (skipped at load).
  static void Encode(const eng::PrefValue& value, std::string& out);
  static bool Decode(const std::string& text, eng::PrefValue& out);

 private:
  // The entry's name for `key`, in name_.
  const char* EntryName(const std::string& key);

  // Kept between writes, so writing a key already written (the coin count during a run) makes
  // no new text on the frame loop.
  std::string name_;   // kPrefix + the key last written or erased
  std::string text_;   // the encoded value last written
  bool writable_ = true;     // the browser took a probe write at load
  bool refusedTold_ = false;  // a refused write was reported (once)
  static inline bool moved_ = false;  // the game moved to another tab
};

}  // namespace platform::web
