/*
 * Replaces the stored string only when the content differs; numbers are formatted in a stack
 * buffer and take the same path.
 */
#include "engine/ui/Text.h"

#include <charconv>

namespace eng {

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text.data(), text.size());
}

void Text::SetNumber(int64_t value) {
  char buf[24];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  (void)ec;  // 24 characters hold any int64
  SetText(std::string_view(buf, static_cast<size_t>(end - buf)));
}

}  // namespace eng
