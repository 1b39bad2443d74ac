#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>

#include "engine/prefs/Prefs.h"
#include "engine/scene/World.h"
#include "engine/services/Services.h"
#include "platform/core/FileLogSink.h"
#include "platform/core/SystemClock.h"
#include "platform/desktop/GestureQueue.h"
#include "platform/headless/CommandLine.h"
#include "platform/headless/ScriptPlayer.h"
#include "platform/services/LoggingLinkOpener.h"

namespace desktop {

// The game as the windowed shells run it, set up exactly as the headless shell does (log, script,
// settings, save file, world, scenes) and stepped at the same fixed 1/60 s, so a script plays out
// the same with or without a window.
class GameSession {
 public:
  static constexpr double kFrameSeconds = 1.0 / eng::CommandLine::kFramesPerSecond;

  // Null, with a one-line reason on `err`, when the log, script or settings file is refused.
  static std::unique_ptr<GameSession> Open(const eng::ShellOptions& options, std::ostream& err, bool echoLog);
  ~GameSession();

  eng::World& world() { return *world_; }
  GestureQueue& gestures() { return gestures_; }
  int64_t frame() const { return frame_; }
  // One logic frame: scripted input and key gestures due now, then World::Step.
  void Step();
  // --seconds reached, the script or the game quit.
  bool finished() const;
  // The game's screen in pixels (the viewport inside the window).
  void SetScreenSize(int width, int height);

 private:
  GameSession() = default;
  std::unique_ptr<eng::FileLogSink> fileLog_;
  std::optional<eng::FileLogSink> console_;
  eng::ScriptPlayer player_;
  std::unique_ptr<eng::Prefs> prefs_;
  eng::SystemClock clock_;
  eng::LoggingLinkOpener links_;
  eng::Services services_;
  std::unique_ptr<eng::World> world_;
  GestureQueue gestures_;
  std::optional<int64_t> frames_;
  int64_t frame_ = 0;
};

}  // namespace desktop
