// The cost of one frame of the real scenes.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "game/autopilot/QuickStart.h"
#include "game/flow/MyGame.h"
#include "game/player/PlayerScript.h"
#include "game/scenes/GameContent.h"

namespace {
void IdleGamePlayFrame(benchmark::State& state) {
  eng::World world;
  RegisterGame(world);
  world.LoadSceneNow(kGamePlayScene);
  for (int i = 0; i < 120; ++i) world.Step(1.0 / 60);
  for (auto _ : state) world.Step(1.0 / 60);
  state.SetLabel(std::to_string(world.ObjectCount()) + " objects, " + std::to_string(world.ComponentCount()) +
                 " components");
}
BENCHMARK(IdleGamePlayFrame);

// A frame of a run at full speed: quick-started, played by the autopilot past the third speed
// step, then measured while the track recycles and the runner dodges. A crash ends the run, so
// the warm-up seed is one that gets through.
void RunAtFullSpeedFrame(benchmark::State& state) {
  eng::World world(eng::WorldConfig{2});
  RegisterGame(world);
  autopilot::AddSessionObjects(world, true);
  autopilot::QuickStart(world);
  for (int i = 0; i < 60 * 240; ++i) world.Step(1.0 / 60);
  for (auto _ : state) world.Step(1.0 / 60);
  const PlayerScript* runner = PlayerScript::instance();
  const bool running = MyGame::gameState == MyGame::GameState::Playing;
  state.SetLabel(std::string(running ? "running" : "crashed") + " at " +
                 std::to_string(runner ? static_cast<int>(runner->speed) : 0) + " units/s, " +
                 std::to_string(world.ObjectCount()) + " objects");
}
BENCHMARK(RunAtFullSpeedFrame);
}  // namespace
