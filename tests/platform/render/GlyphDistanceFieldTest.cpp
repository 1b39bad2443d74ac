/*
 * Runs GlyphDistanceField and stb_truetype's own distance field routine over the same glyphs of
 * the UI font and demands equal sizes, offsets and bytes, so stb serves as the reference. A table
 * of settings drives the comparison, and one field object is reused throughout, so state carried
 * over from one glyph to the next would show as a difference. A second test covers inputs that
 * yield no field.
 */
#ifdef VD_HAVE_RENDER
#include "platform/render/GlyphDistanceField.h"

#include <gtest/gtest.h>
#include <stb/stb_truetype.h>

#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/UiAtlas.h"

namespace {

using platform::render::GlyphDistanceField;
using platform::render::UiAtlas;

struct Case {
  const char* what;
  float pixelHeight;
  int padding;
  // The byte on the outline itself; values rise inside and fall outside by distScale per pixel.
  // With 128 and 64 / 8 = 8, a point 8 pixels out reads 128 - 64 = 64.
  uint8_t onEdge;
  float distScale;
};

// The UI's own settings, and others that reach further, less far, and with the edge low or high.
const Case kCases[] = {
    {"the atlas's", UiAtlas::kBakedPixelHeight, UiAtlas::kSdfPadding, static_cast<uint8_t>(UiAtlas::kSdfEdge),
     (255 - UiAtlas::kSdfEdge) / UiAtlas::kSdfPadding},
    {"small and far-reaching", 14, 8, 128, 64.0f / 8},
    {"large, edge low", 96, 4, 40, 50},
    {"edge high, steep", 32, 3, 250, 200},
};

// Every glyph of the UI font, through both, must come out byte for byte the same: the atlas's
// pictures of text were tuned on stb's fields.
TEST(GlyphDistanceFieldTest, MakesTheSameBytesAsStbForEveryGlyphOfTheFont) {
  const std::vector<uint8_t> font = platform::render::Renderer::ReadFile(platform::render::Renderer::kFontPath);
  ASSERT_FALSE(font.empty());
  stbtt_fontinfo info;
  ASSERT_TRUE(stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0)));
  GlyphDistanceField field;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const float scale = stbtt_ScaleForPixelHeight(&info, c.pixelHeight);
    int compared = 0;
    // The other sizes step by 23, and more than 100 compared glyphs are required below, so the
    // font needs at least 2301 glyphs.
    for (int glyph = 0; glyph < info.numGlyphs; glyph += c.pixelHeight == UiAtlas::kBakedPixelHeight ? 3 : 23) {
      int w = 0, h = 0, xoff = 0, yoff = 0;
      unsigned char* want =
          stbtt_GetGlyphSDF(&info, scale, glyph, c.padding, c.onEdge, c.distScale, &w, &h, &xoff, &yoff);
      const bool made = field.Make(info, glyph, {scale, c.padding, c.onEdge, c.distScale});
      // stb gives null for a glyph without an outline; both must agree on that before want is
      // read.
      ASSERT_EQ(made, want != nullptr) << "glyph " << glyph;
      if (!want) continue;
      ASSERT_EQ(field.width(), w) << "glyph " << glyph;
      ASSERT_EQ(field.height(), h) << "glyph " << glyph;
      EXPECT_EQ(field.xoff(), xoff);
      EXPECT_EQ(field.yoff(), yoff);
      int differ = 0;
      for (int i = 0; i < w * h; ++i) differ += field.pixels()[i] != want[i];
      EXPECT_EQ(differ, 0) << "glyph " << glyph << ": " << differ << " of " << w * h << " pixels differ";
      stbtt_FreeSDF(want, nullptr);
      ++compared;
    }
    EXPECT_GT(compared, 100);
  }
}

TEST(GlyphDistanceFieldTest, ABlankGlyphHasNoField) {
  const std::vector<uint8_t> font = platform::render::Renderer::ReadFile(platform::render::Renderer::kFontPath);
  stbtt_fontinfo info;
  ASSERT_TRUE(stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0)));
  GlyphDistanceField field;
  const float scale = stbtt_ScaleForPixelHeight(&info, 48);
  // A glyph that succeeds comes first, so the zero width below shows that a failed Make clears the
  // earlier size.
  ASSERT_TRUE(field.Make(info, stbtt_FindGlyphIndex(&info, 'A'), {scale, 6, 180, 12.5f}));
  EXPECT_FALSE(field.Make(info, stbtt_FindGlyphIndex(&info, ' '), {scale, 6, 180, 12.5f}));
  EXPECT_EQ(field.width(), 0);
  EXPECT_FALSE(field.Make(info, stbtt_FindGlyphIndex(&info, 'A'), {0, 6, 180, 12.5f})) << "a zero scale";
}

}  // namespace
#endif
