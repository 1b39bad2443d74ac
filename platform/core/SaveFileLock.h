#pragma once
#include <memory>
#include <string>

namespace platform {

// One copy of the game per save file: an exclusive lock (flock) on the file itself, held while the
// save is open for writing. The operating system drops it when the process ends, however it
// ends, so a crash never leaves a save locked out. It does not touch SQLite's own locks.
class SaveFileLock {
 public:
  enum class Outcome {
    Held,     // this process now writes the save
    InUse,    // another process holds it
    NoFile,   // the file can be neither opened nor made (the caller's open reports why)
  };

  // Opens (creating when absent) and locks `path` without waiting.
  static std::unique_ptr<SaveFileLock> Take(const std::string& path, Outcome& outcome);
  ~SaveFileLock();
  SaveFileLock(const SaveFileLock&) = delete;
  SaveFileLock& operator=(const SaveFileLock&) = delete;

  // The one line every refusal of a save in use says.
  static std::string InUseMessage(const std::string& path);

 private:
  explicit SaveFileLock(int fd) : fd_(fd) {}
  int fd_;  // open on the save file, locked
};

}  // namespace platform
