#include "platform/core/SaveFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/Quote.h"

namespace platform {

std::unique_ptr<SaveFileLock> SaveFileLock::Take(const std::string& path, Outcome& outcome) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
  // A read-only file (or folder) is still locked: a second copy must not write it either, once
  // it can.
  if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    outcome = Outcome::NoFile;
    return nullptr;
  }
  int rc;
  do rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    // A file system without locks (some network mounts) plays as before, unguarded.
    outcome = held ? Outcome::InUse : Outcome::NoFile;
    return nullptr;
  }
  outcome = Outcome::Held;
  return std::unique_ptr<SaveFileLock>(new SaveFileLock(fd));
}

SaveFileLock::~SaveFileLock() { ::close(fd_); }

std::string SaveFileLock::InUseMessage(const std::string& path) {
  return "save file " + eng::quote::Quoted(path) + " is in use by another copy of Vantrel Dash; close it first";
}

}  // namespace platform
