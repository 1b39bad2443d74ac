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
  // session's key map; losing focus pauses the application and silences it.
  static int RunWindow(const platform::ShellOptions& options, const DesktopOptions& desktop, std::ostream& err);
  // Fixed frames for --seconds (1 s when not given), the last one rendered off-screen and written
  // as a PNG; needs no display.
  static int RunScreenshot(const platform::ShellOptions& options, const DesktopOptions& desktop, std::ostream& err);

 private:
  // Until the game ends or the window closes: events, the frames due, one picture.
  static void RunFrames(SdlWindow& window, GameSession& game, render::Renderer& renderer, DesktopInput& input);
};

}  // namespace platform::desktop
