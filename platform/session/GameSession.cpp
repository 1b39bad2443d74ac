#include "platform/session/GameSession.h"

#include <atomic>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/autopilot/QuickStart.h"
#include "game/flow/GameSnapshot.h"
#include "game/scenes/GameContent.h"
#include "game/settings/GameSettings.h"
#include "platform/core/SettingsFile.h"
#include "platform/session/Script.h"

namespace platform {
namespace {

std::atomic<bool> gStopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "RequestStop runs in signal handlers");

}  // namespace

void GameSession::RequestStop() { gStopRequested.store(true); }
bool GameSession::StopRequested() { return gStopRequested.load(); }

std::unique_ptr<GameSession> GameSession::Open(const ShellOptions& options, std::ostream& err, bool echoLog,
                                               const SessionPlatform& platform, bool consoleLog) {
  std::unique_ptr<GameSession> s(new GameSession());
  s->frames_ = options.frames;

  // Log sinks first: every line from here on, the save file's included, reaches them.
  if (!options.logPath.empty()) {
    std::string error;
    s->fileLog_ = FileLogSink::Open(options.logPath, error);
    if (!s->fileLog_) {
      err << error << "\n";
      return nullptr;
    }
  }
  if (echoLog)
    s->console_.emplace(stdout, eng::LogLevel::Info);
  else if (!s->fileLog_ && consoleLog)
    s->console_.emplace(stderr, eng::LogLevel::Warning);

  // Everything the run is given is checked before the first frame; the settings first, as they
  // cap the script's size.
  if (!options.settingsPath.empty()) {
    std::string error;
    if (!SettingsFile::Load(options.settingsPath, Settings(), error)) {
      err << error << "\n";
      return nullptr;
    }
  }
  if (!options.scriptPath.empty()) {
    std::string error;
    std::optional<Script> script = Script::Load(options.scriptPath, error);
    if (!script) {
      err << error << "\n";
      return nullptr;
    }
    s->player_ = ScriptPlayer(std::move(*script));
  }
  if (!options.adsFill.empty()) Settings().testAdFill = options.adsFill;

  std::string where = "memory";
  std::unique_ptr<eng::PrefsBackend> saves = platform.openSaves ? platform.openSaves(options, where) : nullptr;
  eng::Log::Info("Vantrel Dash " + platform.shell + ": seed " + std::to_string(options.seed) + ", save file " + where);
  // No backend at all means memory-only saves.
  s->prefs_ = saves ? std::make_unique<eng::Prefs>(std::move(saves)) : std::make_unique<eng::Prefs>();
  if (platform.makeServices) s->services_ = platform.makeServices(options, *s->prefs_, s->clock_);

  eng::WorldConfig config;
  config.seed = options.seed;
  config.prefs = s->prefs_.get();
  config.clock = &s->clock_;
  config.services = s->services_ ? &s->services_->services() : nullptr;
  s->world_ = std::make_unique<eng::World>(config);
  s->world_->input().SetScreenSize(s->screenWidth_, s->screenHeight_);
  RegisterGame(*s->world_);
  autopilot::AddSessionObjects(*s->world_, options.autopilot);
  if (options.quickStart)
    autopilot::QuickStart(*s->world_);
  else
    s->world_->LoadSceneNow(kLoadingScene);
  return s;
}

GameSession::~GameSession() {
  if (world_) world_->Shutdown();
  FlushLog();
}

void GameSession::Step() {
  player_.BeforeFrame(*world_, frame_);
  gestures_.BeforeFrame(world_->input(), frame_);
  if (world_->quitRequested()) return;
  world_->Step(kFrameSeconds);
  ++frame_;
  if (frame_ % CommandLine::kFramesPerSecond == 0) FlushLog();  // the log reaches disk each logic second
}

int GameSession::Advance(double realSeconds) {
  if (!focused_) return 0;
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
  return (frames_ && frame_ >= *frames_) || world_->quitRequested() || StopRequested();
}

void GameSession::SetScreenSize(int width, int height) {
  screenWidth_ = width;
  screenHeight_ = height;
  world_->input().SetScreenSize(width, height);
}

bool GameSession::PressKey(std::string_view keyName) {
  using S = GestureQueue::Swipe;
  switch (KeyActionFor(keyName)) {
    case KeyAction::SwipeLeft: gestures_.AddSwipe(S::Left, frame_, screenWidth_, screenHeight_); return true;
    case KeyAction::SwipeRight: gestures_.AddSwipe(S::Right, frame_, screenWidth_, screenHeight_); return true;
    case KeyAction::SwipeUp: gestures_.AddSwipe(S::Up, frame_, screenWidth_, screenHeight_); return true;
    case KeyAction::SwipeDown: gestures_.AddSwipe(S::Down, frame_, screenWidth_, screenHeight_); return true;
    case KeyAction::DoubleTap: gestures_.AddDoubleTap(frame_, screenWidth_, screenHeight_); return true;
    case KeyAction::Back: world_->input().FeedBackKey(); return true;
    case KeyAction::None: break;
  }
  return false;
}

void GameSession::SetFocused(bool focused) {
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
