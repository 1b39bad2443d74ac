#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Raw deflate (no zlib or gzip wrapper) of our own, so the native and the web builds pack a shared
// run the same way and need no library. Compress finds repeats in a 32 KiB window and writes one
// block with Huffman codes made for its data; Inflate reads any raw deflate stream.
class RawDeflate {
 public:
  static std::string Compress(std::string_view data);

  // False with a reason in `error` for a stream that is cut, malformed, or would inflate past
  // `maxBytes` (the bound keeps a hostile stream from growing without end).
  static bool Inflate(std::string_view stream, size_t maxBytes, std::string& out, std::string& error);
};

}  // namespace platform
