// vantrel-dash: the game's command line. See CommandLine::Usage for what it accepts.
#include <exception>
#include <optional>
#include <iostream>
#include <string>
#include <vector>

#include "platform/session/CommandLine.h"
#include "platform/headless/HeadlessShell.h"
#include "platform/headless/Subcommands.h"

int main(int argc, char** argv) {
  // argv[0] is the program's own name and is left out, so Parse sees only the arguments that
  // follow it.
  std::vector<std::string> args(argv + 1, argv + argc);
  platform::CommandLineResult parsed = platform::CommandLine::Parse(args);
  if (!parsed.ok) {
    std::cerr << "vantrel-dash: " << parsed.error << " (see --help)\n";
    return platform::kExitUsage;
  }
  const platform::ShellOptions& options = parsed.options;

  try {
    // The help, prefs, notifications and replay commands yield their exit code here; an empty
    // optional means a game run, and only then are the stop signals taken over.
    if (std::optional<int> code = platform::RunSubcommand(options, std::cout, std::cerr)) return *code;
    platform::StopRunsOnSignals();
    if (!options.headless) {
      std::cerr << "vantrel-dash: the desktop window is not available in this build; running headless "
                   "with the log on stdout\n";
    }
    // The log is echoed when options.headless is false, as the notice above tells the user.
    return platform::HeadlessShell::Run(options, std::cerr, /*echoLog=*/!options.headless);
  } catch (const std::exception& e) {
    std::cerr << "vantrel-dash: fatal: " << e.what() << "\n";
    return platform::kExitFailure;
  }
}
