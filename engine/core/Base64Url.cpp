/*
 * Converts by shifting bits through an accumulator: bytes or characters enter at the low end, and
 * whole groups leave from the top while `bits` counts those still waiting.
 */
#include "engine/core/Base64Url.h"

#include <cstdint>

namespace eng {

std::string Base64Url(std::string_view bytes) {
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  out.reserve((bytes.size() * 4 + 2) / 3);
  uint32_t acc = 0;
  int bits = 0;
  for (unsigned char c : bytes) {
    // Bits already written fall off the top of the unsigned accumulator, so it needs no masking.
    acc = (acc << 8) | c;
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      out += kAlphabet[(acc >> bits) & 63];
    }
  }
  // Two or four bits may remain and are filled up with zeros: the single byte 255 gives "_w".
  if (bits > 0) out += kAlphabet[(acc << (6 - bits)) & 63];
  return out;
}

// On failure `out` keeps the bytes decoded so far. A lone character fails, as it leaves six bits.
bool FromBase64Url(std::string_view text, std::string& out) {
  out.clear();
  out.reserve(text.size() * 3 / 4);
  uint32_t acc = 0;
  int bits = 0;
  for (char c : text) {
    int v;
    if (c >= 'A' && c <= 'Z')
      v = c - 'A';
    else if (c >= 'a' && c <= 'z')
      v = c - 'a' + 26;
    else if (c >= '0' && c <= '9')
      v = c - '0' + 52;
    else if (c == '-')
      v = 62;
    else if (c == '_')
      v = 63;
    else
      return false;
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((acc >> bits) & 0xff);
    }
  }
  // Leftover bits are the padding of the last character: fewer than a byte, all zero.
  return bits < 6 && (acc & ((1u << bits) - 1)) == 0;
}

}  // namespace eng
