#pragma once
#include <optional>
#include <ostream>
#include <string>

#include "platform/session/CommandLine.h"

namespace platform {

// The commands that run no game (help, prefs, notifications), shared by every native main.
// Returns their exit code, or nothing when the options ask for a game run. `moreUsage` follows the
// common usage text in the help.
std::optional<int> RunSubcommand(const ShellOptions& options, std::ostream& out, std::ostream& err,
                                 const std::string& moreUsage = "");

// Ctrl-C or a polite kill ends a run in every mode (headless, window, screenshot) through the same
// clean quit as --seconds.
void StopRunsOnSignals();

}  // namespace platform
