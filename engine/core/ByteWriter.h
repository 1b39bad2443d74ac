#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

// Numbers as LEB128 varints (signed ones zigzagged first, so small magnitudes stay one byte),
// texts with their length in front: the packing of links and saved tracks.
inline uint64_t ZigZag(int64_t v) { return (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63); }
inline int64_t UnZigZag(uint64_t v) { return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1); }

class ByteWriter {
 public:
  void Byte(uint8_t b) { out += static_cast<char>(b); }
  void Varint(uint64_t v) {
    while (v >= 0x80) {
      Byte(static_cast<uint8_t>(v | 0x80));
      v >>= 7;
    }
    Byte(static_cast<uint8_t>(v));
  }
  void Signed(int64_t v) { Varint(ZigZag(v)); }
  void Text(std::string_view s) {
    Varint(s.size());
    out += s;
  }
  void Raw32(uint32_t bits) {
    for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(bits >> (8 * i)));
  }
  std::string out;
};

}  // namespace eng
