/*
 * Draws the app icon with BuildAppIcon and checks the raw RGBA bytes for size, opacity and the
 * contrast between sky and mark. No stored picture is compared, so the drawing may change as long
 * as these properties hold.
 */
#include <gtest/gtest.h>

#include "game/content/AppIcon.h"

TEST(AppIconTest, DrawsOpaqueSquareIconsAtTheShippedSizesAndRefusesSillyOnes) {
  struct Case {
    int size;
    bool drawn;
  } cases[] = {{192, true}, {512, true}, {16, true}, {15, false}, {0, false}, {-5, false}, {4096, false}};
  for (const Case& c : cases) {
    content::PictureData icon;
    ASSERT_EQ(content::BuildAppIcon(c.size, icon), c.drawn) << c.size;
    if (!c.drawn) continue;
    ASSERT_EQ(icon.width, c.size);
    ASSERT_EQ(icon.height, c.size);
    ASSERT_EQ(icon.rgba.size(), static_cast<size_t>(c.size) * c.size * 4);
    // Index 3 is the first pixel's alpha, and steps of 4 go from alpha to alpha.
    for (size_t i = 3; i < icon.rgba.size(); i += 4) ASSERT_EQ(icon.rgba[i], 255) << "opaque, for every launcher";
  }
}

TEST(AppIconTest, TheOrangeMarkStandsOutOfTheNightSky) {
  content::PictureData icon;
  ASSERT_TRUE(content::BuildAppIcon(192, icon));
  auto px = [&](double u, double v) {
    // Fractions of the icon become a row-major byte offset: (0.27, 0.2) is column 51, row 38, so
    // byte (38 * 192 + 51) * 4 = 29388.
    return &icon.rgba[(static_cast<size_t>(v * 192) * 192 + static_cast<size_t>(u * 192)) * 4];
  };
  const uint8_t* sky = px(0.05, 0.05);
  EXPECT_LT(sky[0] + sky[1] + sky[2], 150) << "a dark sky at the corner";
  const uint8_t* mark = px(0.27, 0.2);  // on the V's left arm
  EXPECT_GT(mark[0], 200);
  EXPECT_GT(mark[0], mark[2] + 120) << "orange, not grey";
}
