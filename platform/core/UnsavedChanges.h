#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PrefValue.h"

namespace platform {

// Changes the save file could not take by the time the game closed (its disk full, its lock held
// by another program), kept in a small text file beside it and applied at the next start before
// anything else. One change a line after a header; keys and values escaped as `prefs dump` does:
//   vantrel-dash unsaved 1
//   set<TAB>KEY<TAB>int|float|string<TAB>VALUE
//   erase<TAB>KEY
//   erase-all
class UnsavedChanges {
 public:
  struct Change {
    enum class Kind { Set, Erase, EraseAll };
    Kind kind = Kind::Set;
    std::string key;       // unused for EraseAll
    eng::PrefValue value;  // Set only
  };
  static constexpr size_t kMaxFileBytes = 4 * 1024 * 1024;  // a larger side file is refused, bytes

  // `<save>.unsaved`
  static std::string PathFor(const std::string& savePath);
  // Writes `changes` to `path` in place of what it held (through a temporary file, synced);
  // false with the system's reason.
  static bool Write(const std::string& path, const std::vector<Change>& changes, std::string& reason);
  // Every change in the file, in order; nothing with `reason` ("line N: ...") when it is not one.
  static std::optional<std::vector<Change>> Read(const std::string& path, std::string& reason);
  // "coins=500, highScore=12, ..." for a line saying what was lost, at most `maxBytes` long.
  static std::string Describe(const std::vector<Change>& changes, size_t maxBytes = 400);
};

}  // namespace platform
