// Any text as a save value of each type (`prefs set`): refused, or a value whose text reads back to
// the same value; saved counters added to saturate instead of wrapping.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "engine/core/Saturate.h"
#include "platform/core/PrefValueText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const auto type = static_cast<eng::PrefValue::Type>(data[0] % 3);
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string error;
  std::optional<eng::PrefValue> v = platform::ParsePrefValue(type, text, error);
  if (!v) {
    if (error.empty()) std::abort();
    return 0;
  }
  std::optional<eng::PrefValue> back = platform::ParsePrefValue(type, platform::FormatPrefValue(*v), error);
  if (!back || !(*back == *v)) std::abort();
  if (v->type == eng::PrefValue::Type::Int) {
    int64_t delta = 0;
    std::memcpy(&delta, data, std::min(size, sizeof delta));
    delta %= int64_t{1} << 40;  // the sizes of deltas the game adds
    const int64_t exact = int64_t{v->i} + delta;
    const int32_t sum = eng::SaturatingAdd(v->i, delta);
    const int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    if (sum != (exact < lo ? lo : exact > hi ? hi : exact)) std::abort();
  }
  return 0;
}
