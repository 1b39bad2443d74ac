#include "platform/session/GameSession.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Quote.h"
#include "engine/input/Input.h"
#include "engine/scene/WorldDigest.h"
#include "game/autopilot/QuickStart.h"
#include "game/flow/GameSnapshot.h"
#include "game/menus/LeaveControls.h"
#include "game/options/OptionKeys.h"
#include "game/scenes/GameContent.h"
#include "game/settings/GameSettings.h"
#include "game/settings/GameVersion.h"
#include "platform/core/OutputFile.h"
#include "platform/core/RegularFile.h"
#include "platform/core/RemoveTree.h"
#include "platform/core/SettingsFields.h"
#include "platform/core/SettingsFile.h"
#include "platform/session/KeyRemap.h"
#include "platform/session/ReplayLink.h"
#include "platform/session/Script.h"

namespace platform {
namespace {

// The page takes its options from its address (seed, quick start, ads, autopilot, a shared link)
// and never the files of a command line: without their code its download stays within budget.
#ifdef VD_PAGE_BUILD
constexpr bool kFileOptions = false;
#else
constexpr bool kFileOptions = true;
#endif

// One flag for the whole process, not one per session. Nothing in Open clears it, so a session
// opened after a stop request counts as finished at once.
std::atomic<bool> gStopRequested{false};
// An atomic built on a lock could deadlock if the signal arrived while the interrupted code held
// that lock.
static_assert(std::atomic<bool>::is_always_lock_free, "RequestStop runs in signal handlers");

// A seed no earlier start had: the system's entropy, mixed with the clock where it has none.
uint64_t FreshSeed() {
  uint64_t seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  try {
    std::random_device entropy;
    seed ^= (uint64_t{entropy()} << 32) ^ entropy();
  } catch (const std::exception&) {
    // the clock alone still differs from one start to the next
  }
  return seed;
}

}  // namespace

void GameSession::RequestStop() { gStopRequested.store(true); }
bool GameSession::StopRequested() { return gStopRequested.load(); }

std::unique_ptr<GameSession> GameSession::Open(const ShellOptions& givenOptions, std::string& err, bool echoLog,
                                               const SessionPlatform& platform, bool consoleLog) {
  std::unique_ptr<GameSession> s(new GameSession());
  ShellOptions options = givenOptions;  // a replay brings its own seed and start
  s->frames_ = options.frames;

  s->inputs_ = Inputs(options, platform);
  // Log sinks first: every line from here on, the save file's included, reaches them.
  if (kFileOptions && !options.logPath.empty()) {
    std::string error;
    s->fileLog_ = FileLogSink::Open(options.logPath, s->inputs_, error);
    if (!s->fileLog_) {
      err += error + "\n";
      return nullptr;
    }
  }
  // The other outputs are opened later (analytics at its first event): refused now, before any run.
  if (kFileOptions && !options.analyticsPath.empty()) {
    if (std::string why = OutputRefusal(options.analyticsPath, s->inputs_); !why.empty()) {
      err += options.analyticsPath + ": cannot write analytics: " + why + "\n";
      return nullptr;
    }
  }
  if (echoLog)
    s->console_.emplace(stdout, eng::LogLevel::Info);
  else if (!s->fileLog_ && consoleLog)
    s->console_.emplace(stderr, eng::LogLevel::Warning);

  // Everything the run is given is checked before the first frame; the settings first, as they
  // cap the script's size.
  if (kFileOptions && !options.settingsPath.empty()) {
    std::string error;
    if (!SettingsFile::Load(options.settingsPath, Settings(), error)) {
      err += error + "\n";
      return nullptr;
    }
  }
  eng::Log::SetMaxLineBytes(static_cast<size_t>(Settings().logLineMaxBytes));
  if (kFileOptions && !options.scriptPath.empty()) {
    std::string error;
    std::optional<Script> script = Script::Load(options.scriptPath, error);
    if (!script) {
      err += error + "\n";
      return nullptr;
    }
    s->player_ = ScriptPlayer(std::move(*script));
    s->player_.SetKeyHandler([raw = s.get()](std::string_view key) { return raw->PressKey(key); });
  }
  if (!options.adsFill.empty()) Settings().testAdFill = options.adsFill;
  if (((kFileOptions && !options.replayPath.empty()) || !options.replayLink.empty()) && !s->OpenReplay(givenOptions, err, options))
    return nullptr;
  // A start without a seed plays tracks of its own; the seed in use is logged and recorded, so the
  // session can be played again exactly.
  if (!options.seed) options.seed = FreshSeed();

  std::string where = "memory";
  if (s->replay_) {
    // A replay starts from the save data it recorded and leaves every file of the player's alone.
    s->prefs_ = std::make_unique<eng::Prefs>();
    for (const auto& [key, v] : s->replay_->replay().prefs) {
      switch (v.type) {
        case eng::PrefValue::Type::Int: s->prefs_->SetInt(key, v.i); break;
        case eng::PrefValue::Type::Float: s->prefs_->SetFloat(key, v.f); break;
        case eng::PrefValue::Type::String: s->prefs_->SetString(key, v.s); break;
      }
    }
    options.prefsPath = s->replayScratchDir_ + "/replay.db";  // the services' files go beside it
    eng::Log::Info("Vantrel Dash replay of " + (options.replayPath.empty() ? std::string("a shared link") : options.replayPath) +
                   ": seed " + std::to_string(*options.seed));
  } else {
    std::string refusal;
    std::unique_ptr<eng::PrefsBackend> saves = platform.openSaves ? platform.openSaves(options, where, refusal) : nullptr;
    if (!refusal.empty()) {
      err += refusal + "\n";
      return nullptr;
    }
    eng::Log::Info("Vantrel Dash " + platform.shell + ": seed " + std::to_string(*options.seed) + ", save file " +
                   where);
    // No backend at all means memory-only saves.
    s->prefs_ = saves ? std::make_unique<eng::Prefs>(std::move(saves)) : std::make_unique<eng::Prefs>();
    s->SampleClock();
  }
  if (platform.makeServices) s->services_ = platform.makeServices(options, *s->prefs_, s->clock_);
  if (s->services_) s->services_->services().replays = &s->replays_;
  if (s->replay_) s->watchFrom_ = std::max<int64_t>(0, options.watchFromFrame);

  if (kFileOptions && !options.recordPath.empty()) {
    if (!s->StartRecording(options.recordPath, true, options, err)) return nullptr;
  } else if (s->replay_) {
    // played back, not recorded again
  } else if (platform.keepsReplay) {
    s->StartRecording(std::string(), false, options, err);
  } else if (kFileOptions && platform.replayBesideSaves && where != "memory") {
    // A player who meets a bug can send the session that showed it.
    s->StartRecording((std::filesystem::path(where).parent_path() / "last-session.replay").string(), false, options,
                      err);
  }

  eng::WorldConfig config{.seed = *options.seed,
                          .prefs = s->prefs_.get(),
                          .clock = &s->clock_,
                          .services = s->services_ ? &s->services_->services() : nullptr};
  s->world_ = std::make_unique<eng::World>(config);
  s->world_->input().SetScreenSize(s->screenWidth_, s->screenHeight_);
  s->world_->input().keys().Load(*s->prefs_);
  s->focus_.SetPreferred(kSafeAnswers.data(), kSafeAnswers.size());
  RegisterGame(*s->world_);
  autopilot::AddSessionObjects(*s->world_, options.autopilot);
  if (options.quickStart)
    autopilot::QuickStart(*s->world_);
  else
    s->world_->LoadSceneNow(kLoadingScene);
  if (s->recorder_) s->world_->input().SetListener(s->recorder_.get());
  return s;
}

std::vector<std::string> GameSession::Inputs(const ShellOptions& options, const SessionPlatform& platform) {
  std::vector<std::string> inputs;
  if (platform.savePath) inputs.push_back(platform.savePath(options));
  for (const std::string* p : {&options.scriptPath, &options.settingsPath, &options.replayPath})
    if (!p->empty()) inputs.push_back(*p);
  return inputs;
}

bool GameSession::OpenReplay(const ShellOptions& given, std::string& err, ShellOptions& options) {
  const bool fromLink = !kFileOptions || given.replayPath.empty();
  const std::string path = fromLink ? std::string("--replay-link") : given.replayPath;
  if (!given.scriptPath.empty()) {
    err += (fromLink ? "--replay-link" : "--replay") + std::string(": a replay brings its own input; drop --script\n");
    return false;
  }
  std::string reason;
  std::optional<Replay> replay;
  if (fromLink) {
    replay = ReplayLink::Parse(given.replayLink, reason);
    if (replay) reason = ReplayLink::Refusal(*replay, kGameVersion, SettingsDigest(Settings()));
    if (!replay || !reason.empty()) {
      err += path + ": " + reason + "\n";
      return false;
    }
  } else {
    std::string text;
    if (!ReadRegularFile(path, static_cast<size_t>(Settings().scriptMaxBytes) * 4, text, reason)) {
      err += path + ": cannot read the replay: " + reason + "\n";
      return false;
    }
    replay = Replay::Parse(text, reason);
    if (!replay) {
      err += path + ":" + reason + "\n";
      return false;
    }
    if (std::string why = replay->Mismatch(kGameVersion, SettingsDigest(Settings())); !why.empty()) {
      err += path + ": cannot play back: " + why + "\n";
      return false;
    }
  }
  // An edited end must not ask for a longer run than --seconds may.
  if (replay->endFrame && static_cast<double>(*replay->endFrame) > CommandLine::kMaxSeconds * CommandLine::kFramesPerSecond) {
    err += path + ": cannot play back: its end frame " + std::to_string(*replay->endFrame) + " is past the longest run (" +
           std::to_string(static_cast<int64_t>(CommandLine::kMaxSeconds)) + " s)\n";
    return false;
  }
  // The page's services keep a watched run's events in no file, and the page has no file system.
  if (kFileOptions) {
    char dir[] = "/tmp/vantrel-dash-replay-XXXXXX";
    if (!mkdtemp(dir)) {
      err += path + ": cannot make a scratch folder for the replay: " + std::strerror(errno) + "\n";
      return false;
    }
    replayScratchDir_ = dir;
  }
  options.seed = replay->seed;
  options.autopilot = replay->autopilot;
  options.quickStart = replay->quickStart;
  if (!frames_ && replay->endFrame) frames_ = replay->endFrame;
  for (const ReplayEvent& e : replay->events) {
    if (e.frame > 0) break;
    if (e.clock) clock_.Set(e.utcSeconds, e.offsetSeconds);  // the world reads it while it starts
  }
  replay_.emplace(std::move(*replay), clock_);
  return true;
}

bool GameSession::StartRecording(const std::string& path, bool required, const ShellOptions& options,
                                 std::string& err) {
  if (kFileOptions && !path.empty()) {
    std::string reason;
    recordFile_ = OpenOutputStream(path, inputs_, OutputMode::Truncate, reason);
    if (!recordFile_) {
      const std::string why = path + ": cannot write the replay: " + reason;
      if (required) {
        err += why + "\n";
        return false;
      }
      eng::Log::Warning(why);
      return true;
    }
    recordPath_ = path;
  }
  Replay header;
  header.gameVersion = kGameVersion;
  header.seed = options.seed.value_or(0);
  header.settingsDigest = SettingsDigest(Settings());
  header.autopilot = options.autopilot;
  header.quickStart = options.quickStart;
  for (const auto& [key, v] : prefs_->Entries())
    if (!eng::Prefs::IsAside(key)) header.prefs.emplace_back(key, v);  // kept runs' recordings stay out
  recorder_ = std::make_unique<ReplayRecorder>(header);
  recorder_->SampleClock(clock_.UtcSeconds(), clock_.UtcOffsetSeconds());
  WriteRecording();
  return true;
}

void GameSession::WriteRecording() {
  if (!recorder_ || !recordFile_) return;
  // The text stays in memory (a kept run's replay is made from it); what is new reaches the file.
  const std::string& text = recorder_->text();
  if (text.size() <= recordWritten_) return;
  const size_t n = text.size() - recordWritten_;
  if (std::fwrite(text.data() + recordWritten_, 1, n, recordFile_) != n)
    eng::Log::Warning(recordPath_ + ": the replay could not be written in full");
  recordWritten_ = text.size();
  std::fflush(recordFile_);
}

std::string GameSession::RecordingUpTo(int64_t frames) const {
  if (!recorder_) return {};
  std::string text = recorder_->text();
  if (!recorder_->full()) text += Replay::EndLine(frames);
  return text;
}

std::string GameSession::ReplayText() const { return RecordingUpTo(frame_); }

std::string GameSession::ShareLink(std::string_view pageUrl, std::string& error) const {
  const std::string text = ReplayText();
  if (text.empty()) {
    error = "this session keeps no recording to share";
    return {};
  }
  const std::optional<Replay> replay = Replay::Parse(text, error);
  if (!replay) {
    error = "the recording cannot be read back:" + error;
    return {};
  }
  return ReplayLink::Link(pageUrl, *replay);
}

void GameSession::SampleClock() {
  const int64_t utc = systemClock_.UtcSeconds();
  // The clock moves in whole seconds, so the frames within one second all see the same time. A
  // changed UTC offset is picked up with the next second.
  if (utc == sampledUtc_) return;
  sampledUtc_ = utc;
  clock_.Set(utc, systemClock_.UtcOffsetSeconds());
}

std::string GameSession::StateField() {
  return "state=" + eng::WorldDigest::Hex(eng::WorldDigest::Of(*world_));
}

GameSession::~GameSession() {
  if (recorder_ && world_) world_->input().SetListener(nullptr);  // what shutting down does is not input
  if (world_) world_->Shutdown();                                 // a run still on is kept, with the recording so far
  if (recorder_) {
    recorder_->End(frame_);
    WriteRecording();
  }
  if (recordFile_) std::fclose(recordFile_);
  FlushLog();
  if (kFileOptions && !replayScratchDir_.empty()) RemoveTree(replayScratchDir_);
}

void GameSession::Step() {
  if (replay_) {
    replay_->BeforeFrame(*world_, frame_);
  } else {
    SampleClock();
    if (recorder_) {
      recorder_->SetFrame(frame_);
      recorder_->SampleClock(clock_.UtcSeconds(), clock_.UtcOffsetSeconds());
    }
  }
  player_.BeforeFrame(*world_, frame_);
  ApplyWaitingControls();
  gestures_.BeforeFrame(world_->input(), frame_);
  if (world_->quitRequested()) return;
  world_->Step(kFrameSeconds);
  ++frame_;
  if (focus_.shown()) {
    // A finger or the mouse (not a tap of our own) puts the ring away.
    if (world_->input().GetPointerDown() && frame_ - 1 >= gestures_.busyUntil())
      focus_.Hide();
    else
      focus_.Follow(*world_, GameSnapshot::RunBeingPlayed());
  }
  if (recorder_) recorder_->SetFrame(frame_);  // what the shell feeds from now on comes before the next frame
  if (frame_ % CommandLine::kFramesPerSecond == 0) {  // the log and the replay reach disk each logic second
    FlushLog();
    WriteRecording();
  }
}

// A watched replay's frames before the part to watch: as many as fit in a few milliseconds a
// call, silent, so the window keeps drawing while it catches up.
void GameSession::SkipAhead() {
  constexpr auto kBudget = std::chrono::milliseconds(25);
  if (onSilenced) onSilenced(true);
  const auto until = std::chrono::steady_clock::now() + kBudget;
  while (frame_ < watchFrom_ && !finished() && std::chrono::steady_clock::now() < until)
    for (int i = 0; i < 30 && frame_ < watchFrom_ && !finished(); ++i) Step();
  if (frame_ >= watchFrom_ && onSilenced) onSilenced(!focused_);
  pendingSeconds_ = 0;
}

int GameSession::Advance(double realSeconds) {
  if (!focused_) return 0;
  if (replay_ && frame_ < watchFrom_) {
    SkipAhead();
    return 0;
  }
  pendingSeconds_ += realSeconds > 0 ? realSeconds : 0;
  int steps = 0;
  while (pendingSeconds_ >= kFrameSeconds && steps < kMaxStepsPerAdvance && !finished()) {
    Step();
    pendingSeconds_ -= kFrameSeconds;
    ++steps;
  }
  if (steps == kMaxStepsPerAdvance) pendingSeconds_ = 0;  // too far behind: drop the backlog, don't spiral
  return steps;
}

bool GameSession::finished() const {
  // A limit of 0 frames is met at once, so no step runs.
  return (frames_ && frame_ >= *frames_) || (replay_ && replay_->finished(frame_)) || world_->quitRequested() ||
         StopRequested();
}

void GameSession::SetScreenSize(int width, int height) {
  // Kept here as well because PressKey passes the size to the gestures it queues.
  screenWidth_ = width;
  screenHeight_ = height;
  world_->input().SetScreenSize(width, height);
}

bool GameSession::PressKey(std::string_view keyName) {
  if (FinishKeyRemap(*world_, keyName)) return true;
  const eng::Control control = world_->input().keys().ControlFor(keyName);
  if (control == eng::Control::None) return false;
  if (waitingCount_ == 0 && GesturesIdle()) {
    Apply(control);
  } else if (waitingCount_ < kMaxWaitingControls) {
    waitingControls_[waitingCount_++] = control;
  } else {
    eng::Log::Warning("Keys: too many keys at once; one is dropped");
  }
  return true;
}

void GameSession::ApplyWaitingControls() {
  size_t done = 0;
  while (done < waitingCount_ && GesturesIdle())
    Apply(waitingControls_[done++]);
  if (done == 0) return;
  std::copy(waitingControls_.begin() + done, waitingControls_.begin() + waitingCount_, waitingControls_.begin());
  waitingCount_ -= done;
}

bool GameSession::TapFirst(const std::string_view* names, size_t count) {
  eng::Vec2 at;
  if (!focus_.Find(*world_, names, count, at)) return false;
  gestures_.AddTap(at, frame_);
  return true;
}

void GameSession::Apply(eng::Control control) {
  using C = eng::Control;
  using S = GestureQueue::Swipe;
  if (GameSnapshot::RunBeingPlayed()) {
    switch (control) {
      case C::Left: gestures_.AddSwipe(S::Left, frame_, screenWidth_, screenHeight_); break;
      case C::Right: gestures_.AddSwipe(S::Right, frame_, screenWidth_, screenHeight_); break;
      case C::Up:
      case C::Jump: gestures_.AddSwipe(S::Up, frame_, screenWidth_, screenHeight_); break;
      case C::Down:
      case C::Roll: gestures_.AddSwipe(S::Down, frame_, screenWidth_, screenHeight_); break;
      case C::Charge:
        // With tap zones two taps are two moves; two fingers spend the charge.
        if (prefs_->GetInt(option_keys::kTapZones, 0) != 0)
          gestures_.AddTwoFingerTap(frame_, screenWidth_, screenHeight_);
        else
          gestures_.AddDoubleTap(frame_, screenWidth_, screenHeight_);
        break;
      case C::Back:
        // A notice over the run first, then the pause panel.
        if (!TapFirst(kLeaveControls.data(), kLeaveControls.size())) TapFirst(&kPauseControl, 1);
        break;
      case C::Pause: TapFirst(&kPauseControl, 1); break;
      case C::Confirm: TapFirst(kLeaveControls.data(), kLeaveControls.size()); break;
      default: break;
    }
    return;
  }
  using M = FocusNavigator::Move;
  eng::Vec2 at;
  switch (control) {
    case C::Left: focus_.Go(*world_, M::Left); break;
    case C::Right: focus_.Go(*world_, M::Right); break;
    case C::Up: focus_.Go(*world_, M::Up); break;
    case C::Down: focus_.Go(*world_, M::Down); break;
    case C::Next: focus_.Go(*world_, M::Next); break;
    case C::Previous: focus_.Go(*world_, M::Previous); break;
    case C::Confirm:
    case C::Jump:
    case C::Charge:
      if (focus_.Target(*world_, at)) gestures_.AddTap(at, frame_);
      break;
    case C::Back:
      // A screen with no way out of its own (the main menu) gets the back key.
      if (!TapFirst(kLeaveControls.data(), kLeaveControls.size())) world_->input().FeedBackKey();
      break;
    case C::Pause: {
      static constexpr std::string_view kResume = menu_ops::kResumeCallBack;
      if (!TapFirst(&kResume, 1) && focus_.Target(*world_, at)) gestures_.AddTap(at, frame_);
      break;
    }
    default: break;
  }
}

void GameSession::SetFocused(bool focused) {
  // Shells may report the same focus twice; only a real change pauses or resumes the world and
  // calls onSilenced.
  if (focused_ == focused) return;
  focused_ = focused;
  world_->ApplicationPause(!focused);
  if (onSilenced) onSilenced(!focused);
  pendingSeconds_ = 0;  // the time away is not caught up
}

std::string GameSession::SummaryLine() const { return GameSnapshot::Take().summary; }

void GameSession::FlushLog() {
  if (fileLog_) fileLog_->Flush();
}

}  // namespace platform
