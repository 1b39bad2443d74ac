#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace content {

inline constexpr int kGlyphCols = 5;
inline constexpr int kGlyphRows = 7;

// A capital letter as a 5 x 7 grid of blocks (row 0 at the top; bit 4 of a row is its left column).
struct LetterGlyph {
  std::array<uint8_t, kGlyphRows> rows{};
  bool On(int col, int row) const { return (rows[static_cast<size_t>(row)] >> (kGlyphCols - 1 - col)) & 1; }
};

// 'A' .. 'Z'; any other character reads as a filled block.
const LetterGlyph& LetterGlyphFor(char upper);

}  // namespace content
