#include "engine/services/RemoteConfig.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Quote.h"

namespace eng {

int64_t RemoteValue::AsLong(int64_t fallback) const {
  if (text.empty()) return 0;  // the empty value, as of a key the service does not know
  // A whole number written out ("12", "-3") that fits; anything else ("1.9", "1e300", "inf",
  // "1abc") would be guessed at, so it reads as the fallback.
  int64_t v = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  const auto [end, ec] = std::from_chars(first, last, v);
  if (ec == std::errc() && end == last) return v;
  Log::Warning("Remote value '" + quote::Shortened(text) + "' is not a whole number; using " + std::to_string(fallback));
  return fallback;
}

double RemoteValue::AsDouble() const {
  if (text.empty()) return 0;
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  return end == text.c_str() ? 0 : v;
}

}  // namespace eng
