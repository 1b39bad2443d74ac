#pragma once
#include <string>
#include <string_view>

namespace eng {

// Bytes as URL-safe base64 without padding ('-' and '_' for 62 and 63), which also keeps any
// byte out of a saved text value.
std::string Base64Url(std::string_view bytes);
// Back to bytes; false for a character outside the alphabet or a last character with bits left over.
bool FromBase64Url(std::string_view text, std::string& out);

}  // namespace eng
