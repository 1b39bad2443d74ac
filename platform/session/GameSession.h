#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/scene/World.h"
#include "platform/core/FileLogSink.h"
#include "platform/core/SystemClock.h"
#include "platform/session/CommandLine.h"
#include "platform/session/ScriptPlayer.h"
#include "platform/services/StandInServices.h"

namespace platform {

// The game as every native shell runs it: log sinks, script, settings, save file, services, the
// world with the game's scenes (or a quick start), and fixed 1/60 s logic frames each preceded by
// the script's input. The headless loop and the desktop window both drive one of these, so a
// script plays out the same with or without a window.
class GameSession {
 public:
  static constexpr double kFrameSeconds = 1.0 / CommandLine::kFramesPerSecond;

  // Null, with a one-line reason on `err`, when the log, script or settings file is refused.
  // `echoLog` prints every log line to stdout; otherwise, without a log file, warnings and errors
  // go to stderr. `desktop` picks the desktop's services (system link opener, reachability).
  static std::unique_ptr<GameSession> Open(const ShellOptions& options, std::ostream& err, bool echoLog,
                                           bool desktop);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  eng::World& world() { return *world_; }
  int64_t frame() const { return frame_; }
  // Input of the shell's own (keys as gestures), fed before each frame after the script's.
  std::function<void(eng::World&, int64_t frame)> extraInput;

  // One logic frame: scripted and extra input due now, then World::Step.
  void Step();
  // --seconds reached, the game or the script asked to quit, or a stop was requested.
  bool finished() const;
  // Ends every session's loop before its next frame, as a quit does; safe in a signal handler.
  static void RequestStop();
  static bool StopRequested();
  // The end-of-run summary line, empty when nothing recorded a run.
  std::string SummaryLine() const;
  void FlushLog();

 private:
  GameSession() = default;
  std::unique_ptr<FileLogSink> fileLog_;
  std::optional<FileLogSink> console_;
  ScriptPlayer player_;
  std::unique_ptr<eng::Prefs> prefs_;
  SystemClock clock_;
  std::unique_ptr<StandInServices> services_;
  std::unique_ptr<eng::World> world_;
  std::optional<int64_t> frames_;
  int64_t frame_ = 0;
};

}  // namespace platform
