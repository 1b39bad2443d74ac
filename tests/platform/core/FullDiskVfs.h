#pragma once
// A disk that fills up and frees again, or that is mounted read-only, for tests (and for a root
// user, whom file modes do not stop): an SQLite VFS that hands everything to the system's own,
// except that while `full` is set every write (and growth) fails as ENOSPC does, with
// SQLITE_FULL, and while `readOnly` is set files open read-only, as on a read-only mount.
#include <atomic>

namespace testsupport {

class FullDiskVfs {
 public:
  static constexpr const char* kName = "vd-full-disk";
  // Registers the VFS (once; not as the default).
  static void Install();
  static std::atomic<bool> full;     // writes fail while set
  static std::atomic<int> refused;   // writes refused so far
  static std::atomic<bool> readOnly;  // files opened from now on are read-only
};

}  // namespace testsupport
