#include "platform/headless/Subcommands.h"

#include <csignal>

#include "platform/headless/HeadlessShell.h"
#include "platform/headless/NotificationsCommand.h"
#include "platform/headless/PrefsCommand.h"
#include "platform/headless/ReplayCommand.h"

namespace platform {
namespace {
// The first signal quits cleanly (the save is written as on any quit); a second one, should that
// ever hang, ends the program at once.
void OnStopSignal(int signal) {
  HeadlessShell::RequestStop();
  std::signal(signal, SIG_DFL);
}
}  // namespace

std::optional<int> RunSubcommand(const ShellOptions& options, std::ostream& out, std::ostream& err,
                                 const std::string& moreUsage) {
  switch (options.command) {
    case ShellOptions::Command::Help: out << CommandLine::Usage() << moreUsage; return kExitOk;
    case ShellOptions::Command::Prefs:
      return RunPrefsCommand(options.commandArgs, out, err);
    case ShellOptions::Command::Notifications:
      return RunNotificationsCommand(options.commandArgs, out, err);
    case ShellOptions::Command::Replay:
      return RunReplayCommand(options.commandArgs, out, err);
    case ShellOptions::Command::Run:
      break;
  }
  return std::nullopt;
}

void StopRunsOnSignals() {
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
}

}  // namespace platform
