/*
 * Expands one seed into two state words, from which NextU64 produces the bits behind the integer
 * and float draws.
 */
#include "engine/core/Random.h"

namespace eng {
namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
  state_[0] = SplitMix(seed);
  // SplitMix advances seed and maps distinct inputs to distinct outputs, so the words differ and
  // cannot both be zero, a state NextU64 would never leave.
  state_[1] = SplitMix(seed);
}

uint64_t Random::NextU64() {  // xorshift128+
  uint64_t s1 = state_[0];
  const uint64_t s0 = state_[1];
  state_[0] = s0;
  s1 ^= s1 << 23;
  state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return state_[1] + s0;
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened first because the span can exceed int; Range(-2, 3) has span 5 and yields -2 to 2.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  return static_cast<int>(min + static_cast<int64_t>(NextU64() % span));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1, so both 0 and 1 are reachable.
  return static_cast<float>(NextU64() >> 40) / 16777215.0f;
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace eng
