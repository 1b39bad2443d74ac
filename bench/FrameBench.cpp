// The cost of one frame of the real scenes.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/Engine.h"
#include "game/autopilot/Autopilot.h"
#include "game/autopilot/QuickStart.h"
#include "game/flow/MyGame.h"
#include "game/player/PlayerScript.h"
#include "game/scenes/GameContent.h"

namespace {

constexpr double kFrame = 1.0 / 60;

void IdleGamePlayFrame(benchmark::State& state) {
  eng::World world;
  RegisterGame(world);
  world.LoadSceneNow(kGamePlayScene);
  for (int i = 0; i < 120; ++i) world.Step(kFrame);
  for (auto _ : state) world.Step(kFrame);
  state.SetLabel(std::to_string(world.ObjectCount()) + " objects, " + std::to_string(world.ComponentCount()) +
                 " components");
}
BENCHMARK(IdleGamePlayFrame);

// A run at full speed: quick-started and played by the autopilot past the third speed step (a
// crash ends the run, so the seed is one that gets through), then measured while the track
// recycles and the runner dodges. The autopilot is driven between the frames, so one side
// measures the game's frame alone and the other the autopilot alone.
struct FullSpeedRun {
  FullSpeedRun() : world(eng::WorldConfig{2}) {
    RegisterGame(world);
    autopilot::AddSessionObjects(world, true);
    autopilot::QuickStart(world);
    for (int i = 0; i < 60 * 240; ++i) world.Step(kFrame);
    pilot = Autopilot::instance();
    if (pilot) pilot->SetEnabled(false);
  }
  std::string Label() const {
    const PlayerScript* runner = PlayerScript::instance();
    const bool running = MyGame::gameState == MyGame::GameState::Playing;
    return std::string(running ? "running" : "crashed") + " at " +
           std::to_string(runner ? static_cast<int>(runner->speed) : 0) + " units/s, " +
           std::to_string(world.ObjectCount()) + " objects";
  }
  eng::World world;
  Autopilot* pilot = nullptr;
};

// Timed by hand: pausing the benchmark's own timer every frame would cost more than the autopilot.
template <class Fn>
double Seconds(Fn&& fn) {
  const auto start = std::chrono::steady_clock::now();
  fn();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void RunAtFullSpeedFrame(benchmark::State& state) {
  FullSpeedRun run;
  for (auto _ : state) {
    state.SetIterationTime(Seconds([&] { run.world.Step(kFrame); }));
    if (run.pilot) run.pilot->Drive();
  }
  state.SetLabel(run.Label());
}
BENCHMARK(RunAtFullSpeedFrame)->UseManualTime();

void AutopilotFrame(benchmark::State& state) {
  FullSpeedRun run;
  for (auto _ : state) {
    run.world.Step(kFrame);
    state.SetIterationTime(Seconds([&] {
      if (run.pilot) run.pilot->Drive();
    }));
  }
  state.SetLabel(run.Label());
}
BENCHMARK(AutopilotFrame)->UseManualTime();

}  // namespace
