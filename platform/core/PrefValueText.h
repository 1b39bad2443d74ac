#pragma once
#include <optional>
#include <string>

#include "engine/prefs/PrefValue.h"

namespace platform {

// Save values as text, for `prefs dump`, `get` and `set`.
// The shortest text that reads back to exactly the value (floats included).
std::string FormatPrefValue(const eng::PrefValue& v);
// The whole of `text` as a value of `type`, or nothing with an error message; no NaN or infinity.
std::optional<eng::PrefValue> ParsePrefValue(eng::PrefValue::Type type, const std::string& text, std::string& error);

}  // namespace platform
