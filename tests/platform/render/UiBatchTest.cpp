/*
 * Builds UI vertices from a small canvas, or from text passed straight to the batch, and checks
 * their count, position, colour and edge without drawing a frame. The scene tests go from a Box
 * with an Image through Build to the vertex list, while the text tests call AddText and clear the
 * batch between measurements. Both paths read pictures and glyphs from one atlas shared by the
 * suite, which has to be built before the first fixture object is made. A separate test checks how
 * a drawable's size is fitted to the portrait viewport.
 */
#ifdef VD_HAVE_RENDER
#include "platform/render/UiBatch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/render/Renderer.h"
#include "platform/render/Viewport.h"

namespace {

using namespace eng;
using namespace platform;

// Each test gets a fresh world, canvas and batch, so no vertices or logged names carry over. Only
// the atlas is shared, and it must outlive the batches that are constructed from it.
class UiBatchTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    atlas_ = new platform::render::UiAtlas();
    // The result of Build isn't checked here, so the tests that measure wrapped or resized text
    // assert atlas_->ok() first. Without a font their sizes and positions would mean nothing.
    atlas_->Build(platform::render::Renderer::ReadFile(platform::render::Renderer::kFontPath));
  }
  static void TearDownTestSuite() { delete atlas_; }

  // gtest runs SetUpTestSuite before it constructs the first fixture, so atlas_ is no longer null
  // when it is dereferenced here.
  UiBatchTest() : batch(*atlas_) {
    canvas = &w.Create("Canvas");
    canvas->Add<Canvas>();
  }
  // The box hangs under the canvas, and x and y are offsets from the middle of the screen: a box
  // at 0, 0 is pressed at pixel 360, 640.
  SceneObject& Box(const char* name, float x, float y, float width, float height) {
    auto& o = w.Create(name, canvas->id());
    o.Add<RectTransform>().SetRect(x, y, width, height);
    return o;
  }
  // The horizontal extent of the vertices from `first` on.
  std::pair<float, float> XRange(size_t first = 0) const {
    // The bounds start inverted, so the first vertex sets both. With no vertices from `first` on,
    // the pair comes back as 1e9 and -1e9, so callers need a batch that isn't empty.
    float lo = 1e9f, hi = -1e9f;
    for (size_t i = first; i < batch.vertices().size(); ++i) lo = std::min(lo, batch.vertices()[i].x), hi = std::max(hi, batch.vertices()[i].x);
    return {lo, hi};
  }

  static platform::render::UiAtlas* atlas_;
  World w;
  SceneObject* canvas = nullptr;
  platform::render::UiBatch batch;
};
platform::render::UiAtlas* UiBatchTest::atlas_ = nullptr;

TEST_F(UiBatchTest, ButtonsDarkenWhilePressedAndGreyWhenDisabled) {
  auto& o = Box("Play", 0, 0, 300, 100);
  o.Add<Image>(Name("button"), Color::Rgb(0xFF9F1C));
  auto& button = o.Add<Button>();
  // Rebuilds the batch on each call, so the colour reflects the button's state at that moment. The
  // first vertex stands for the whole button.
  auto colourOf = [&] {
    batch.Build(w);
    const platform::render::UiVertex& v = batch.vertices().at(0);
    return Color{v.r / 255.0f, v.g / 255.0f, v.b / 255.0f, v.a / 255.0f};
  };
  const Color normal = colourOf();
  w.input().FeedPointerDown({360, 640});
  // The fed pointer event reaches the button during a step, so both the press and the release need
  // one before the state is read.
  w.Step(1.0 / 60);
  ASSERT_TRUE(button.pressed());
  const Color pressed = colourOf();
  EXPECT_LT(pressed.r, normal.r * 0.9f);
  EXPECT_LT(pressed.g, normal.g * 0.9f);
  w.input().FeedPointerUp({360, 640});
  w.Step(1.0 / 60);
  button.interactable = false;
  const Color disabled = colourOf();
  // Greyness is measured as the gap between the strongest and weakest channel. For 0xFF9F1C that
  // gap is (255 - 28) / 255, about 0.89, so the disabled colour must stay under about 0.45.
  EXPECT_LT(std::max({disabled.r, disabled.g, disabled.b}) - std::min({disabled.r, disabled.g, disabled.b}),
            0.5f * (normal.r - normal.b)) << "greyed";
}

TEST_F(UiBatchTest, FillAmountCutsPicturesAndShrinksRoundedBars) {
  auto& icon = Box("Icon", 0, 0, 200, 200);
  auto& image = icon.Add<Image>(Name("coin"));
  image.SetFillAmount(0.5f);
  batch.Build(w);
  auto [lo, hi] = XRange();
  // Half of the 200 px width is left. The picture is cut rather than split, so it is still one
  // quad of two triangles, six vertices.
  EXPECT_NEAR(hi - lo, 100, 0.5);
  EXPECT_NEAR(batch.vertices().size(), 6u, 0);

  image.picture = "bar";  // nine-sliced: keeps its ends, half as long
  batch.Build(w);
  std::tie(lo, hi) = XRange();
  EXPECT_NEAR(hi - lo, 100, 0.5);
  // Nine slices of six vertices each make 54, so the shortened bar still has all its corners and
  // edges.
  EXPECT_EQ(batch.vertices().size(), 54u);

  // An empty bar must give no vertices at all; its end caps would otherwise still show at zero.
  image.SetFillAmount(0);
  batch.Build(w);
  EXPECT_TRUE(batch.vertices().empty());

  image.picture = "coin";
  image.fillMethod = FillMethod::Radial360;
  image.fillOrigin = FillOrigin::Top;
  image.SetFillAmount(0.25f);
  batch.Build(w);
  ASSERT_FALSE(batch.vertices().empty());
  std::tie(lo, hi) = XRange();
  // The box is centred on x = 360, so a wedge that covers only the upper right quarter has its
  // leftmost vertex on that centre line. A counter-clockwise sweep would reach to the left of it.
  EXPECT_NEAR(lo, 360, 0.5) << "a quarter from the top, clockwise: the upper right";
}

TEST_F(UiBatchTest, LongTextWrapsInsideItsRectAndShrinksWhenItMust) {
  ASSERT_TRUE(atlas_->ok());
  const ScreenRect rect{100, 100, 300, 400};
  const float size = batch.AddText("We use your device's data to show ads that fit you", rect, 36, {}, {}, false);
  EXPECT_FLOAT_EQ(size, 36) << "fits once wrapped";
  float top = -1e9f, bottom = 1e9f;
  for (const platform::render::UiVertex& v : batch.vertices()) {
    // Two pixels of slack let a glyph's quad stick out a little past the rect without failing the
    // test.
    EXPECT_GE(v.x, rect.x - 2);
    EXPECT_LE(v.x, rect.x + rect.w + 2);
    top = std::max(top, v.y), bottom = std::min(bottom, v.y);
  }
  EXPECT_GT(top - bottom, 2 * 36) << "more than two lines";
  batch.Clear();
  const float shrunk = batch.AddText("Supercalifragilistic", ScreenRect{0, 0, 120, 40}, 36, {}, {}, true);
  EXPECT_LT(shrunk, 36);
  // The accepted range runs from half the asked size, 18 of 36, to just under the full size.
  EXPECT_GE(shrunk, 18);
}

// The player's larger text sizes: a text grows where its rect has room, and where it has none it
// comes back to its own size, never below it.
TEST_F(UiBatchTest, ALargerTextSizeGrowsWhereThereIsRoomAndNeverDrawsSmaller) {
  ASSERT_TRUE(atlas_->ok());
  struct Case {
    const char* text;
    ScreenRect rect;
    float ownPx, scale;
    float atLeast, atMost;  // the size drawn, px
  };
  // The asked size is ownPx times scale. "Play" has room for 36 * 1.5 = 54 and must get exactly
  // that, while "Effects" asks for 36 * 1.25 = 45 in a rect 40 px high and must end between 36 and
  // 40.
  const Case cases[] = {
      {"Play", {0, 0, 400, 100}, 36, 1.5f, 54, 54},                     // room: the full 1.5x
      {"Reduced motion", {0, 0, 300, 44}, 36, 1.5f, 36, 44},           // one line's height: back to about its own
      {"Effects", {0, 0, 140, 40}, 36, 1.25f, 36, 40},                  // a snug rect
      {"Supercalifragilistic", {0, 0, 120, 40}, 36, 1.5f, 18, 36},       // too long even at its own size
  };
  for (const Case& c : cases) {
    batch.Clear();
    // The enlarged size goes in as the asked size and ownPx as the last argument, the size the
    // text may come back to. The zero and the clear colour between them mean no outline.
    const float drawn = batch.AddText(c.text, c.rect, c.ownPx * c.scale, {}, {}, false, 0, {0, 0, 0, 0}, c.ownPx);
    EXPECT_GE(drawn, c.atLeast) << c.text;
    EXPECT_LE(drawn, c.atMost + 0.01f) << c.text;
    batch.Clear();
    // The same text at its own size is the baseline. It matters most for the long word, whose
    // lower bound of 18 alone would let the enlarged text end up smaller than the normal one.
    const float normal = batch.AddText(c.text, c.rect, c.ownPx, {}, {}, false);
    EXPECT_GE(drawn, normal - 0.01f) << c.text << ": never smaller than at the normal size";
  }
}

TEST_F(UiBatchTest, UnknownPictureIsAPlainRectReportedOnce) {
  auto& o = Box("Mystery", 0, 0, 100, 100);
  o.Add<Image>(Name("no_such_picture"));
  LogCapture log;
  batch.Build(w);
  batch.Build(w);
  // The second Build meets the same unknown name and must stay silent, otherwise the log would
  // gain a line every frame.
  EXPECT_EQ(log.Count("no_such_picture"), 1);
  EXPECT_EQ(batch.vertices().size(), 6u);
}

// The reference aspect is 9:16. At 1920x1080 the full height is kept, the width becomes 1080 * 9 /
// 16 = 607.5, rounded to 608, and the left bar is (1920 - 608) / 2 = 656. Taller drawables are
// used whole.
TEST(ViewportTest, LetterboxesWideDrawablesToThePortraitReference) {
  struct Case {
    int w, h;
    platform::render::Viewport expect;
  } cases[] = {
      {450, 800, {0, 0, 450, 800}},     // the reference aspect: whole
      {390, 844, {0, 0, 390, 844}},     // a taller phone: whole
      {1920, 1080, {656, 0, 608, 1080}},  // landscape desktop: bars left and right
      {0, 0, {0, 0, 1, 1}},             // a minimised window never divides by zero
  };
  for (const Case& c : cases) {
    const platform::render::Viewport v = platform::render::FitViewport(c.w, c.h);
    EXPECT_EQ(v.x, c.expect.x) << c.w << "x" << c.h;
    EXPECT_EQ(v.y, c.expect.y);
    EXPECT_EQ(v.width, c.expect.width);
    EXPECT_EQ(v.height, c.expect.height);
  }
}

TEST_F(UiBatchTest, AnOutlineIsDrawnUnderEveryGlyphAndWidensTheBounds) {
  const ScreenRect r{0, 0, 400, 80};
  batch.AddText("Best 12", r, 40, Alignment{}, Color{1, 1, 1, 1}, true);
  const size_t plain = batch.vertices().size();
  const ScreenRect plainBounds = batch.lastTextBounds();
  batch.Clear();
  batch.AddText("Best 12", r, 40, Alignment{}, Color{1, 1, 1, 1}, true, 3, Color::Rgb(0x0B1324));
  // The outline adds a second copy of the text's vertices. The copy underneath starts at the front
  // of the list and the fill at index `plain`, since later vertices are drawn over earlier ones.
  ASSERT_EQ(batch.vertices().size(), 2 * plain);
  const platform::render::UiVertex& under = batch.vertices().front();
  const platform::render::UiVertex& over = batch.vertices()[plain];
  EXPECT_EQ(under.r, 0x0B);
  EXPECT_EQ(over.r, 255) << "the fill comes last, on top";
  EXPECT_LT(under.edge, over.edge) << "the outline cuts the distance field further out";
  // A 3 px outline sticks out on the left and on the right, hence 6 px more width.
  EXPECT_NEAR(batch.lastTextBounds().w, plainBounds.w + 6, 0.01);
}

}  // namespace
#endif
