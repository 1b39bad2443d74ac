// The cost of one frame of the real scenes.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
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
}  // namespace
