/*
 * Makes text printable in two steps: Shortened cuts the raw input first and then has Escape
 * rewrite it, so no escape sequence is ever split.
 */
#include "engine/core/Quote.h"

namespace eng::quote {

std::string Escape(std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    // Where char is signed, UTF-8 bytes would be negative and pass the control test below.
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default:
        if (u < 0x20 || u == 0x7f) {
          out += "\\x";
          out += kHex[u >> 4];
          out += kHex[u & 0xf];
        } else {
          out += c;
        }
    }
  }
  return out;
}

std::string Shortened(std::string_view s, size_t maxBytes) {
  bool cut = s.size() > maxBytes;
  if (cut) {
    // s[end] is the first byte dropped. With "aé" and maxBytes 2 it is a continuation byte, so end
    // becomes 1.
    size_t end = maxBytes;
    // Back off UTF-8 continuation bytes so the cut never splits a character.
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xc0) == 0x80) --end;
    s = s.substr(0, end);
  }
  return Escape(s) + (cut ? "..." : "");
}

std::string Quoted(std::string_view s, size_t maxBytes) { return "'" + Shortened(s, maxBytes) + "'"; }

}  // namespace eng::quote
