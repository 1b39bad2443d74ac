// vantrel-dash with a window: the desktop game where there is a display, the headless command line
// with --headless, an off-screen screenshot with --screenshot. See --help.
#include <exception>
#include <optional>
#include <iostream>
#include <string>
#include <vector>

#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/DesktopShell.h"
#include "platform/session/CommandLine.h"
#include "platform/headless/HeadlessShell.h"
#include "platform/headless/Subcommands.h"

// Picks how to run, first match first: a subcommand, headless, a screenshot, then the window with
// headless as its fallback. Bad options end the program before any of them starts.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Parsing takes two passes: this one picks out the desktop options and leaves the others in
  // `desk.rest` for CommandLine::Parse.
  const platform::desktop::DesktopParse desk = platform::desktop::ParseDesktopOptions(args);
  if (!desk.ok) {
    std::cerr << "vantrel-dash: " << desk.error << " (see --help)\n";
    return platform::kExitUsage;
  }
  platform::CommandLineResult parsed = platform::CommandLine::Parse(desk.rest);
  if (!parsed.ok) {
    std::cerr << "vantrel-dash: " << parsed.error << " (see --help)\n";
    return platform::kExitUsage;
  }
  const platform::ShellOptions& options = parsed.options;

  try {
    // An empty result means the words named no subcommand, so startup goes on; otherwise its exit
    // code is final.
    if (std::optional<int> code = platform::RunSubcommand(options, std::cout, std::cerr, platform::desktop::DesktopUsage()))
      return *code;
    platform::StopRunsOnSignals();
    if (options.headless) {
      // Has to be refused here, because HeadlessShell::Run is not given the desktop options and
      // the path would be silently dropped.
      if (!desk.options.screenshotPath.empty()) {
        std::cerr << "vantrel-dash: --screenshot draws the game and cannot be combined with --headless\n";
        return platform::kExitUsage;
      }
      return platform::HeadlessShell::Run(options, std::cerr);
    }
    if (!desk.options.screenshotPath.empty()) return platform::desktop::DesktopShell::RunScreenshot(options, desk.options, std::cerr);
    const int code = platform::desktop::DesktopShell::RunWindow(options, desk.options, std::cerr);
    // Just this one code falls through to the headless run; a window run that ended in any other
    // way keeps its own exit code.
    if (code != platform::desktop::DesktopShell::kExitNoDisplay) return code;
    std::cerr << "vantrel-dash: no display: the desktop window is not available in this build environment; "
                 "running headless with the log on stdout\n";
    return platform::HeadlessShell::Run(options, std::cerr, /*echoLog=*/true);
  } catch (const std::exception& e) {
    std::cerr << "vantrel-dash: fatal: " << e.what() << "\n";
    return platform::kExitFailure;
  }
}
