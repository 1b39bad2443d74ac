#pragma once
#include <ostream>

#include "platform/desktop/DesktopOptions.h"
#include "platform/session/CommandLine.h"

namespace platform {
class GameSession;
namespace render {
class Renderer;
}
}  // namespace platform

namespace platform::desktop {

class SdlWindow;
class DesktopInput;

// The game in an SDL2 window with GL ES 3 and OpenAL, or rendered off-screen into a screenshot.
class DesktopShell {
 public:
  static constexpr int kExitNoDisplay = 3;  // RunWindow found no display; the caller runs headless

  // A resizable portrait window: mouse as the finger, keys and game controllers through the
  // session's key map; losing focus pauses the application and silences it. A kept run the game
  // asks to watch plays in the same window, then the player's game starts again.
  static int RunWindow(const platform::ShellOptions& options, const DesktopOptions& desktop, std::ostream& err);
  // Fixed frames for --seconds (1 s when not given), the last one rendered off-screen and written
  // as a PNG; needs no display.
  static int RunScreenshot(const platform::ShellOptions& options, const DesktopOptions& desktop, std::ostream& err);

 private:
  // Until the game ends, the window closes or (`leave` set) the game asks to go: events, the
  // frames due, one picture. False once the window is closed.
  static bool RunFrames(SdlWindow& window, GameSession& game, render::Renderer& renderer, DesktopInput& input,
                        const bool* leave = nullptr);
  // A kept run played back in the window: the player's touches and keys do not reach it, Escape,
  // Backspace or a pad's B leave it, as does its end after a moment. False once the window is closed.
  static bool Watch(SdlWindow& window, GameSession& game, render::Renderer& renderer);
};

}  // namespace platform::desktop
