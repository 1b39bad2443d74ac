// The cost of one frame of the real scenes.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/FullSpeedRun.h"

namespace {

using bench::kFrame;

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

// Timed by hand: pausing the benchmark's own timer every frame would cost more than the autopilot.
template <class Fn>
double Seconds(Fn&& fn) {
  const auto start = std::chrono::steady_clock::now();
  fn();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The game's frame while the track recycles and the runner dodges, without the autopilot.
void RunAtFullSpeedFrame(benchmark::State& state) {
  bench::FullSpeedRun run;
  for (auto _ : state) {
    state.SetIterationTime(Seconds([&] { run.world.Step(kFrame); }));
    run.Pilot();
  }
  state.SetLabel(run.Label());
}
BENCHMARK(RunAtFullSpeedFrame)->UseManualTime();

// The autopilot's share of the same frames.
void AutopilotFrame(benchmark::State& state) {
  bench::FullSpeedRun run;
  for (auto _ : state) {
    run.world.Step(kFrame);
    state.SetIterationTime(Seconds([&] { run.Pilot(); }));
  }
  state.SetLabel(run.Label());
}
BENCHMARK(AutopilotFrame)->UseManualTime();

}  // namespace
