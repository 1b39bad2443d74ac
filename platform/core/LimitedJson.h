#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {

// Why a JSON text was refused.
struct JsonError {
  int line = 0;  // 1-based; 0 when no place is known (too deep)
  std::string reason;
};

// Parses JSON from a file the game was given, refusing what would hurt later: numbers too big for
// a double (1e400) and values nested deeper than kMaxJsonDepth, whose dump or walk would recurse
// past the stack. Never throws.
class LimitedJson {
 public:
  static constexpr int kMaxJsonDepth = 64;  // arrays and objects inside each other, default 64

  static bool Parse(std::string_view text, nlohmann::json& out, JsonError& error);
  // A value for a message: its JSON text, escaped and cut to the usual length.
  static std::string Shown(const nlohmann::json& value);
};

}  // namespace platform
