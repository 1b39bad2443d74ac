#pragma once
#include <string>

namespace platform {

// The save file when the command line names none: $XDG_DATA_HOME/vantrel-dash/save.db, else
// $HOME/.local/share/vantrel-dash/save.db, else save.db in the working folder. A relative
// XDG_DATA_HOME is ignored, as the XDG rules ask.
std::string DefaultPrefsPath();

}  // namespace platform
