#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/scene/World.h"
#include "platform/core/FileLogSink.h"
#include "platform/core/SystemClock.h"
#include "platform/session/CommandLine.h"
#include "platform/session/FocusNavigator.h"
#include "platform/session/GestureQueue.h"
#include "platform/session/PointerMap.h"
#include "platform/session/ReplayPlayer.h"
#include "platform/session/ReplayRecorder.h"
#include "platform/session/SampledClock.h"
#include "platform/session/ScriptPlayer.h"
#include "platform/session/ServiceSet.h"
#include "platform/session/SessionReplays.h"

namespace platform {

// What a shell brings to its session: its name, where saves go and its services.
struct SessionPlatform {
  std::string shell = "headless";  // named in the start line: "headless", "desktop", "web"
  // The save backend; null keeps saves in memory only. `where` names it for the start line; a
  // `refusal` (the save is in use by another copy of the game) ends the start with that line.
  std::function<std::unique_ptr<eng::PrefsBackend>(const ShellOptions&, std::string& where, std::string& refusal)>
      openSaves;
  // The services, made once the settings are read.
  std::function<std::unique_ptr<ServiceSet>(const ShellOptions&, eng::Prefs&, const eng::Clock&)> makeServices;
  // The save file's path for these options, kept off every output; empty where saves are no file.
  std::function<std::string(const ShellOptions&)> savePath;
  bool keepsReplay = false;        // every session is recorded in memory for ReplayText() (the page)
  bool replayBesideSaves = false;  // every session is recorded to last-session.replay beside the save file
};

// The game as every shell runs it: log sinks, script, settings, save backend, services, the world
// with the game's scenes (or a quick start), and fixed 1/60 s logic frames each preceded by the
// script's input and the keys' gestures. The headless loop, the desktop window and the web page all
// drive one of these, so a run plays out the same in each; a shell adds only its event source and
// its presentation.
class GameSession {
 public:
  static constexpr double kFrameSeconds = 1.0 / CommandLine::kFramesPerSecond;
  static constexpr int kMaxStepsPerAdvance = 5;  // a stalled window catches up at most this many frames

  // Null, with a one-line reason appended to `err`, when the log, script or settings file is refused.
  // `echoLog` prints every log line to stdout; otherwise, without a log file, warnings and errors
  // go to stderr (a shell with a console of its own passes `consoleLog` = false and adds its sink).
  static std::unique_ptr<GameSession> Open(const ShellOptions& options, std::string& err, bool echoLog,
                                           const SessionPlatform& platform, bool consoleLog = true);
  // The files a run with `options` reads (the save file first, then the script, settings and
  // replay): what no output of it may write over.
  static std::vector<std::string> Inputs(const ShellOptions& options, const SessionPlatform& platform);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  eng::World& world() { return *world_; }
  const eng::World& world() const { return *world_; }
  int64_t frame() const { return frame_; }

  // One logic frame: scripted input and gestures due now, then World::Step.
  void Step();
  // The windowed shells' clock: the logic frames due after `realSeconds` more of real time, at
  // most kMaxStepsPerAdvance (a longer stall drops its backlog rather than spiral). Nothing runs
  // while the shell is out of focus. Returns the frames stepped.
  int Advance(double realSeconds);
  // --seconds reached, the game or the script asked to quit, or a stop was requested.
  bool finished() const;
  // Ends every session's loop before its next frame, as a quit does; safe in a signal handler.
  static void RequestStop();
  static bool StopRequested();

  // The game's screen in pixels; gestures made from keys span it.
  void SetScreenSize(int width, int height);
  // A key of the shell's keyboard or a gamepad button by name (see eng::KeyMap); false when the
  // game has no use for it. In a run the directions, jump and roll steer, charge double-taps,
  // pause and back press the pause control; in the menus the directions, Tab and Shift+Tab move
  // the focus ring, confirm (and jump, charge) presses the focused control and back leaves the
  // screen. While a remap waits for a key, the key is bound instead (Escape gives the remap up).
  bool PressKey(std::string_view keyName);
  // Where the focus ring is drawn (game pixels); false when there is none.
  bool FocusRing(eng::ScreenRect& out) const { return focus_.Ring(*world_, out); }
  // The control inside the focus ring; empty when none is drawn.
  eng::ComponentId focusedControl() const {
    eng::ScreenRect r;
    return focus_.Ring(*world_, r) ? focus_.focused() : eng::ComponentId{};
  }
  // The window or page lost (false) or regained (true) focus: the application pauses and falls
  // silent, and no catch-up burst follows when it comes back.
  void SetFocused(bool focused);
  bool focused() const { return focused_; }
  // Called with true when the session falls silent, false when it may sound again.
  std::function<void(bool silenced)> onSilenced;

  // The end-of-run summary line, empty when nothing recorded a run.
  std::string SummaryLine() const;
  // "state=<16 hex digits>": a digest of the world's state now, to compare a replay with its recording.
  std::string StateField();
  bool replaying() const { return replay_.has_value(); }
  bool recording() const { return recorder_ != nullptr; }
  // The session so far as a replay file, ending at the frame reached; empty when it is not recorded.
  std::string ReplayText() const;
  // The session's recording, ending at `frames`; empty when the session records nothing.
  std::string RecordingUpTo(int64_t frames) const;
  // A kept run asks to be watched (RunReplays::Watch); the shell that can play it sets this. False
  // with a reason when it cannot.
  std::function<bool(const std::string& payload, int64_t fromFrame, std::string& error)> onWatch;
  // The link that shares the session so far on the page at `pageUrl`; empty, with the reason in
  // `error`, when there is no recording to share.
  std::string ShareLink(std::string_view pageUrl, std::string& error) const;
  void FlushLog();

 private:
  GameSession() = default;
  std::unique_ptr<FileLogSink> fileLog_;
  std::optional<FileLogSink> console_;
  bool OpenReplay(const ShellOptions& given, std::string& err, ShellOptions& options);
  bool StartRecording(const std::string& path, bool required, const ShellOptions& options, std::string& err);
  void WriteRecording();
  void SampleClock();
  void SkipAhead();
  void Apply(eng::Control control);
  // Applies the controls that waited for the gestures before them to finish.
  void ApplyWaitingControls();
  // No key's gesture is being fed now, so the next control may act.
  bool GesturesIdle() const { return gestures_.empty() && frame_ >= gestures_.busyUntil(); }
  // Taps the first reachable control of `names`; false when none is there.
  bool TapFirst(const std::string_view* names, size_t count);

  ScriptPlayer player_;
  GestureQueue gestures_;
  // Controls pressed while an earlier key's gesture was still being fed: each acts only once the
  // one before it has, so Enter then Escape presses the focused control before going back.
  static constexpr size_t kMaxWaitingControls = 16;
  std::array<eng::Control, kMaxWaitingControls> waitingControls_{};
  size_t waitingCount_ = 0;
  FocusNavigator focus_;
  std::unique_ptr<eng::Prefs> prefs_;
  SystemClock systemClock_;
  SampledClock clock_;            // what the world reads: the system clock once a frame, or the replay's
  int64_t sampledUtc_ = -1;       // the second last sampled
  std::optional<ReplayPlayer> replay_;
  std::string replayScratchDir_;  // a played-back session's analytics and notifications; removed at the end
  std::unique_ptr<ReplayRecorder> recorder_;
  std::FILE* recordFile_ = nullptr;
  std::string recordPath_;
  size_t recordWritten_ = 0;  // bytes of the recording's text already in its file
  SessionReplays replays_{*this};
  int64_t watchFrom_ = 0;            // a watched replay's frames before this are stepped unseen
  std::vector<std::string> inputs_;  // files the run reads, kept off every output
  std::unique_ptr<ServiceSet> services_;
  std::unique_ptr<eng::World> world_;
  std::optional<int64_t> frames_;
  int64_t frame_ = 0;
  int screenWidth_ = 720, screenHeight_ = 1280;  // pixels
  double pendingSeconds_ = 0;                    // real time not yet stepped
  bool focused_ = true;
};

}  // namespace platform
