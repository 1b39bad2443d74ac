/*
 * Builds the game in a fixed order and then runs it one logic frame at a time. Open sets up the
 * logs first so that later steps can report to them, then the script, settings, save data,
 * services and world, and gives up with null at the first refused file. Each Step applies scripted
 * input and gestures before the world moves, and the destructor shuts the world down while
 * everything it uses is still alive.
 */
#include "platform/desktop/GameSession.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/scenes/GameContent.h"
#include "game/settings/GameSettings.h"
#include "platform/core/PlatformPaths.h"
#include "platform/core/SettingsFile.h"
#include "platform/core/SqlitePrefsBackend.h"
#include "platform/headless/Script.h"

namespace desktop {

std::unique_ptr<GameSession> GameSession::Open(const eng::ShellOptions& options, std::ostream& err, bool echoLog) {
  std::unique_ptr<GameSession> s(new GameSession());
  s->frames_ = options.frames;
  if (!options.logPath.empty()) {
    std::string error;
    s->fileLog_ = eng::FileLogSink::Open(options.logPath, error);
    if (!s->fileLog_) {
      err << error << "\n";
      return nullptr;
    }
  }
  // With `echoLog` the console shows Info and up on stdout; without it, warnings go to stderr, and
  // only when there is no log file.
  if (echoLog) s->console_.emplace(stdout, eng::LogLevel::Info);
  else if (!s->fileLog_) s->console_.emplace(stderr, eng::LogLevel::Warning);
  if (!options.scriptPath.empty()) {
    std::string error;
    std::optional<eng::Script> script = eng::Script::Load(options.scriptPath, error);
    if (!script) {
      err << error << "\n";
      return nullptr;
    }
    s->player_ = eng::ScriptPlayer(std::move(*script));
  }
  if (!options.settingsPath.empty()) {
    std::string error;
    if (!eng::SettingsFile::Load(options.settingsPath, Settings(), error)) {
      err << error << "\n";
      return nullptr;
    }
  }
  const std::string prefsPath = options.prefsPath.empty() ? eng::DefaultPrefsPath() : options.prefsPath;
  eng::Log::Info("Vantrel Dash: seed " + std::to_string(options.seed) + ", save file " + prefsPath);
  // Unlike the log, script and settings, a save file that cannot be opened does not make Open
  // fail.
  if (auto backend = eng::SqlitePrefsBackend::Open(prefsPath)) s->prefs_ = std::make_unique<eng::Prefs>(std::move(backend));
  else s->prefs_ = std::make_unique<eng::Prefs>();
  s->services_.links = &s->links_;

  // The world gets plain pointers to members of this session. They are declared before `world_`,
  // so they are destroyed after it.
  eng::WorldConfig config;
  config.seed = options.seed;
  config.prefs = s->prefs_.get();
  config.clock = &s->clock_;
  config.services = &s->services_;
  s->world_ = std::make_unique<eng::World>(config);
  RegisterGame(*s->world_);
  s->world_->LoadSceneNow(kLoadingScene);
  return s;
}

// `world_` is still null when Open returned early.
GameSession::~GameSession() {
  if (world_) {
    world_->Shutdown();
    eng::Log::Info("Vantrel Dash: stopped after " + std::to_string(frame_) + " frames");
  }
}

void GameSession::SetScreenSize(int width, int height) { world_->input().SetScreenSize(width, height); }

void GameSession::Step() {
  player_.BeforeFrame(*world_, frame_);
  gestures_.BeforeFrame(world_->input(), frame_);
  // Tap counting runs on the logic clock, as every other time of the game.
  world_->input().SetClock(static_cast<double>(frame_) * kFrameSeconds);
  // The script may have just asked to quit; that frame is then neither run nor counted.
  if (world_->quitRequested()) return;
  world_->Step(kFrameSeconds);
  ++frame_;
  // Flushes after every kFramesPerSecond frames, which avoids a disk write on each one.
  if (fileLog_ && frame_ % eng::CommandLine::kFramesPerSecond == 0) fileLog_->Flush();
}

// Without a frame limit, only a quit request ends the session.
bool GameSession::finished() const { return (frames_ && frame_ >= *frames_) || world_->quitRequested(); }

}  // namespace desktop
