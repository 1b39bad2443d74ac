#ifdef VD_HAVE_RENDER
#include "platform/render/UiAtlas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/content/PictureLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiBatch.h"

namespace {

using platform::render::AtlasRect;
using platform::render::UiAtlas;

const std::vector<uint8_t>& Font() {
  static const std::vector<uint8_t> font = platform::render::Renderer::ReadFile(platform::render::Renderer::kFontPath);
  return font;
}

bool SameRect(const AtlasRect& a, const AtlasRect& b) { return a.u0 == b.u0 && a.v0 == b.v0 && a.u1 == b.u1 && a.v1 == b.v1; }

// The rect holds something other than transparent pixels.
bool Painted(const UiAtlas& atlas, const AtlasRect& r) {
  const int x0 = static_cast<int>(r.u0 * UiAtlas::kSize), x1 = static_cast<int>(r.u1 * UiAtlas::kSize);
  const int y0 = static_cast<int>(r.v0 * UiAtlas::kSize), y1 = static_cast<int>(r.v1 * UiAtlas::kSize);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (atlas.pixels()[(static_cast<size_t>(y) * UiAtlas::kSize + x) * 4 + 3] != 0) return true;
  return false;
}

TEST(UiAtlasTest, EveryPictureAndPrintableGlyphHasItsPlace) {
  UiAtlas atlas;
  ASSERT_TRUE(atlas.Build(Font()));
  for (const std::string& name : content::PictureNames()) {
    SCOPED_TRACE(name);
    const platform::render::AtlasPicture* pic = atlas.Picture(eng::Name(name));
    ASSERT_NE(pic, nullptr);
    EXPECT_TRUE(Painted(atlas, pic->rect));
  }
  for (uint32_t cp = '!'; cp <= '~'; ++cp) {
    SCOPED_TRACE(static_cast<char>(cp));
    EXPECT_GT(atlas.GlyphFor(cp).width, 0);
    EXPECT_TRUE(Painted(atlas, atlas.GlyphFor(cp).rect));
  }
}

// Painted on first use, in whatever order the screens ask, the atlas ends as the one built at once:
// same places, same pixels.
TEST(UiAtlasTest, AStartedAtlasPaintsWhatIsAskedForAndEndsAsTheBuiltOne) {
  UiAtlas built;
  ASSERT_TRUE(built.Build(Font()));
  UiAtlas lazy;
  ASSERT_TRUE(lazy.Start(Font()));
  ASSERT_TRUE(lazy.ok());
  EXPECT_FALSE(lazy.complete());
  int y0 = 0, y1 = 0;
  ASSERT_TRUE(lazy.TakeChangedRows(y0, y1));  // the white texel
  EXPECT_FALSE(lazy.TakeChangedRows(y0, y1));

  // Metrics are there before any pixel: text can be measured without painting.
  EXPECT_EQ(lazy.GlyphFor('W').advance, built.GlyphFor('W').advance);
  EXPECT_EQ(lazy.lineHeight(), built.lineHeight());
  EXPECT_LT(lazy.Kerning('A', 'V'), 0) << "the font pulls A and V together";
  EXPECT_EQ(lazy.Kerning('A', 'V'), built.Kerning('A', 'V'));

  // What is asked for is painted at once, and only its rows change.
  const AtlasRect q = lazy.GlyphFor('Q').rect;
  EXPECT_TRUE(Painted(lazy, q));
  ASSERT_TRUE(lazy.TakeChangedRows(y0, y1));
  EXPECT_LE(y0, q.v0 * UiAtlas::kSize);
  EXPECT_GE(y1, q.v1 * UiAtlas::kSize);
  EXPECT_FALSE(lazy.TakeChangedRows(y0, y1)) << "a glyph is painted once";

  // A picture late in the order, then one early: the early one keeps its place.
  const platform::render::AtlasPicture* green = lazy.Picture(eng::Name("letter_Q_green"));
  ASSERT_NE(green, nullptr);
  EXPECT_TRUE(Painted(lazy, green->rect));
  EXPECT_EQ(green->overlay, "Q");
  ASSERT_NE(lazy.Picture(eng::Name("card")), nullptr);
  EXPECT_TRUE(SameRect(lazy.Picture(eng::Name("card"))->rect, built.Picture(eng::Name("card"))->rect));
  EXPECT_EQ(lazy.Picture(eng::Name("no_such_picture")), nullptr);

  int pieces = 0;
  while (lazy.BakeMore()) ++pieces;
  EXPECT_GT(pieces, 50);
  EXPECT_TRUE(lazy.complete());
  EXPECT_EQ(std::memcmp(lazy.pixels(), built.pixels(), static_cast<size_t>(UiAtlas::kSize) * UiAtlas::kSize * 4), 0);
  for (const std::string& name : content::PictureNames()) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(SameRect(lazy.Picture(eng::Name(name))->rect, built.Picture(eng::Name(name))->rect));
  }
  for (uint32_t cp = ' '; cp <= '~'; ++cp) EXPECT_TRUE(SameRect(lazy.GlyphFor(cp).rect, built.GlyphFor(cp).rect));
}

TEST(UiAtlasTest, WithoutAFontThePicturesStillCome) {
  UiAtlas atlas;
  EXPECT_FALSE(atlas.Start({}));
  while (atlas.BakeMore()) {
  }
  EXPECT_FALSE(atlas.ok());
  EXPECT_EQ(atlas.GlyphFor('A').width, 0);
  ASSERT_NE(atlas.Picture(eng::Name("coin")), nullptr);
  EXPECT_TRUE(Painted(atlas, atlas.Picture(eng::Name("coin"))->rect));
}

// Bold text is cut fatter than the font's outline; the dot of an i or j must stay apart from its
// stem at that cut (at 0.64 both read as an l). Down the glyph's middle column: ink, a gap, ink.
TEST(UiAtlasTest, TheDotsOfBoldIAndJStayApartFromTheirStems) {
  UiAtlas atlas;
  ASSERT_TRUE(atlas.Build(Font()));
  const int cut = static_cast<int>(platform::render::UiBatch::kBoldEdge * 255);
  for (uint32_t cp : {uint32_t{'i'}, uint32_t{'j'}}) {
    SCOPED_TRACE(static_cast<char>(cp));
    const AtlasRect r = atlas.GlyphFor(cp).rect;
    const int y0 = static_cast<int>(r.v0 * UiAtlas::kSize), y1 = static_cast<int>(r.v1 * UiAtlas::kSize);
    const int x0 = static_cast<int>(r.u0 * UiAtlas::kSize), x1 = static_cast<int>(r.u1 * UiAtlas::kSize);
    // The stem's column: the one with the most ink.
    int column = x0, most = -1;
    for (int x = x0; x < x1; ++x) {
      int ink = 0;
      for (int y = y0; y < y1; ++y) ink += atlas.pixels()[(static_cast<size_t>(y) * UiAtlas::kSize + x) * 4 + 3] >= cut;
      if (ink > most) most = ink, column = x;
    }
    int runs = 0;
    bool inInk = false;
    for (int y = y0; y < y1; ++y) {
      const bool ink = atlas.pixels()[(static_cast<size_t>(y) * UiAtlas::kSize + column) * 4 + 3] >= cut;
      if (ink && !inInk) ++runs;
      inInk = ink;
    }
    EXPECT_EQ(runs, 2) << "the dot and the stem, apart";
  }
}

}  // namespace
#endif
