#include "platform/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
const char* FileKind(unsigned mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

#ifdef VD_PAGE_BUILD
// The page is built without a file system: what it reads comes from its address, its storage or
// the network, so a file source (a local remote-config) is refused as unreadable.
bool ReadRegularFile(const std::string&, size_t, std::string&, std::string& reason) {
  reason = "the page reads no files";
  return false;
}
#else
namespace {

std::string TooLarge(size_t maxBytes) { return "it is larger than " + std::to_string(maxBytes) + " bytes"; }

}  // namespace

bool ReadRegularFile(const std::string& path, size_t maxBytes, std::string& out, std::string& reason) {
  // Non-blocking, so opening a FIFO with no writer returns at once instead of waiting for one.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    reason = std::strerror(errno);
    return false;
  }
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0;
  if (!ok) {
    reason = std::strerror(errno);
  } else if (S_ISDIR(st.st_mode)) {
    reason = "it is a folder";
    ok = false;
  } else if (!S_ISREG(st.st_mode)) {
    reason = std::string("it is not a regular file (") + FileKind(st.st_mode) + ")";
    ok = false;
  } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    reason = TooLarge(maxBytes);
    ok = false;
  }
  std::string text;
  if (ok) {
    // In chunks up to the cap: the file may grow while it is read, and a cap is no size to allocate.
    text.reserve(static_cast<size_t>(st.st_size));
    char chunk[16384];
    for (;;) {
      const ssize_t n = ::read(fd, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        reason = std::strerror(errno);
        ok = false;
        break;
      }
      if (n == 0) break;
      if (text.size() + static_cast<size_t>(n) > maxBytes) {
        reason = TooLarge(maxBytes);
        ok = false;
        break;
      }
      text.append(chunk, static_cast<size_t>(n));
    }
  }
  ::close(fd);
  if (ok) out = std::move(text);
  return ok;
}
#endif

}  // namespace platform
