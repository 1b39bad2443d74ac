/*
 * Turns script text into a list of timed commands, or into one reason for refusing it. Parse walks
 * the text line by line, checks the time itself and hands what follows to ParseCommand, which
 * fills in the command or returns the reason. The helpers pass string views that shrink from the
 * front as words are taken, so each step sees only what is still unread. The first bad line ends
 * the parse and no partial script comes out. Load adds reading the file and puts its path in front
 * of the reason.
 */
#include "platform/session/Script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Quote.h"
#include "engine/input/KeyMap.h"
#include "game/settings/GameSettings.h"
#include "platform/core/RegularFile.h"
#include "platform/session/NumberText.h"

namespace platform {
namespace {

using Kind = ScriptCommand::Kind;
using Direction = ScriptCommand::Direction;

constexpr double kMaxSeconds = 1e9;  // the longest --seconds a run takes

// Newline is left out because Parse has already split on it; '\r' is in, so files with Windows
// line ends parse the same.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Splits off the first word; `rest` keeps what follows, trimmed.
std::string_view NextWord(std::string_view& rest) {
  // Trimming first means a leading blank never yields an empty word: the result is empty only when
  // nothing but blanks is left.
  rest = Trim(rest);
  size_t end = 0;
  while (end < rest.size() && !IsSpace(rest[end])) ++end;
  std::string_view word = rest.substr(0, end);
  // From "tap 10 20" this returns "tap" and leaves "10 20". Both are views into the caller's text,
  // which must outlive them.
  rest = Trim(rest.substr(end));
  return word;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes above 127 can be where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool ParseNumber(std::string_view text, double& out) { return ParseFiniteNumber(text, out); }

// The command after the time; empty reason when good.
std::string ParseCommand(std::string_view rest, ScriptCommand& cmd) {
  // Command words match in any case. Lower makes a copy, so the error texts below show the word in
  // lower case.
  std::string word = Lower(NextWord(rest));
  if (word.empty()) return "missing command after the time";

  // Shared by the commands that stand alone: sets the kind, then refuses the line if a word
  // follows, so "pause 3" fails on "3".
  auto noArgs = [&](Kind kind) -> std::string {
    cmd.kind = kind;
    if (!rest.empty()) return word + ": unexpected argument " + eng::quote::Quoted(NextWord(rest));
    return {};
  };

  if (word == "press") {
    cmd.kind = Kind::Press;
    if (rest.empty()) return "press: missing button name";
    // Case and inner blanks are kept: "press Play Again" gives the name "Play Again".
    cmd.name = std::string(rest);  // the rest of the line: names may hold spaces
    return {};
  }
  if (word == "tap") {
    cmd.kind = Kind::Tap;
    // The two initialisers run left to right, so the first word is X and the second Y. Testing ys
    // alone is enough, since a missing X leaves Y empty too.
    std::string_view xs = NextWord(rest), ys = NextWord(rest);
    if (ys.empty()) return "tap: needs X and Y";
    double x = 0, y = 0;
    if (!ParseNumber(xs, x)) return "tap: bad number " + eng::quote::Quoted(xs);
    if (!ParseNumber(ys, y)) return "tap: bad number " + eng::quote::Quoted(ys);
    // Screen pixels: anything past this is no place on a screen, and would not fit a float.
    constexpr double kMaxPixels = 1e6;
    // Checked while still double, before the narrowing casts below. The limits themselves are
    // allowed, and so are negative positions.
    if (std::fabs(x) > kMaxPixels || std::fabs(y) > kMaxPixels) return "tap: X and Y must lie within -1e6..1e6 pixels";
    if (!rest.empty()) return "tap: unexpected argument " + eng::quote::Quoted(NextWord(rest));
    cmd.x = static_cast<float>(x);
    cmd.y = static_cast<float>(y);
    return {};
  }
  if (word == "swipe") {
    cmd.kind = Kind::Swipe;
    std::string dir = Lower(NextWord(rest));
    if (dir.empty()) return "swipe: missing direction (left, right, up or down)";
    if (dir == "left") cmd.direction = Direction::Left;
    else if (dir == "right") cmd.direction = Direction::Right;
    else if (dir == "up") cmd.direction = Direction::Up;
    else if (dir == "down") cmd.direction = Direction::Down;
    else return "swipe: bad direction " + eng::quote::Quoted(dir) + " (left, right, up or down)";
    if (!rest.empty()) return "swipe: unexpected argument " + eng::quote::Quoted(NextWord(rest));
    return {};
  }
  if (word == "key") {
    if (rest.empty()) return "key: missing key name (back, or a key as the keyboard names it: tab, enter, pad a)";
    // Tested before the key names, so "back" in any case becomes KeyBack, which the player feeds
    // to the input directly instead of through the key handler.
    if (Lower(rest) == "back") {
      cmd.kind = Kind::KeyBack;
      return {};
    }
    cmd.kind = Kind::Key;
    cmd.name = std::string(rest);  // the rest of the line: "pad a", "shift+tab"
    if (!eng::KeyMap::ValidKey(cmd.name))
      return "key: not a key name " + eng::quote::Quoted(cmd.name);
    return {};
  }
  if (word == "doubletap") return noArgs(Kind::DoubleTap);
  if (word == "pause") return noArgs(Kind::Pause);
  if (word == "resume") return noArgs(Kind::Resume);
  if (word == "quit") return noArgs(Kind::Quit);
  return "unknown command " + eng::quote::Quoted(word);
}

// As a stream prints it (six significant digits); snprintf keeps stream code out of the web build.
std::string FormatSeconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", s);
  return buf;
}

}  // namespace

// On failure `error` holds the line and reason; on success it is left untouched. Empty text, or
// text of comments alone, gives a valid script with no commands.
std::optional<Script> Script::Parse(std::string_view text, ScriptError& error) {
  Script script;
  int lineNo = 0;
  double previous = 0;
  while (!text.empty()) {
    size_t nl = text.find('\n');
    // Without a newline nl is npos and substr takes all that is left, so a last line needs no line
    // end.
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    // Counted before blank and comment lines are skipped, so the numbers match what an editor
    // shows.
    ++lineNo;

    std::string_view rest = Trim(line);
    if (rest.empty() || rest.front() == '#') continue;

    ScriptCommand cmd;
    cmd.line = lineNo;
    std::string_view time = NextWord(rest);
    if (!ParseNumber(time, cmd.seconds)) {
      error = {lineNo, "bad time " + eng::quote::Quoted(time) + " (seconds, e.g. 1.5)"};
      return std::nullopt;
    }
    if (cmd.seconds < 0) {
      error = {lineNo, "time " + eng::quote::Shortened(time) + " is negative"};
      return std::nullopt;
    }
    if (cmd.seconds > kMaxSeconds) {
      error = {lineNo, "time " + eng::quote::Shortened(time) + " is past the longest run (1e9 s)"};
      return std::nullopt;
    }
    // Equal times pass: two commands at 1.5 both stay and run in file order, while 1.5 after 2 is
    // refused. The player depends on this order, as it only looks at the next command.
    if (cmd.seconds < previous) {
      error = {lineNo, "time " + eng::quote::Shortened(time) + " is before the previous command's " + FormatSeconds(previous)};
      return std::nullopt;
    }
    if (std::string reason = ParseCommand(rest, cmd); !reason.empty()) {
      error = {lineNo, std::move(reason)};
      return std::nullopt;
    }
    previous = cmd.seconds;
    script.commands_.push_back(std::move(cmd));
  }
  return script;
}

// The file's text lives only in this call. That is enough because commands hold their names as
// strings of their own, not as views.
std::optional<Script> Script::Load(const std::string& path, std::string& message) {
  std::string text, reason;
  if (!ReadRegularFile(path, static_cast<size_t>(Settings().scriptMaxBytes), text, reason)) {
    message = path + ": cannot read script: " + reason;
    return std::nullopt;
  }
  ScriptError error;
  std::optional<Script> script = Parse(text, error);
  if (!script) message = path + ":" + std::to_string(error.line) + ": " + error.reason;
  return script;
}

}  // namespace platform
