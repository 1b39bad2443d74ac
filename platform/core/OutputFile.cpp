#include "platform/core/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <climits>
#include <cstdlib>

#include "engine/core/Quote.h"
#include "platform/core/RegularFile.h"

namespace platform {
namespace {

// An input and the files SQLite keeps beside a save file: writing over a -wal is as bad as
// writing over the save.
constexpr const char* kSideSuffixes[] = {"", "-wal", "-shm", "-journal"};

std::string WouldOverwrite(const std::string& input) {
  return "it would write over " + eng::quote::Quoted(input) + ", which the game reads";
}

// The path with its folder resolved (links, "." and ".."), the name as given: one file by two
// names that the inode check cannot catch yet (it is not there) still compares equal.
std::string Canonical(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  char resolved[PATH_MAX];
  if (!::realpath(dir.c_str(), resolved)) return path;
  return std::string(resolved) + "/" + (slash == std::string::npos ? path : path.substr(slash + 1));
}

// Why a file with status `st` (null: not there yet) at `path` must not be written.
std::string Refusal(const std::string& path, const struct stat* st, const std::vector<std::string>& inputs) {
  if (st && S_ISDIR(st->st_mode)) return "it is a folder";
  if (st && !S_ISREG(st->st_mode)) return std::string("it is not a regular file (") + FileKind(st->st_mode) + ")";
  if (inputs.empty()) return {};
  const std::string target = Canonical(path);
  for (const std::string& input : inputs) {
    if (input.empty()) continue;
    for (const char* suffix : kSideSuffixes) {
      const std::string guarded = input + suffix;
      struct stat g {};
      // By device and inode, so a hard or symbolic link to the save is the save; by name for one
      // that does not exist yet (the first start creates it after the log is opened).
      if (st && ::stat(guarded.c_str(), &g) == 0 && g.st_dev == st->st_dev && g.st_ino == st->st_ino)
        return WouldOverwrite(guarded);
      if (Canonical(guarded) == target) return WouldOverwrite(guarded);
    }
  }
  return {};
}

}  // namespace

std::string OutputRefusal(const std::string& path, const std::vector<std::string>& inputs) {
  struct stat st {};
  const bool exists = ::stat(path.c_str(), &st) == 0;
  return Refusal(path, exists ? &st : nullptr, inputs);
}

int OpenOutput(const std::string& path, const std::vector<std::string>& inputs, OutputMode mode, std::string& reason) {
  reason = OutputRefusal(path, inputs);
  if (!reason.empty()) return -1;
  // Not emptied on open: the file is judged by what was opened, in case it changed since.
  const int flags = O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (mode == OutputMode::Append ? O_APPEND : 0);
  const int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0) {
    reason = std::strerror(errno);
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) reason = std::strerror(errno);
  else reason = Refusal(path, &st, inputs);
  if (reason.empty() && mode == OutputMode::Truncate && ::ftruncate(fd, 0) != 0) reason = std::strerror(errno);
  if (reason.empty() && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
    reason = std::strerror(errno);
  if (!reason.empty()) {
    ::close(fd);
    return -1;
  }
  return fd;
}

std::FILE* OpenOutputStream(const std::string& path, const std::vector<std::string>& inputs, OutputMode mode,
                            std::string& reason) {
  const int fd = OpenOutput(path, inputs, mode, reason);
  if (fd < 0) return nullptr;
  std::FILE* f = ::fdopen(fd, mode == OutputMode::Append ? "a" : "w");
  if (!f) {
    reason = std::strerror(errno);
    ::close(fd);
  }
  return f;
}

}  // namespace platform
