/*
 * Builds the default save path from environment variables; an unset, empty or relative
 * XDG_DATA_HOME falls through to HOME, which only has to be non-empty.
 */
#include "platform/core/PlatformPaths.h"

#include <cstdlib>

namespace platform {

std::string DefaultPrefsPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/vantrel-dash/save.db";
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return std::string(home) + "/.local/share/vantrel-dash/save.db";
  return "save.db";
}

}  // namespace platform
