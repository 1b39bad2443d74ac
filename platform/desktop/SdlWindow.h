#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <ostream>

#include "platform/desktop/DesktopOptions.h"
#include "platform/render/Viewport.h"
#include "platform/session/PointerMap.h"

namespace platform::desktop {

// SDL with a resizable portrait window and its GL ES 3 context, closed (and SDL with it) when it goes.
class SdlWindow {
 public:
  // Null, with the reason on `err`, when there is no display or no GL ES 3.
  static std::unique_ptr<SdlWindow> Open(const DesktopOptions& desk, std::ostream& err);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // The window's size now: in points, in drawable pixels, the game's viewport in it and the
  // pointer mapping from points to the game's pixels.
  struct Frame {
    int width = 0, height = 0;                  // points
    int drawableWidth = 0, drawableHeight = 0;  // pixels
    render::Viewport viewport;
    PointerMap pointer;
  };
  Frame Measure() const;
  void Swap() { SDL_GL_SwapWindow(window_); }
  void SetTitle(const char* title) { SDL_SetWindowTitle(window_, title); }

 private:
  SdlWindow() = default;
  SDL_Window* window_ = nullptr;
  SDL_GLContext gl_ = nullptr;
};

}  // namespace platform::desktop
