#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What the command line asked for. The desktop and web shells read the same struct; an option
// they do not support they simply ignore.
struct ShellOptions {
  enum class Command { Run, Help, Prefs, Notifications, Replay };

  Command command = Command::Run;        // what to do, default run the game
  bool headless = false;                 // no window, fixed frames as fast as possible
  std::optional<int64_t> frames;         // --seconds as frames of 1/60 s; empty = until quit
  std::string prefsPath;                 // save file; empty = the platform's default path
  std::optional<uint64_t> seed;          // world random seed; empty = a fresh one at every start
  std::string logPath;                   // every log line goes here; empty = console only
  std::string scriptPath;                // scripted input; empty = none
  std::string settingsPath;              // JSON overrides of GameSettings; empty = defaults
  std::vector<std::string> commandArgs;  // what follows a sub-command such as `prefs`
  std::string adsFill;                   // --ads: the test ad network's fill mode; empty = the setting
  std::string analyticsPath;             // --analytics: event file; empty = beside the save file
  bool quickStart = false;               // --quick-start: straight into a run, default off
  bool autopilot = false;                // --autopilot: the game plays itself, default off
  std::string recordPath;                // --record: write a replay here; empty = none
  std::string replayPath;                // --replay: play this replay back headless; empty = none
  std::string replayLink;                // --replay-link: play this shared run's link back headless; empty = none
  int64_t watchFromFrame = 0;            // frames of a watched replay stepped unseen before it shows, default 0
};

// The outcome of parsing: options, or a one-line error naming the option.
struct CommandLineResult {
  bool ok = false;
  std::string error;  // e.g. "--seconds: 'abc' is not a number of seconds"
  ShellOptions options;
};

// Parses `vantrel-dash` arguments (without the program name). Options take their value as the
// next argument or after '=' (`--seed 7`, `--seed=7`). A sub-command must come first.
class CommandLine {
 public:
  static constexpr int kFramesPerSecond = 60;  // logic frames per second of --seconds
  static constexpr double kMaxSeconds = 1e9;   // the longest run --seconds (or a replay's end) asks for, s

  static CommandLineResult Parse(const std::vector<std::string>& args);
  static std::string Usage();
};

}  // namespace platform
