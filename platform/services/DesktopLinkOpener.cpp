#include "platform/services/DesktopLinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"

extern char** environ;

namespace platform {

bool DesktopLinkOpener::IsOpenable(std::string_view url) {
  if (url.find_first_of("\n\r") != std::string_view::npos) return false;
  return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 || url.rfind("mailto:", 0) == 0;
}

std::string DesktopLinkOpener::ShippedFile(std::string_view name, const std::string& shippedDir) {
  // With no leading dot here and no slash allowed below, the name cannot be ".." or reach into
  // another folder.
  if (shippedDir.empty() || name.empty() || name.front() == '.' || name.size() > 255) return {};
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') return {};
  std::error_code ec;
  const std::filesystem::path file = std::filesystem::absolute(std::filesystem::path(shippedDir) / name, ec);
  if (ec || !std::filesystem::is_regular_file(file, ec)) return {};
  return "file://" + file.string();
}

void DesktopLinkOpener::Open(std::string_view url) {
  std::string u(url);
  if (!IsOpenable(url)) {
    std::string shipped = ShippedFile(url, shippedDir_);
    if (shipped.empty()) {
      eng::Log::Warning("Open URL refused (only http, https, mailto and the game's own files): " + u);
      return;
    }
    u = std::move(shipped);
  }
  std::string program = "xdg-open";
  char* argv[] = {program.data(), u.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, so the message is made from rc and not from
  // errno.
  int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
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
