// vantrel-dash: the game's command line. See CommandLine::Usage for what it accepts.
#include <csignal>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "platform/headless/CommandLine.h"
#include "platform/headless/HeadlessShell.h"
#include "platform/headless/NotificationsCommand.h"
#include "platform/headless/PrefsCommand.h"

namespace {
void OnStopSignal(int) { eng::HeadlessShell::RequestStop(); }
}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  eng::CommandLineResult parsed = eng::CommandLine::Parse(args);
  if (!parsed.ok) {
    std::cerr << "vantrel-dash: " << parsed.error << " (see --help)\n";
    return eng::HeadlessShell::kExitUsage;
  }
  const eng::ShellOptions& options = parsed.options;

  try {
    switch (options.command) {
      case eng::ShellOptions::Command::Help:
        std::cout << eng::CommandLine::Usage();
        return eng::HeadlessShell::kExitOk;
      case eng::ShellOptions::Command::Prefs:
        return eng::RunPrefsCommand(options.commandArgs, std::cout, std::cerr);
      case eng::ShellOptions::Command::Notifications:
        return eng::RunNotificationsCommand(options.commandArgs, std::cout, std::cerr);
      case eng::ShellOptions::Command::Run:
        break;
    }

    // Ctrl-C or a polite kill ends the run through the same clean quit as --seconds.
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    if (!options.headless) {
      std::cerr << "vantrel-dash: the desktop window is not available in this build; running headless "
                   "with the log on stdout\n";
    }
    return eng::HeadlessShell::Run(options, std::cerr, /*echoLog=*/!options.headless);
  } catch (const std::exception& e) {
    std::cerr << "vantrel-dash: fatal: " << e.what() << "\n";
    return eng::HeadlessShell::kExitFailure;
  }
}
