#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace eng {

// FNV-1a, 64 bits: simple, and the same on every platform and compiler, so digests made natively
// and in the browser compare. Numbers go in little-endian, floating-point ones by their bits.
class Fnv64 {
 public:
  void Bytes(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * 1099511628211ull;
  }
  void U64(uint64_t v) {
    unsigned char b[8];
    for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
    Bytes(b, 8);
  }
  void F64(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    U64(bits);
  }
  void F32(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    U64(bits);
  }
  // Length first, so "ab"+"c" and "a"+"bc" differ.
  void Str(std::string_view s) {
    U64(s.size());
    Bytes(s.data(), s.size());
  }
  uint64_t value() const { return h_; }

  // Sixteen lower-case hex digits.
  static std::string_view Hex(uint64_t v, char (&out)[17]) {
    static const char kDigits[] = "0123456789abcdef";
    for (int i = 15; i >= 0; --i, v >>= 4) out[i] = kDigits[v & 15];
    out[16] = 0;
    return std::string_view(out, 16);
  }

 private:
  uint64_t h_ = 14695981039346656037ull;
};

}  // namespace eng
