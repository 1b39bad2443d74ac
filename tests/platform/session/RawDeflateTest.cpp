#include "platform/session/RawDeflate.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using platform::RawDeflate;

namespace {

std::string Inflated(std::string_view stream, size_t maxBytes = 1 << 20) {
  std::string out, error;
  EXPECT_TRUE(RawDeflate::Inflate(stream, maxBytes, out, error)) << error;
  return out;
}

}  // namespace

TEST(RawDeflateTest, WhatItPacksUnpacksToTheSameBytes) {
  std::mt19937 random(7);
  std::string noise(5000, '\0'), counted, long_repeat(200000, 'z');
  for (char& c : noise) c = static_cast<char>(random());
  for (int i = 0; i < 3000; ++i) counted += std::to_string(i % 97) + ",";
  for (const std::string& data : {std::string(), std::string("a"), std::string("abcabcabcabcabc"), noise, counted,
                                  long_repeat, std::string(1, '\0') + std::string(300, '\xff')}) {
    SCOPED_TRACE(data.size());
    const std::string packed = RawDeflate::Compress(data);
    EXPECT_EQ(Inflated(packed), data);
    if (data.size() > 1000 && data != noise) {
      EXPECT_LT(packed.size(), data.size() / 4);
    }
  }
}

TEST(RawDeflateTest, ReadsStreamsOtherEncodersWrite) {
  // Raw deflate from zlib: a block of the fixed codes, and a stored block.
  EXPECT_EQ(Inflated(std::string("\xcb\x48\xcd\xc9\xc9\x57\xc8\x40\x27\x01", 10)), "hello hello hello hello");
  EXPECT_EQ(Inflated(std::string("\x01\x03\x00\xfc\xff\x61\x62\x63", 8)), "abc");
}

TEST(RawDeflateTest, RefusesCutMalformedAndOverlongStreams) {
  const std::string packed = RawDeflate::Compress(std::string(100000, 'q') + "tail");
  struct Case {
    std::string stream;
    size_t maxBytes;
  };
  const Case cases[] = {
      {"", 1000},
      {packed.substr(0, packed.size() / 2), 1 << 20},
      {packed, 1000},                                      // would unpack past the bound
      {std::string("\x07", 1), 1000},                      // a block of the unknown fourth kind
      {std::string("\x01\x03\x00\xfc\xfe\x61\x62\x63", 8), 1000},  // a stored length that does not check
      {std::string("\x01\x03\x00\xfc\xff\x61", 6), 1000},  // a stored block cut short
      {packed + "x", 1 << 20},                             // bytes after the last block
  };
  for (const Case& c : cases) {
    std::string out, error;
    EXPECT_FALSE(RawDeflate::Inflate(c.stream, c.maxBytes, out, error)) << c.stream.size();
    EXPECT_FALSE(error.empty());
    EXPECT_LE(out.size(), c.maxBytes);
  }
}
