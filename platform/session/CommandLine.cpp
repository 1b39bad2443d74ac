/*
 * Turns the argument list into ShellOptions through one table, whose rows hold an option's name,
 * value name, help text and apply function. Parse first checks for a sub-command, whose arguments
 * it passes on unread. Otherwise it walks the arguments, finds each row, fetches a value if the
 * row names one, and runs apply, which writes into the options or returns a reason. The first
 * reason ends parsing with an error. Usage prints its option list from the same rows.
 */
#include "platform/session/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <string_view>

#include "engine/core/Quote.h"
#include "platform/session/NumberText.h"

namespace platform {
namespace {

// Sets the option from its value; returns an error reason, empty when the value is good.
using Apply = std::function<std::string(ShellOptions&, const std::string&)>;

struct OptionSpec {
  const char* name;      // with the leading dashes
  // Parse reads this too: a non-null name makes the option take a value, and nullptr makes an
  // inline value an error.
  const char* argument;  // the value's name in the usage text; nullptr for a flag
  const char* help;
  // A flag's function is handed an empty string.
  Apply apply;
};

// Rejects only the empty name, as `--log=` gives; whether the file exists or can be opened is not
// checked here.
std::string NeedFile(const std::string& value, std::string& field) {
  if (value.empty()) return "needs a file name";
  field = value;
  return {};
}

bool ParseDouble(const std::string& text, double& out) { return ParseFiniteNumber(text, out); }

// Adding an option is one row here; the usage text follows from the table.
const std::vector<OptionSpec>& Options() {
  // Built once at the first call and never changed, so the row pointers FindOption returns stay
  // valid.
  static const std::vector<OptionSpec> options = {
      {"--headless", nullptr, "run without a window, fixed 1/60 s frames as fast as possible",
       [](ShellOptions& o, const std::string&) {
         o.headless = true;
         return std::string();
       }},
      {"--seconds", "S", "stop cleanly after S logic seconds (frames / 60)",
       [](ShellOptions& o, const std::string& v) {
         // Part frames round up: 0.51 s is 30.6 frames, so 31. Zero gives 0 frames, which differs
         // from the empty field that means until quit.
         double s = 0;
         if (!ParseDouble(v, s)) return eng::quote::Quoted(v) + " is not a number of seconds";
         if (s < 0) return eng::quote::Quoted(v) + " is negative";
         // The limit also keeps the cast below in range: 1e9 s is 6e10 frames, far inside int64_t.
         if (s > CommandLine::kMaxSeconds) return eng::quote::Quoted(v) + " is too large";
         // A little slack so 0.1 * 60 is 6 frames, not 7.
         o.frames = static_cast<int64_t>(std::ceil(s * CommandLine::kFramesPerSecond - 1e-6));
         return std::string();
       }},
      {"--prefs", "FILE", "save file (SQLite); default the platform's save file",
       [](ShellOptions& o, const std::string& v) { return NeedFile(v, o.prefsPath); }},
      {"--seed", "N", "random seed, fixing the tracks (default a fresh one at every start)",
       [](ShellOptions& o, const std::string& v) {
         const char* end = v.data() + v.size();
         uint64_t seed = 0;
         auto [ptr, ec] = std::from_chars(v.data(), end, seed);
         // The whole text must be digits: "12x" stops early at the x, "-1" is refused for an
         // unsigned type, and a value past 64 bits sets ec.
         if (v.empty() || ec != std::errc() || ptr != end)
           return eng::quote::Quoted(v) + " is not a whole number from 0";
         o.seed = seed;
         return std::string();
       }},
      {"--log", "FILE", "write every log line to FILE",
       [](ShellOptions& o, const std::string& v) { return NeedFile(v, o.logPath); }},
      {"--script", "FILE", "play scripted input from FILE",
       [](ShellOptions& o, const std::string& v) { return NeedFile(v, o.scriptPath); }},
      {"--record", "FILE", "write a replay of the session to FILE",
       [](ShellOptions& o, const std::string& v) { return NeedFile(v, o.recordPath); }},
      {"--replay", "FILE", "play a recorded session back without a window; print its summary and state digest",
       [](ShellOptions& o, const std::string& v) {
         // Replaying implies --headless. Setting it before the name is checked does no harm, since
         // Fail hands back fresh options.
         o.headless = true;
         return NeedFile(v, o.replayPath);
       }},
      {"--replay-link", "URL", "play a shared run's link back without a window; print its summary and state digest",
       [](ShellOptions& o, const std::string& v) {
         // Spelled out as std::string because the lambda's deduced return type must be the same at
         // every return.
         if (v.empty()) return std::string("needs a link");
         o.headless = true;
         o.replayLink = v;
         return std::string();
       }},
      {"--settings", "FILE", "JSON file overriding game settings",
       [](ShellOptions& o, const std::string& v) { return NeedFile(v, o.settingsPath); }},
      {"--ads", "MODE", "test ad network: fill, nofill or slow (default the setting, fill)",
       [](ShellOptions& o, const std::string& v) {
         // These words must match TestAdNetwork::ParseFill; a mode accepted only here would end up
         // as a warning and plain fill there.
         if (v != "fill" && v != "nofill" && v != "slow") return eng::quote::Quoted(v) + " is not fill, nofill or slow";
         o.adsFill = v;
         return std::string();
       }},
      {"--analytics", "FILE", "append analytics events to FILE (default analytics.jsonl beside the save file)",
       [](ShellOptions& o, const std::string& v) { return NeedFile(v, o.analyticsPath); }},
      {"--quick-start", nullptr, "start a run at once, as playing again does",
       [](ShellOptions& o, const std::string&) {
         o.quickStart = true;
         return std::string();
       }},
      {"--autopilot", nullptr, "play by swiping like a player; after a crash, play again",
       [](ShellOptions& o, const std::string&) {
         o.autopilot = true;
         return std::string();
       }},
      {"--help", nullptr, "print this help",
       [](ShellOptions& o, const std::string&) {
         // Parsing goes on after this, so a bad option later on the line still gives an error and
         // not the help.
         o.command = ShellOptions::Command::Help;
         return std::string();
       }},
  };
  return options;
}

const OptionSpec* FindOption(std::string_view name) {
  for (const OptionSpec& option : Options())
    if (name == option.name) return &option;
  // An alias looked up under its full name; having no row of its own, it does not appear in the
  // usage text.
  if (name == "-h") return FindOption("--help");
  return nullptr;
}

// Starts from a new result, so ok stays false and options applied before the error are not
// returned.
CommandLineResult Fail(std::string error) {
  CommandLineResult r;
  r.error = std::move(error);
  return r;
}

}  // namespace

CommandLineResult CommandLine::Parse(const std::vector<std::string>& args) {
  CommandLineResult result;
  ShellOptions& o = result.options;

  // Only the first argument can be a sub-command. What follows is copied unchecked, and may be
  // nothing.
  if (!args.empty() && args[0] == "notifications") {
    o.command = ShellOptions::Command::Notifications;
    o.commandArgs.assign(args.begin() + 1, args.end());
    result.ok = true;
    return result;
  }
  if (!args.empty() && args[0] == "replay") {
    o.command = ShellOptions::Command::Replay;
    o.commandArgs.assign(args.begin() + 1, args.end());
    result.ok = true;
    return result;
  }
  if (!args.empty() && args[0] == "prefs") {
    o.command = ShellOptions::Command::Prefs;
    o.commandArgs.assign(args.begin() + 1, args.end());
    result.ok = true;
    return result;
  }

  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string name = arg;
    std::optional<std::string> inlineValue;
    // Splits at the first '=' only, so `--log=a=b` gives the name --log and the value a=b.
    // Arguments without two leading dashes are left whole.
    if (size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      name = arg.substr(0, eq);
      inlineValue = arg.substr(eq + 1);
    }
    const OptionSpec* option = FindOption(name);
    if (!option) {
      // Reached when a sub-command follows an option, as in `--headless prefs`, so the message can
      // name the real mistake.
      if (arg == "prefs") return Fail("prefs: the sub-command must come first");
      if (arg == "notifications") return Fail("notifications: the sub-command must come first");
      if (arg == "replay") return Fail("replay: the sub-command must come first");
      // The empty test comes first because arg[0] is read next.
      if (arg.empty() || arg[0] != '-') return Fail(eng::quote::Shortened(arg) + ": unexpected argument");
      return Fail(eng::quote::Shortened(name) + ": unknown option");
    }
    std::string value;
    if (option->argument) {
      if (inlineValue) {
        // An empty inline value counts as given, so `--seed=` is refused by its own check and does
        // not take the next argument.
        value = *inlineValue;
      } else if (i + 1 < args.size()) {
        // Takes the next argument whatever it looks like, so `--seconds -1` reaches the check for
        // negatives. The increment keeps the loop from reading it again as an option.
        value = args[++i];
      } else {
        return Fail(name + ": missing value " + option->argument);
      }
    } else if (inlineValue) {
      return Fail(name + ": takes no value");
    }
    // Options apply from left to right, so the later of two `--seed` values wins.
    if (std::string reason = option->apply(o, value); !reason.empty()) return Fail(name + ": " + reason);
  }
  result.ok = true;
  return result;
}

std::string CommandLine::Usage() {
  // The sub-command and script lines are written by hand, unlike the option list, so a new
  // sub-command in Parse needs a line here.
  std::string text =
      "usage: vantrel-dash [options]\n"
      "       vantrel-dash prefs ARGS...   inspect or edit a save file\n"
      "       vantrel-dash notifications list|due [--prefs FILE]   pending reminders\n"
      "       vantrel-dash replay link FILE   the link that shares a recorded run\n"
      "\n"
      "options:\n";
  for (const OptionSpec& option : Options()) {
    std::string left = std::string("  ") + option.name + (option.argument ? std::string(" ") + option.argument : "");
    // Help texts line up at column 20: "  --seed N" is 10 characters and gets 10 spaces. A left
    // part of 20 or more gets a single space, so it never runs into its help.
    if (left.size() < 20) left.resize(20, ' ');
    else left += ' ';
    text += left + option.help + "\n";
  }
  text +=
      "\n"
      "script lines: SECONDS COMMAND, run when frames / 60 reaches SECONDS; # starts a comment\n"
      "  press NAME | tap X Y (pixels from the top-left) | swipe left|right|up|down | doubletap\n"
      "  key back | pause | resume | quit\n"
      "\n"
      "exit codes: 0 clean quit, 1 failure while running, 2 bad command line, script or settings\n";
  return text;
}

}  // namespace platform
