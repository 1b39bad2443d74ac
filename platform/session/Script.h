#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One line of a script: what to do and when.
struct ScriptCommand {
  enum class Kind { Press, Tap, Swipe, DoubleTap, KeyBack, Key, Pause, Resume, Quit };
  enum class Direction { Left, Right, Up, Down };

  double seconds = 0;   // logic seconds (frames / 60) at which it runs
  int line = 0;         // 1-based line in the script file
  Kind kind = Kind::Quit;
  std::string name;     // Press: button object name or label; Key: the key's name ("Tab", "Pad A")
  float x = 0, y = 0;   // Tap: screen pixels, origin at the top-left
  Direction direction = Direction::Up;  // Swipe; "up" is towards the top of the screen
};

// Why a script was refused.
struct ScriptError {
  int line = 0;        // 1-based; 0 when the file itself could not be read
  std::string reason;
};

// A parsed script: one `SECONDS COMMAND [ARGS]` a line, times never going backwards; `#` comment
// lines and blank lines are skipped. The whole text is checked before anything runs.
class Script {
 public:
  Script() = default;

  static std::optional<Script> Parse(std::string_view text, ScriptError& error);
  // Reads and parses a file; `message` is "FILE:LINE: reason" or "FILE: reason" on failure.
  static std::optional<Script> Load(const std::string& path, std::string& message);

  const std::vector<ScriptCommand>& commands() const { return commands_; }

 private:
  std::vector<ScriptCommand> commands_;
};

}  // namespace platform
