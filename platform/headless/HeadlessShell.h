#pragma once
#include <ostream>

#include "platform/services/NativePlatform.h"
#include "platform/session/CommandLine.h"
#include "platform/session/ExitCodes.h"
#include "platform/session/GameSession.h"

namespace platform {

// Runs the game without a window: options -> settings -> save file -> world -> the game's scenes
// -> fixed 1/60 s frames, each preceded by the script's input, as fast as the machine allows ->
// shutdown. The frame loop stops at --seconds, at a scripted quit, when the game asks to quit, or
// on RequestStop.
class HeadlessShell {
 public:
  static constexpr int kScreenWidth = 720;    // pixels
  static constexpr int kScreenHeight = 1280;  // pixels
  static constexpr double kFrameSeconds = 1.0 / CommandLine::kFramesPerSecond;

  // Returns the exit code (ExitCodes.h); refusals are one line on `err`. `echoLog` prints every log line to
  // stdout (the window-less stand-in for the desktop game); otherwise, without a log file,
  // warnings and errors go to stderr.
  static int Run(const ShellOptions& options, std::ostream& err, bool echoLog = false) {
    return Run(options, err, echoLog, NativePlatform(/*desktop=*/false));
  }
  // The same with a save file and services of the caller's (the WebAssembly build under Node).
  static int Run(const ShellOptions& options, std::ostream& err, bool echoLog, const SessionPlatform& platform);

  // Ends the running loop cleanly before its next frame; safe to call from a signal handler.
  static void RequestStop();
};

}  // namespace platform
