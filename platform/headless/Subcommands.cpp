#include "platform/headless/Subcommands.h"

#include <csignal>

#include "platform/headless/HeadlessShell.h"
#include "platform/headless/NotificationsCommand.h"
#include "platform/headless/PrefsCommand.h"

namespace eng {
namespace {
void OnStopSignal(int) { HeadlessShell::RequestStop(); }
}  // namespace

std::optional<int> RunSubcommand(const ShellOptions& options, std::ostream& out, std::ostream& err,
                                 const std::string& moreUsage) {
  switch (options.command) {
    case ShellOptions::Command::Help:
      out << CommandLine::Usage() << moreUsage;
      return HeadlessShell::kExitOk;
    case ShellOptions::Command::Prefs:
      return RunPrefsCommand(options.commandArgs, out, err);
    case ShellOptions::Command::Notifications:
      return RunNotificationsCommand(options.commandArgs, out, err);
    case ShellOptions::Command::Run:
      break;
  }
  return std::nullopt;
}

void StopRunsOnSignals() {
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
}

}  // namespace eng
