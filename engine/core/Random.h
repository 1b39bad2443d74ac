#pragma once
#include <cstdint>

namespace eng {

// Seedable random numbers with the game's rules: an integer draw excludes the upper bound, a float
// draw is uniform in [0, 1], a coin toss is a float draw below 0.5. Same seed, same sequence, on
// every platform (no std distributions, whose results differ between standard libraries).
class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);

  // min..max-1; returns min when max <= min.
  int Range(int min, int maxExclusive);
  // Uniform in [min, max].
  float Range(float min, float max);
  // Uniform in [0, 1].
  float Value();
  bool CoinToss() { return Value() < 0.5f; }

  uint64_t NextU64();

 private:
  uint64_t state_[2];
};

}  // namespace eng
