#pragma once
#include <cstdint>
#include <limits>

namespace eng {

// Arithmetic on saved counters (balances, scores, indices, prices): a result past int's range
// stops at its end instead of wrapping to a negative number that would then be saved.
constexpr int32_t SaturatingAdd(int32_t a, int64_t b) {
  const int64_t sum = static_cast<int64_t>(a) + b;  // no overflow: |b| stays far below int64's end here
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

constexpr int32_t SaturatingSub(int32_t a, int64_t b) { return SaturatingAdd(a, -b); }

// `v` limited to [lo, hi].
constexpr int32_t ClampInt(int64_t v, int32_t lo, int32_t hi) {
  return v < lo ? lo : v > hi ? hi : static_cast<int32_t>(v);
}

}  // namespace eng
