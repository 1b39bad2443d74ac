#include "platform/headless/HeadlessShell.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/World.h"
#include "engine/services/Services.h"
#include "game/autopilot/QuickStart.h"
#include "game/autopilot/RunRecorder.h"
#include "game/scenes/GameContent.h"
#include "game/settings/GameSettings.h"
#include "platform/core/FileLogSink.h"
#include "platform/core/PlatformPaths.h"
#include "platform/core/SettingsFile.h"
#include "platform/core/SqlitePrefsBackend.h"
#include "platform/core/SystemClock.h"
#include "platform/headless/Script.h"
#include "platform/headless/ScriptPlayer.h"
#include "platform/services/StandInServices.h"

namespace eng {
namespace {

std::atomic<bool> gStopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "RequestStop runs in signal handlers");

constexpr int64_t kFlushEveryFrames = CommandLine::kFramesPerSecond;  // the log reaches disk each logic second

}  // namespace

void HeadlessShell::RequestStop() { gStopRequested.store(true); }

int HeadlessShell::Run(const ShellOptions& options, std::ostream& err, bool echoLog) {
  gStopRequested.store(false);

  // Log sinks first: every line from here on, the save file's included, reaches them.
  std::unique_ptr<FileLogSink> fileLog;
  if (!options.logPath.empty()) {
    std::string error;
    fileLog = FileLogSink::Open(options.logPath, error);
    if (!fileLog) {
      err << error << "\n";
      return kExitUsage;
    }
  }
  std::optional<FileLogSink> console;
  if (echoLog) console.emplace(stdout, LogLevel::Info);
  else if (!fileLog) console.emplace(stderr, LogLevel::Warning);

  // Everything the run is given is checked before the first frame.
  ScriptPlayer player;
  if (!options.scriptPath.empty()) {
    std::string error;
    std::optional<Script> script = Script::Load(options.scriptPath, error);
    if (!script) {
      err << error << "\n";
      return kExitUsage;
    }
    player = ScriptPlayer(std::move(*script));
  }
  if (!options.settingsPath.empty()) {
    std::string error;
    if (!SettingsFile::Load(options.settingsPath, Settings(), error)) {
      err << error << "\n";
      return kExitUsage;
    }
  }

  if (!options.adsFill.empty()) Settings().testAdFill = options.adsFill;

  const std::string prefsPath = options.prefsPath.empty() ? DefaultPrefsPath() : options.prefsPath;
  Log::Info("Vantrel Dash headless: seed " + std::to_string(options.seed) + ", save file " + prefsPath);
  // A corrupt file is moved aside by the backend itself; no backend at all means memory-only saves.
  std::unique_ptr<Prefs> prefs;
  if (auto backend = SqlitePrefsBackend::Open(prefsPath)) prefs = std::make_unique<Prefs>(std::move(backend));
  else prefs = std::make_unique<Prefs>();

  SystemClock clock;
  StandInServices standIns({prefsPath, options.analyticsPath, /*desktop=*/false}, *prefs, clock);
  Services& services = standIns.services();

  WorldConfig config;
  config.seed = options.seed;
  config.prefs = prefs.get();
  config.clock = &clock;
  config.services = &services;
  World world(config);
  world.input().SetScreenSize(kScreenWidth, kScreenHeight);
  RegisterGame(world);
  autopilot::AddSessionObjects(world, options.autopilot);
  if (options.quickStart) autopilot::QuickStart(world);
  else world.LoadSceneNow(kLoadingScene);

  int64_t frame = 0;
  std::string reason = "end of --seconds";
  for (;;) {
    if (options.frames && frame >= *options.frames) break;
    if (gStopRequested.load()) {
      reason = "stop requested";
      break;
    }
    player.BeforeFrame(world, frame);
    if (world.quitRequested()) {
      reason = "quit requested";
      break;
    }
    world.Step(kFrameSeconds);
    ++frame;
    if (world.quitRequested()) {
      reason = "quit requested";
      break;
    }
    if (frame % kFlushEveryFrames == 0 && fileLog) fileLog->Flush();
  }

  // One line for scripts and measurements, whatever the log settings.
  if (RunRecorder* runs = RunRecorder::instance()) {
    std::fputs((runs->SummaryLine() + "\n").c_str(), stdout);
    std::fflush(stdout);
  }
  world.Shutdown();
  Log::Info("Vantrel Dash headless: " + reason + " after " + std::to_string(frame) + " frames");
  return kExitOk;
}

}  // namespace eng
