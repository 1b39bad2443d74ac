/*
 * Opens SDL, a window and its GL ES 3 context in that order, and takes them down in reverse. Open
 * hands back a window only when every step worked. Measure asks SDL for the sizes anew on each
 * call, so a resize needs no state here.
 */
#include "platform/desktop/SdlWindow.h"

#include <cstdlib>

namespace platform::desktop {

std::unique_ptr<SdlWindow> SdlWindow::Open(const DesktopOptions& desk, std::ostream& err) {
  // SDL would fall back to a driver with no screen at all; a desktop game needs X11 or Wayland.
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display.
  if ((!x11 || !*x11) && (!wayland || !*wayland)) return nullptr;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    err << "vantrel-dash: cannot open the display (" << SDL_GetError() << ")\n";
    return nullptr;
  }
  // From here a failed step can simply return: the destructor skips a null context or window and
  // still shuts SDL down.
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  // SDL reads these attributes when it creates the window and context, so they must be set first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers come as touches only
  w->window_ = SDL_CreateWindow("Vantrel Dash", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, desk.width,
                                desk.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    err << "vantrel-dash: cannot open a window (" << SDL_GetError() << ")\n";
    return nullptr;
  }
  w->gl_ = SDL_GL_CreateContext(w->window_);
  if (!w->gl_) {
    err << "vantrel-dash: no OpenGL ES 3 context (" << SDL_GetError() << ")\n";
    return nullptr;
  }
  SDL_GL_SetSwapInterval(1);
  return w;
}

SdlWindow::~SdlWindow() {
  if (gl_) SDL_GL_DeleteContext(gl_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

SdlWindow::Frame SdlWindow::Measure() const {
  Frame f;
  SDL_GetWindowSize(window_, &f.width, &f.height);
  SDL_GL_GetDrawableSize(window_, &f.drawableWidth, &f.drawableHeight);
  f.viewport = render::FitViewport(f.drawableWidth, f.drawableHeight);
  // A window 400 points wide with 800 drawable pixels gives a scale of 2; a zero size gives 1
  // instead of dividing by zero.
  f.pointer.scaleX = f.width > 0 ? static_cast<double>(f.drawableWidth) / f.width : 1;
  f.pointer.scaleY = f.height > 0 ? static_cast<double>(f.drawableHeight) / f.height : 1;
  f.pointer.drawableHeight = f.drawableHeight;
  f.pointer.viewX = f.viewport.x, f.pointer.viewY = f.viewport.y;
  return f;
}

}  // namespace platform::desktop
