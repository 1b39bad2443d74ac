#include "platform/session/GameSession.h"

#include <atomic>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/autopilot/QuickStart.h"
#include "game/autopilot/RunRecorder.h"
#include "game/scenes/GameContent.h"
#include "game/settings/GameSettings.h"
#include "platform/core/PlatformPaths.h"
#include "platform/core/SettingsFile.h"
#include "platform/core/SqlitePrefsBackend.h"
#include "platform/session/Script.h"

namespace platform {
namespace {

std::atomic<bool> gStopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "RequestStop runs in signal handlers");

}  // namespace

void GameSession::RequestStop() { gStopRequested.store(true); }
bool GameSession::StopRequested() { return gStopRequested.load(); }

std::unique_ptr<GameSession> GameSession::Open(const ShellOptions& options, std::ostream& err, bool echoLog,
                                               bool desktop) {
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
  else if (!s->fileLog_)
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

  const std::string prefsPath = options.prefsPath.empty() ? DefaultPrefsPath() : options.prefsPath;
  eng::Log::Info(std::string("Vantrel Dash ") + (desktop ? "desktop" : "headless") + ": seed " +
            std::to_string(options.seed) + ", save file " + prefsPath);
  // A corrupt file is moved aside by the backend itself; no backend at all means memory-only saves.
  if (auto backend = SqlitePrefsBackend::Open(prefsPath))
    s->prefs_ = std::make_unique<eng::Prefs>(std::move(backend));
  else
    s->prefs_ = std::make_unique<eng::Prefs>();
  s->services_ = std::make_unique<StandInServices>(
      StandInServices::Options{prefsPath, options.analyticsPath, desktop}, *s->prefs_, s->clock_);

  eng::WorldConfig config;
  config.seed = options.seed;
  config.prefs = s->prefs_.get();
  config.clock = &s->clock_;
  config.services = &s->services_->services();
  s->world_ = std::make_unique<eng::World>(config);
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
  if (extraInput) extraInput(*world_, frame_);
  if (world_->quitRequested()) return;
  world_->Step(kFrameSeconds);
  ++frame_;
  if (frame_ % CommandLine::kFramesPerSecond == 0) FlushLog();  // the log reaches disk each logic second
}

bool GameSession::finished() const {
  return (frames_ && frame_ >= *frames_) || world_->quitRequested() || StopRequested();
}

std::string GameSession::SummaryLine() const {
  RunRecorder* runs = RunRecorder::instance();
  return runs ? runs->SummaryLine() : std::string();
}

void GameSession::FlushLog() {
  if (fileLog_) fileLog_->Flush();
}

}  // namespace platform
