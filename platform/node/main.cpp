// vantrel-dash for Node: the game's WebAssembly build as a headless command line, so a replay
// recorded natively can be played in the browser's arithmetic and the state digests compared.
// Saves stay in memory; the services are the headless stand-ins.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/HeadlessShell.h"
#include "platform/services/StandInServices.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  platform::CommandLineResult parsed = platform::CommandLine::Parse(args);
  if (!parsed.ok) {
    std::cerr << "vantrel-dash: " << parsed.error << " (see --help)\n";
    return platform::kExitUsage;
  }
  if (parsed.options.command != platform::ShellOptions::Command::Run) {
    std::cerr << "vantrel-dash: this build only runs the game (--replay FILE, --seconds, --seed ...)\n";
    return platform::kExitUsage;
  }
  platform::SessionPlatform node;
  node.shell = "node";
  node.makeServices = [](const platform::ShellOptions& options, eng::Prefs& prefs, const eng::Clock& clock) {
    const std::string beside = options.prefsPath.empty() ? "vantrel-dash.db" : options.prefsPath;
    return std::make_unique<platform::StandInServices>(
        platform::StandInServices::Options{
            .prefsPath = beside, .analyticsPath = options.analyticsPath, .desktop = false},
        prefs, clock);
  };
  return platform::HeadlessShell::Run(parsed.options, std::cerr, /*echoLog=*/false, node);
}
