// The settings' volume bars taken and moved by a finger or the mouse, beside their − and +.
#include "game/menus/DragBar.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/MainMenuScreen.h"
#include "game/menus/MenuManager.h"
#include "game/options/OptionKeys.h"
#include "game/scenes/UiKit.h"
#include "support/GameWorld.h"

using namespace eng;

namespace {

TEST(DragBarTest, AnyPointAlongTheBarIsTheNearestStep) {
  const ScreenRect bar{100, 50, 200, 10};
  const struct {
    float x;
    int level;
  } cases[] = {{100, 0}, {40, 0}, {300, 10}, {900, 10}, {200, 5}, {189, 4}, {191, 5}, {109, 0}, {111, 1}};
  for (const auto& c : cases) EXPECT_EQ(DragBar::LevelAt(c.x, bar, 10), c.level) << c.x;
  EXPECT_EQ(DragBar::LevelAt(150, ScreenRect{100, 50, 0, 10}, 10), 0) << "a bar with no width";
}

class DragBarInSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g.OpenSettings());
    SceneObject* screen = &MenuManager::Instance()->LiveMenu(ScreenState::Settings)->object();
    SceneObject* row = g.Below(*screen, "RowMusic");
    ASSERT_NE(row, nullptr);
    bar = RectTransform::Place(*g.Below(*row, "Bar")).Rect();
    touch = RectTransform::Place(*g.Below(*row, "BarTouch")).Rect();
    value = g.Below(*row, "Value")->Get<Text>();
    plus = RectTransform::Place(*g.Below(*row, "MusicMore")).Rect();
  }
  Vec2 Along(float t) const { return {bar.x + t * bar.w, bar.y + bar.h / 2}; }
  void Frame() { g.Seconds(1.0 / 60); }
  float Music() { return g.prefs().GetFloat(option_keys::kMusicVolume, 1); }

  testsupport::GameWorld g;
  ScreenRect bar, touch, plus;
  Text* value = nullptr;
};

TEST_F(DragBarInSettingsTest, TheLevelFollowsTheFingerFromThePressToTheRelease) {
  Input& in = g.world().input();
  // Taken above the thin bar, on the row's name: a thumb's size.
  in.FeedPointerDown({touch.x + 10, touch.y + touch.h - 10});
  Frame();
  in.FeedPointerMove(Along(0.3f));
  Frame();
  EXPECT_FLOAT_EQ(Music(), 0.3f) << "saved while it moves";
  EXPECT_EQ(value->text(), "30%");
  in.FeedPointerMove({Along(1).x + 200, touch.y - 300});  // off the row and past the end: it stays taken
  Frame();
  EXPECT_FLOAT_EQ(Music(), 1.0f);
  in.FeedPointerMove(Along(0.5f));
  Frame();
  in.FeedPointerUp(Along(0.5f));
  Frame();
  EXPECT_FLOAT_EQ(Music(), 0.5f);
  EXPECT_EQ(value->text(), "50%");
  // Let go, a move over the bar changes nothing.
  in.FeedPointerMove(Along(0.9f));
  Frame();
  EXPECT_FLOAT_EQ(Music(), 0.5f);
  // A tap on the bar sets it where it lands.
  in.FeedPointerDown(Along(0.2f));
  in.FeedPointerUp(Along(0.2f));
  Frame();
  EXPECT_FLOAT_EQ(Music(), 0.2f);
}

TEST_F(DragBarInSettingsTest, APressThatBeganElsewhereDoesNotTakeTheBar) {
  Input& in = g.world().input();
  const float before = Music();
  in.FeedPointerDown({plus.x + plus.w / 2, plus.y + plus.h / 2});  // the + control
  Frame();
  in.FeedPointerMove(Along(0.1f));
  Frame();
  in.FeedPointerUp(Along(0.1f));
  Frame();
  EXPECT_FLOAT_EQ(Music(), before) << "the + was let go of elsewhere: no step, and no drag";
  // A notice drawn over the bar takes the press instead.
  SceneObject& screen = MenuManager::Instance()->LiveMenu(ScreenState::Settings)->object();
  ui::Panel(g.world(), "Notice", screen.id(), ui::palette::kPanel).Get<RectTransform>()->Stretch();
  in.FeedPointerDown(Along(0.1f));
  in.FeedPointerUp(Along(0.1f));
  Frame();
  EXPECT_FLOAT_EQ(Music(), before) << "under the notice";
}

}  // namespace
