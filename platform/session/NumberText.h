#pragma once
#include <string_view>

namespace platform {

// A decimal number written out in full ("12", "-0.5", "1e3"): no sign '+', no spaces, no hex,
// finite. The browser's standard library has no floating-point from_chars, so this one parser
// serves every shell.
bool ParseFiniteNumber(std::string_view text, double& out);

}  // namespace platform
