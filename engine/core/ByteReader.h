#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/ByteWriter.h"

namespace eng {

// Reads what a ByteWriter wrote. Any read past the end or a varint longer than 64 bits clears
// ok() and returns 0 (or empty), so a caller checks once after reading a whole record.
class ByteReader {
 public:
  explicit ByteReader(std::string_view in) : in_(in) {}
  bool ok() const { return ok_; }
  size_t left() const { return in_.size() - pos_; }
  uint8_t Byte() {
    if (pos_ >= in_.size()) return ok_ = false, 0;
    return static_cast<uint8_t>(in_[pos_++]);
  }
  uint64_t Varint() {
    uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      const uint8_t b = Byte();
      if (!ok_) return 0;
      if (shift == 63 && b > 1) break;  // more than 64 bits
      v |= static_cast<uint64_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) return v;
    }
    ok_ = false;
    return 0;
  }
  int64_t Signed() { return UnZigZag(Varint()); }
  // A count of things each taking at least one byte: never more than what is left.
  size_t Count() {
    const uint64_t n = Varint();
    if (n > left()) return ok_ = false, 0;
    return static_cast<size_t>(n);
  }
  // A text of at most `maxBytes`.
  std::string Text(size_t maxBytes) {
    const size_t n = Count();
    if (!ok_ || n > maxBytes) return ok_ = false, std::string();
    std::string s(in_.substr(pos_, n));
    pos_ += n;
    return s;
  }
  uint32_t Raw32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(Byte()) << (8 * i);
    return v;
  }
  void Fail() { ok_ = false; }

 private:
  std::string_view in_;
  size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace eng
