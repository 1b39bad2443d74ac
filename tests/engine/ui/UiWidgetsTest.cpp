// Slider values and fill, text updates, image fill.
#include <cmath>
#include <limits>

#include "UiTestKit.h"

using namespace eng;
using namespace uitest;

namespace {
// Checks that widgets keep their values in range and pass them on. A slider clamps, rounds and
// normalizes its value and pushes the result into a linked image, a text reuses its buffer, and an
// image limits its own fill. The setters take effect at once; only the removal of a destroyed
// image needs a frame.
class UiSliderTest : public UiFixture {};
class UiTextTest : public UiFixture {};
}  // namespace

// The steps build on one another: range, whole-number mode and value carry over from one block to
// the next.
TEST_F(UiSliderTest, ValueIsClampedOnEverySetAndTheFillFollows) {
  SceneObject& bar = Box("LoadingBar", 0, 0, 400, 40);
  Slider& s = bar.Add<Slider>();
  Image& fill = world.Create("Fill", bar.id()).Add<Image>();
  s.SetRange(0, 100);
  s.SetValue(25);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 1) << "not linked yet";
  s.SetFillImage(&fill);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.25f) << "linked: set at once";

  // NaN compares false with both bounds, so an ordinary range test would not catch it. It is
  // expected to end as 0, the low end of this range.
  struct Case {
    float set, value, fill;
  } cases[] = {{150, 100, 1}, {-5, 0, 0}, {42.6f, 42.6f, 0.426f}, {std::numeric_limits<float>::quiet_NaN(), 0, 0}};
  for (const Case& c : cases) {
    s.SetValue(c.set);
    EXPECT_FLOAT_EQ(s.value(), c.value) << c.set;
    EXPECT_FLOAT_EQ(fill.fillAmount(), c.fill) << c.set;
  }

  s.SetValue(42.6f);
  // Switching the mode on rounds the value already held, 42.6 to 43, without waiting for the next
  // set.
  s.SetWholeNumbers(true);
  EXPECT_FLOAT_EQ(s.value(), 43);
  s.SetRange(0, 10);
  EXPECT_FLOAT_EQ(s.value(), 10) << "a narrower range clamps the value it holds";
  EXPECT_FLOAT_EQ(fill.fillAmount(), 1);
  // 0.34 of the range 0 to 10 is 3.4, which rounds to 3, so the normalized value reads back as 0.3
  // and not 0.34.
  s.SetNormalizedValue(0.34f);
  EXPECT_FLOAT_EQ(s.value(), 3);
  EXPECT_FLOAT_EQ(s.normalizedValue(), 0.3f);
  // Minimum and maximum are equal, so value minus minimum over range would be 0 / 0. The expected
  // answer is 0.
  s.SetRange(5, 5);
  EXPECT_FLOAT_EQ(s.value(), 5);
  EXPECT_FLOAT_EQ(s.normalizedValue(), 0) << "an empty range";

  // The slider must notice that its image has gone, or the SetValue below would write to a
  // destroyed component.
  world.Destroy(fill.objectId());
  world.Step(1.0 / 60);
  EXPECT_EQ(s.fillImage(), nullptr);
  s.SetValue(1);  // a fill image that is gone is simply not updated
}

TEST_F(UiTextTest, SettingTheSameOrAShorterTextKeepsItsStorage) {
  Text& t = Box("Score", 0, 0, 300, 60).Add<Text>("0000000000000000000000000");  // room for long scores
  // Kept only to compare addresses. Going from "-42" to "Coins" makes the text longer again, yet
  // it still fits the room the first string claimed.
  const char* storage = t.text().data();
  t.SetNumber(1234567);
  EXPECT_EQ(t.text(), "1234567");
  t.SetNumber(-42);
  EXPECT_EQ(t.text(), "-42");
  t.SetText("-42");
  t.SetText("Coins");
  EXPECT_EQ(t.text(), "Coins");
  EXPECT_EQ(t.text().data(), storage) << "no new storage while it fits";
}

// The image is built without a world or an object, so the limits belong to SetFillAmount itself
// and not to a slider that clamps first.
TEST(UiImageTest, FillAmountStaysWithinZeroToOne) {
  Image img("coin");
  EXPECT_EQ(img.picture, Name("coin"));
  EXPECT_FLOAT_EQ(img.fillAmount(), 1);
  const float cases[][2] = {{0.3f, 0.3f}, {-1, 0}, {2, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (auto [set, want] : cases) {
    img.SetFillAmount(set);
    EXPECT_FLOAT_EQ(img.fillAmount(), want) << set;
  }
}
