#include "engine/services/RemoteConfig.h"

#include <cstdlib>

namespace eng {

int64_t RemoteValue::AsLong() const {
  if (text.empty()) return 0;
  char* end = nullptr;
  long long v = std::strtoll(text.c_str(), &end, 10);
  if (end != text.c_str() + text.size()) {
    // "1.0" still reads as a whole number, as a real number cut towards zero.
    double d = AsDouble();
    return static_cast<int64_t>(d);
  }
  return v;
}

double RemoteValue::AsDouble() const {
  if (text.empty()) return 0;
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  return end == text.c_str() ? 0 : v;
}

}  // namespace eng
