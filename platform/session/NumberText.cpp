/*
 * Screens out the forms std::strtod would accept but this format does not, then requires strtod to
 * consume the whole text; `out` is written only on success.
 */
#include "platform/session/NumberText.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace platform {

bool ParseFiniteNumber(std::string_view text, double& out) {
  if (text.empty() || text.size() > 64) return false;
  const size_t digits = text[0] == '-' ? 1 : 0;
  if (digits >= text.size()) return false;
  const unsigned char lead = static_cast<unsigned char>(text[digits]);
  if (!std::isdigit(lead) && lead != '.') return false;  // no "+", spaces, "inf" or "nan"
  if (text.size() > digits + 1 && text[digits] == '0' && (text[digits + 1] == 'x' || text[digits + 1] == 'X'))
    return false;
  // strtod reads up to a terminating NUL, which a string_view does not promise.
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  // "12abc" stops early, "." consumes nothing and "1e999" overflows to infinity, so all three are
  // refused.
  if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return false;
  out = value;
  return true;
}

}  // namespace platform
