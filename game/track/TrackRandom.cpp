/*
 * Derives independent random streams by hashing seeds and indices, so a stream depends on its
 * inputs alone and not on earlier draws.
 */
#include "game/track/TrackRandom.h"

namespace {

// SplitMix64's finaliser: nearby inputs (run 0, run 1; block 7, block 8) give unrelated outputs.
uint64_t Mix(uint64_t z) {
  z += 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

uint64_t TrackRandom::SeedOfRun(uint64_t sessionSeed, uint64_t runIndex) { return Mix(Mix(sessionSeed) ^ runIndex); }

eng::Random TrackRandom::Stream(uint64_t trackSeed, Kind kind, uint64_t index) {
  // Mixing between the xors keeps kind 1, index 2 apart from kind 2, index 1, which a plain xor
  // would merge.
  return eng::Random(Mix(Mix(trackSeed ^ Mix(static_cast<uint64_t>(kind))) ^ index));
}

void TrackRandom::Start(uint64_t trackSeed) {
  seed_ = trackSeed;
  pickups_ = 0;
  flights_ = 0;
}
