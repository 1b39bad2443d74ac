/*
 * Runs the game on the desktop, in a window or off-screen for one picture. RunWindow sets up the
 * window, session, renderer and audio, then alternates between RunFrames, which plays the player's
 * game, and Watch, which plays a kept run in a session of its own; the two sessions are not open
 * together. A request to watch travels through a flag that the session's callback sets and
 * RunFrames checks once a frame. RunScreenshot uses none of that loop: it steps a session to its
 * end, draws once and writes the file.
 */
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
#include "game/settings/GameSettings.h"
#include "platform/core/OutputFile.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/DesktopRunSharing.h"
#include "platform/desktop/SdlRumble.h"
#include "platform/desktop/SdlWindow.h"
#include "platform/render/EglOffscreen.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/services/NativePlatform.h"
#include "platform/session/ExitCodes.h"
#include "platform/session/GameSession.h"
#include "platform/session/PointerMap.h"
#include "platform/session/ReplayLink.h"
#include "platform/sound/OpenAlAudioBackend.h"

namespace platform::desktop {

int DesktopShell::RunWindow(const ShellOptions& options, const DesktopOptions& desk, std::ostream& err) {
  // Declared first and so destroyed last, after the renderer that draws into it.
  std::unique_ptr<SdlWindow> window = SdlWindow::Open(desk, err);
  if (!window) return kExitNoDisplay;
  DesktopInput input;  // before the session: its rumble, among the session's services, reads it
  // Share copies the session's link; the session, which owns the sharing, is set once it is open.
  GameSession* shared = nullptr;
  auto sharing = [&shared] {
    return std::make_unique<DesktopRunSharing>(
        [&shared](std::string& error) {
          // While shared is null the link is empty, which DesktopRunSharing reports as nothing to
          // share.
          return shared ? shared->ShareLink(Settings().shareLinkPageUrl, error) : std::string();
        },
        Settings().shareLinkPageUrl);
  };
  std::string openError;
  std::unique_ptr<GameSession> game = GameSession::Open(
      options, openError, /*echoLog=*/true,
      NativePlatform(/*desktop=*/true, [&input] { return std::make_unique<SdlRumble>(input); }, sharing));
  err << openError;
  if (!game) return kExitUsage;
  shared = game.get();
  render::Renderer renderer;
  // The renderer needs a GL context, so it starts after the window has opened.
  if (!renderer.Init(render::Renderer::ReadFile(render::Renderer::kFontPath))) return kExitFailure;
  std::unique_ptr<sound::OpenAlAudioBackend> audio = sound::OpenAlAudioBackend::Create();
  // Create may give null; the game then runs with a null backend, and silence checks for it.
  eng::AudioBackend::Set(audio.get());
  auto silence = [&audio](bool silenced) {
    if (audio) audio->SetSilenced(silenced);
  };
  // A kept run to watch: asked for from the game's screens, played once the frame is done.
  struct WatchRequest {
    bool asked = false;
    std::string payload;
    int64_t fromFrame = 0;
  } watch;
  auto offer = [&watch](GameSession& g) {
    // Only notes the request, because this is called from inside the session that has to be
    // closed. The loop below closes it once RunFrames has returned.
    g.onWatch = [&watch](const std::string& payload, int64_t fromFrame, std::string&) {
      watch = WatchRequest{true, payload, fromFrame};
      return true;
    };
  };
  game->onSilenced = silence;
  offer(*game);
  while (RunFrames(*window, *game, renderer, input, &watch.asked) && watch.asked) {
    // The player's game closes (its save with it) while the replay plays, and starts again after.
    game.reset();
    // Fresh options, so nothing from the player's command line reaches the replay.
    ShellOptions watching;
    watching.replayLink = "#" + std::string(ReplayLink::kFragmentKey) + watch.payload;
    watching.watchFromFrame = watch.fromFrame;
    // Cleared once the payload and frame are copied; if asked stayed set, the next RunFrames would
    // leave after a single frame.
    watch = WatchRequest{};
    std::string why;
    std::unique_ptr<GameSession> replay =
        GameSession::Open(watching, why, /*echoLog=*/true, NativePlatform(/*desktop=*/true));
    err << why;
    bool open = true;
    // A replay that cannot be opened is not fatal: open stays true and the player's game starts
    // again.
    if (replay) {
      replay->onSilenced = silence;
      window->SetTitle("Vantrel Dash - watching a run (Escape to leave)");
      open = Watch(*window, *replay, renderer);
      window->SetTitle("Vantrel Dash");
      // Closed before the player's game is opened again, so the sessions do not overlap.
      replay.reset();
    }
    // The window was closed during the replay. No game is open at this point, hence the null check
    // after the loop.
    if (!open) break;
    // Keeps the first opening's messages from being printed again.
    openError.clear();
    game = GameSession::Open(options, openError, /*echoLog=*/true,
                             NativePlatform(/*desktop=*/true, [&input] { return std::make_unique<SdlRumble>(input); }));
    err << openError;
    if (!game) return kExitFailure;
    // The callbacks belonged to the closed session, so the new one needs both set again.
    game->onSilenced = silence;
    offer(*game);
  }
  if (game) game->onSilenced = nullptr;
  game.reset();
  // audio is destroyed on return, so the engine must let go of its plain pointer first.
  eng::AudioBackend::Set(nullptr);
  return kExitOk;
}

// False only when the window is closed. Leaving early and reaching the end both give true, which
// takes RunWindow back to the player's game. Events are read here and not passed to DesktopInput,
// so the viewer's keys do not reach the replay.
bool DesktopShell::Watch(SdlWindow& window, GameSession& game, render::Renderer& renderer) {
  constexpr double kEndSeconds = 3;  // the run's last picture stays this long
  uint64_t last = SDL_GetPerformanceCounter();
  double sinceEnd = 0;
  for (;;) {
    const SdlWindow::Frame f = window.Measure();
    game.SetScreenSize(f.viewport.width, f.viewport.height);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) return false;
      const bool key =
          e.type == SDL_KEYDOWN &&
          (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE || e.key.keysym.sym == SDLK_AC_BACK);
      // SDL sends button events only for opened controllers; those that DesktopInput opened stay
      // open during the replay.
      const bool pad = e.type == SDL_CONTROLLERBUTTONDOWN && e.cbutton.button == SDL_CONTROLLER_BUTTON_B;
      if (key || pad) return true;
    }
    const uint64_t now = SDL_GetPerformanceCounter();
    const double seconds = static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
    last = now;
    game.Advance(seconds);
    // sinceEnd grows only once the run is finished, as && stops before the addition until then. At
    // 60 frames a second the last picture stays for about 180 frames.
    if (game.finished() && (sinceEnd += seconds) >= kEndSeconds) return true;
    // Framebuffer 0 is the window's own, the one Swap shows.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    renderer.Render(game.world(), f.viewport, f.drawableWidth, f.drawableHeight, nullptr);
    window.Swap();
  }
}

// True means a watch was asked for and the caller should go on; false means the player quit or the
// session ended.
bool DesktopShell::RunFrames(SdlWindow& window, GameSession& game, render::Renderer& renderer, DesktopInput& input,
                             const bool* leave) {
  bool running = true;
  uint64_t last = SDL_GetPerformanceCounter();
  while (running) {
    const SdlWindow::Frame f = window.Measure();
    game.SetScreenSize(f.viewport.width, f.viewport.height);
    input.SetPointerMap(f.pointer, f.width, f.height);
    SDL_Event e;
    // Quitting returns at once, with no further step or picture.
    while (SDL_PollEvent(&e))
      if (!input.Handle(e, game)) return false;
    const uint64_t now = SDL_GetPerformanceCounter();
    game.Advance(static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency()));
    last = now;
    // Ends the loop but not this frame, which is still drawn and shown. The leave flag may have
    // been set by the events or the Advance just above.
    if (game.finished() || (leave && *leave)) running = false;

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    eng::ScreenRect ring;
    renderer.Render(game.world(), f.viewport, f.drawableWidth, f.drawableHeight,
                    game.FocusRing(ring) ? &ring : nullptr);
    window.Swap();
  }
  // If the session finishes in the same frame as a watch request, the request wins.
  return !game.finished() || (leave && *leave);
}

int DesktopShell::RunScreenshot(const platform::ShellOptions& optionsIn, const DesktopOptions& desk, std::ostream& err) {
  platform::ShellOptions options = optionsIn;
  // The loop below runs until the session is finished, so a run with no frame count gets one
  // second's worth of frames.
  if (!options.frames) options.frames = platform::CommandLine::kFramesPerSecond;
  // The screenshot path is checked against these files here, and they are passed on again when it
  // is written.
  const std::vector<std::string> inputs = GameSession::Inputs(options, NativePlatform(/*desktop=*/true));
  // Refused before the run, not after it has played.
  if (std::string why = OutputRefusal(desk.screenshotPath, inputs); !why.empty()) {
    err << "vantrel-dash: --screenshot " << desk.screenshotPath << ": " << why << "\n";
    return kExitUsage;
  }
  std::string error;
  // Made before the session, so a machine that cannot give a surface says so before the run is
  // played.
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
  // Stepping draws nothing, so the surface is bound just for this one picture. WriteScreenshot is
  // handed a size but no surface, so the binding has to last until it returns.
  surface->Bind();
  eng::ScreenRect ring;
  renderer.Render(game->world(), vp, desk.width, desk.height, game->FocusRing(ring) ? &ring : nullptr);
  if (!render::WriteScreenshot(desk.screenshotPath, desk.width, desk.height, error, inputs)) {
    err << "vantrel-dash: " << error << "\n";
    return kExitFailure;
  }
  // Counts for the single Render call above, not for the whole run.
  const render::FrameStats& st = renderer.stats();
  std::cout << "vantrel-dash: wrote " << desk.screenshotPath << " (" << desk.width << "x" << desk.height << ", "
            << st.drawCalls << " draw calls, " << st.instances << " meshes, " << st.uiTriangles << " UI triangles)\n";
  return kExitOk;
}

}  // namespace platform::desktop
