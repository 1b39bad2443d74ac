// The run benchmark without a benchmark library, so the same frames run natively and as
// WebAssembly under Node: prints the median cost of a frame of a full-speed run, the game alone.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/FullSpeedRun.h"

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::max(60, std::atoi(argv[1])) : 3000;
  const int rounds = 5;
  bench::FullSpeedRun run;
  std::vector<double> perRound;
  for (int r = 0; r < rounds; ++r) {
    double total = 0;
    for (int i = 0; i < frames; ++i) {
      const auto start = std::chrono::steady_clock::now();
      run.world.Step(bench::kFrame);
      total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
      run.Pilot();
    }
    perRound.push_back(total / frames);
  }
  std::sort(perRound.begin(), perRound.end());
  std::printf("run frame: %.1f us (median of %d rounds of %d frames; %s)\n", perRound[rounds / 2], rounds, frames,
              run.Label().c_str());
  return run.running() ? 0 : 1;
}
