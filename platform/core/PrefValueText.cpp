/*
 * Converts save values to text and back. The text does not carry the type, so a caller of
 * ParsePrefValue has to supply it. Floats go through charconv in both directions, which ignores
 * the locale, so the decimal point stays a '.'.
 */
#include "platform/core/PrefValueText.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Quote.h"

namespace platform {

std::string FormatPrefValue(const eng::PrefValue& v) {
  switch (v.type) {
    case eng::PrefValue::Type::Int: return std::to_string(v.i);
    case eng::PrefValue::Type::Float: {
      char buf[64];
      auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v.f);  // shortest text that reads back exactly
      return ec == std::errc() ? std::string(buf, end) : std::string("?");
    }
    case eng::PrefValue::Type::String: return v.s;
  }
  return {};
}

std::optional<eng::PrefValue> ParsePrefValue(eng::PrefValue::Type type, const std::string& text, std::string& error) {
  const char* first = text.data();
  const char* last = first + text.size();
  switch (type) {
    case eng::PrefValue::Type::Int: {
      int32_t v = 0;
      auto [end, ec] = std::from_chars(first, last, v);
      if (ec == std::errc::result_out_of_range) {
        error = eng::quote::Quoted(text) + " is out of int range (" + std::to_string(std::numeric_limits<int32_t>::min()) + ".." +
                std::to_string(std::numeric_limits<int32_t>::max()) + ")";
        return std::nullopt;
      }
      // from_chars stops at the first character it cannot use, so "12x" parses as 12 and is
      // refused by end != last. It takes neither leading spaces nor a '+'.
      if (ec != std::errc() || end != last || text.empty()) {
        error = eng::quote::Quoted(text) + " is not an int";
        return std::nullopt;
      }
      return eng::PrefValue::Int(v);
    }
    case eng::PrefValue::Type::Float: {
      float v = 0;
      auto [end, ec] = std::from_chars(first, last, v);
      // 1e39 lands here, as float ends near 3.4e38.
      if (ec == std::errc::result_out_of_range) {
        error = eng::quote::Quoted(text) + " is out of float range";
        return std::nullopt;
      }
      if (ec != std::errc() || end != last || text.empty()) {
        error = eng::quote::Quoted(text) + " is not a float";
        return std::nullopt;
      }
      // from_chars reads "inf" and "nan" without an error, so they have to be refused separately.
      if (!std::isfinite(v)) {
        error = eng::quote::Quoted(text) + " is not a finite float";
        return std::nullopt;
      }
      return eng::PrefValue::Float(v);
    }
    // Any text is a valid string, the empty one included, so this case cannot fail.
    case eng::PrefValue::Type::String: return eng::PrefValue::String(text);
  }
  return std::nullopt;
}

}  // namespace platform
