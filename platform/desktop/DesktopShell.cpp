#include "platform/desktop/DesktopShell.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "platform/core/OutputFile.h"
#include "platform/services/NativePlatform.h"
#include "platform/session/GameSession.h"
#include "platform/session/PointerMap.h"
#include "platform/headless/HeadlessShell.h"
#include "platform/render/EglOffscreen.h"
#include "platform/sound/OpenAlAudioBackend.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"

namespace platform::desktop {
namespace {

constexpr int kExitOk = HeadlessShell::kExitOk;
constexpr int kExitFailure = HeadlessShell::kExitFailure;
constexpr int kExitUsage = HeadlessShell::kExitUsage;

}  // namespace

int DesktopShell::RunWindow(const ShellOptions& options, const DesktopOptions& desk, std::ostream& err) {
  // SDL would fall back to a driver with no screen at all; a desktop game needs X11 or Wayland.
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!x11 || !*x11) && (!wayland || !*wayland)) return kExitNoDisplay;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    err << "vantrel-dash: cannot open the display (" << SDL_GetError() << ")\n";
    return kExitNoDisplay;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers come as touches only
  SDL_Window* window = SDL_CreateWindow("Vantrel Dash", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, desk.width,
                                        desk.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    err << "vantrel-dash: cannot open a window (" << SDL_GetError() << ")\n";
    SDL_Quit();
    return kExitNoDisplay;
  }
  SDL_GLContext gl = SDL_GL_CreateContext(window);
  if (!gl) {
    err << "vantrel-dash: no OpenGL ES 3 context (" << SDL_GetError() << ")\n";
    SDL_DestroyWindow(window);
    SDL_Quit();
    return kExitNoDisplay;
  }
  SDL_GL_SetSwapInterval(1);

  int code = kExitOk;
  {
    std::string openError;
    std::unique_ptr<GameSession> game =
        GameSession::Open(options, openError, /*echoLog=*/true, NativePlatform(/*desktop=*/true));
    err << openError;
    if (!game) code = kExitUsage;
    render::Renderer renderer;
    std::unique_ptr<sound::OpenAlAudioBackend> audio;
    if (game && !renderer.Init(render::Renderer::ReadFile(render::Renderer::kFontPath))) code = kExitFailure;
    if (game && code == kExitOk) {
      audio = sound::OpenAlAudioBackend::Create();
      eng::AudioBackend::Set(audio.get());
      game->onSilenced = [&audio](bool silenced) {
        if (audio) audio->SetSilenced(silenced);
      };
    }
    TouchSlots fingers;
    bool running = game && code == kExitOk;
    uint64_t last = SDL_GetPerformanceCounter();
    while (running) {
      int ww = 0, wh = 0, dw = 0, dh = 0;
      SDL_GetWindowSize(window, &ww, &wh);
      SDL_GL_GetDrawableSize(window, &dw, &dh);
      const render::Viewport vp = render::FitViewport(dw, dh);
      PointerMap map;
      map.scaleX = ww > 0 ? static_cast<double>(dw) / ww : 1;
      map.scaleY = wh > 0 ? static_cast<double>(dh) / wh : 1;
      map.drawableHeight = dh;
      map.viewX = vp.x, map.viewY = vp.y;
      game->SetScreenSize(vp.width, vp.height);
      eng::Input& input = game->world().input();

      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        switch (e.type) {
          case SDL_QUIT: running = false; break;
          case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) input.FeedPointerDown(map.ToGame(e.button.x, e.button.y));
            break;
          case SDL_MOUSEMOTION:
            if (e.motion.state & SDL_BUTTON_LMASK) input.FeedPointerMove(map.ToGame(e.motion.x, e.motion.y));
            break;
          case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) input.FeedPointerUp(map.ToGame(e.button.x, e.button.y));
            break;
          case SDL_FINGERDOWN:
          case SDL_FINGERMOTION:
          case SDL_FINGERUP: {
            const eng::Vec2 p = map.ToGame(static_cast<double>(e.tfinger.x) * ww, static_cast<double>(e.tfinger.y) * wh);
            const long long id = static_cast<long long>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
              if (const int finger = fingers.Down(id); finger >= 0) input.FeedPointerDown(p, finger);
            } else if (e.type == SDL_FINGERUP) {
              if (const int finger = fingers.Up(id); finger >= 0) input.FeedPointerUp(p, finger);
            } else if (const int finger = fingers.Find(id); finger >= 0) {
              input.FeedPointerMove(p, finger);
            }
            break;
          }
          case SDL_KEYDOWN:
            if (!e.key.repeat) game->PressKey(SDL_GetKeyName(e.key.keysym.sym));
            break;
          case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
              game->SetFocused(false);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
              game->SetFocused(true);
            break;
          default: break;
        }
      }
      const uint64_t now = SDL_GetPerformanceCounter();
      game->Advance(static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency()));
      last = now;
      if (game->finished()) running = false;

      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      renderer.Render(game->world(), vp, dw, dh);
      SDL_GL_SwapWindow(window);
    }
    if (game) game->onSilenced = nullptr;
    eng::AudioBackend::Set(nullptr);
  }
  SDL_GL_DeleteContext(gl);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return code;
}

int DesktopShell::RunScreenshot(const platform::ShellOptions& optionsIn, const DesktopOptions& desk, std::ostream& err) {
  platform::ShellOptions options = optionsIn;
  if (!options.frames) options.frames = platform::CommandLine::kFramesPerSecond;
  const std::vector<std::string> inputs = GameSession::Inputs(options, NativePlatform(/*desktop=*/true));
  // Refused before the run, not after it has played.
  if (std::string why = OutputRefusal(desk.screenshotPath, inputs); !why.empty()) {
    err << "vantrel-dash: --screenshot " << desk.screenshotPath << ": " << why << "\n";
    return kExitUsage;
  }
  std::string error;
  std::unique_ptr<render::EglOffscreen> surface = render::EglOffscreen::Create(desk.width, desk.height, error);
  if (!surface) {
    err << "vantrel-dash: --screenshot: " << error << "\n";
    return kExitFailure;
  }
  std::string openError;
  std::unique_ptr<GameSession> game =
      GameSession::Open(options, openError, /*echoLog=*/false, NativePlatform(/*desktop=*/true));
  err << openError;
  if (!game) return kExitUsage;
  render::Renderer renderer;
  if (!renderer.Init(render::Renderer::ReadFile(render::Renderer::kFontPath))) {
    err << "vantrel-dash: --screenshot: the renderer could not start\n";
    return kExitFailure;
  }
  const render::Viewport vp = render::FitViewport(desk.width, desk.height);
  game->SetScreenSize(vp.width, vp.height);
  while (!game->finished()) game->Step();
  const std::string summary = game->SummaryLine();
  if (!summary.empty()) std::cout << summary << "\n";
  surface->Bind();
  renderer.Render(game->world(), vp, desk.width, desk.height);
  if (!render::WriteScreenshot(desk.screenshotPath, desk.width, desk.height, error, inputs)) {
    err << "vantrel-dash: " << error << "\n";
    return kExitFailure;
  }
  const render::FrameStats& st = renderer.stats();
  std::cout << "vantrel-dash: wrote " << desk.screenshotPath << " (" << desk.width << "x" << desk.height << ", "
            << st.drawCalls << " draw calls, " << st.instances << " meshes, " << st.uiTriangles << " UI triangles)\n";
  return kExitOk;
}

}  // namespace platform::desktop
