#pragma once
#include <ostream>

#include "platform/desktop/DesktopOptions.h"
#include "platform/session/CommandLine.h"

namespace platform::desktop {

// The game in an SDL2 window with GL ES 3 and OpenAL, or rendered off-screen into a screenshot.
class DesktopShell {
 public:
  static constexpr int kExitNoDisplay = 3;  // RunWindow found no display; the caller runs headless

  // A resizable portrait window: mouse as the finger, arrows/WASD swipe, space double-taps, Escape
  // is the back key; losing focus pauses the application and silences it.
  static int RunWindow(const platform::ShellOptions& options, const DesktopOptions& desktop, std::ostream& err);
  // Fixed frames for --seconds (1 s when not given), the last one rendered off-screen and written
  // as a PNG; needs no display.
  static int RunScreenshot(const platform::ShellOptions& options, const DesktopOptions& desktop, std::ostream& err);
};

}  // namespace platform::desktop
