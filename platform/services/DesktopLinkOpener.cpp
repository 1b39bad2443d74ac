/*
 * Starts xdg-open for an address with an accepted scheme and waits for it to exit, logging a
 * refusal or a failed start.
 */
#include "platform/services/DesktopLinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <string>

#include "engine/core/Log.h"

extern char** environ;

namespace platform {

bool DesktopLinkOpener::IsOpenable(std::string_view url) {
  if (url.find_first_of("\n\r") != std::string_view::npos) return false;
  // Searching from position 0 matches only at the very start; the comparison is case-sensitive, so
  // an upper-case scheme is refused.
  return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 || url.rfind("mailto:", 0) == 0;
}

void DesktopLinkOpener::Open(std::string_view url) {
  std::string u(url);
  if (!IsOpenable(url)) {
    eng::Log::Warning("Open URL refused (only http, https and mailto): " + u);
    return;
  }
  std::string program = "xdg-open";
  // argv needs writable characters, hence the local strings rather than literals.
  char* argv[] = {program.data(), u.data(), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
  // posix_spawnp returns the error number itself instead of setting errno.
  if (rc != 0) {
    eng::Log::Warning("Open URL: cannot run xdg-open (" + std::string(std::strerror(rc)) + "): " + u);
    return;
  }
  eng::Log::Info("Open URL: " + u);
  // xdg-open hands over to the browser and returns at once; reap it so no zombie stays behind.
  int status = 0;
  waitpid(pid, &status, 0);
}

}  // namespace platform
