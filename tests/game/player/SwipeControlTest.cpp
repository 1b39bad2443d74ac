// The gesture recogniser as a player meets it: strokes become lane changes, jumps and rolls; two
// counted taps spend a Vantrel charge.
#include <gtest/gtest.h>

#include <cmath>

#include "game/player/RunnerTestRig.h"
#include "game/player/SwipeControl.h"

using namespace eng;

namespace {
// A stroke of `length` pixels at `degrees` from the leftward direction, upward or downward.
Vec2 StrokeEnd(Vec2 from, double degrees, bool upward, double length = 100) {
  const double r = degrees * 3.14159265358979323846 / 180;
  return {static_cast<float>(from.x - std::cos(r) * length),
          static_cast<float>(from.y + (upward ? 1 : -1) * std::sin(r) * length)};
}
}  // namespace

TEST(SwipeControlSectors, AngleFromTheLeftDirectionPicksTheDirection) {
  struct Case {
    double degrees;
    bool upward;
    bool found;
    SwipeDirection dir;
  };
  const Case cases[] = {
      {0, true, true, SwipeDirection::Left},      {44, true, true, SwipeDirection::Left},
      {45, true, true, SwipeDirection::Up},       {134, true, true, SwipeDirection::Up},
      {135, true, true, SwipeDirection::Right},   {180, true, true, SwipeDirection::Right},
      {44, false, true, SwipeDirection::Left},    {45, false, false, SwipeDirection::Left},
      {50, false, false, SwipeDirection::Left},   {67.4, false, false, SwipeDirection::Left},
      {67.6, false, true, SwipeDirection::Down},  {70, false, true, SwipeDirection::Down},
      {134, false, true, SwipeDirection::Down},   {135, false, true, SwipeDirection::Right},
  };
  const Vec2 start{360, 640};
  for (const Case& c : cases) {
    SwipeDirection dir = SwipeDirection::Left;
    float angle = 0;
    bool found = SwipeControl::DirectionOf(start, StrokeEnd(start, c.degrees, c.upward), dir, angle);
    EXPECT_EQ(found, c.found) << c.degrees << (c.upward ? " up" : " down");
    if (found && c.found) {
      EXPECT_EQ(dir, c.dir) << c.degrees << (c.upward ? " up" : " down");
    }
  }
  // Perfectly horizontal strokes read the lower table.
  SwipeDirection dir;
  float angle;
  ASSERT_TRUE(SwipeControl::DirectionOf(start, {260, 640}, dir, angle));
  EXPECT_EQ(dir, SwipeDirection::Left);
  ASSERT_TRUE(SwipeControl::DirectionOf(start, {460, 640}, dir, angle));
  EXPECT_EQ(dir, SwipeDirection::Right);
}

TEST(SwipeControlTest, NineteenPixelsIsATapTwentyASwipe) {
  RunnerTestRig t;
  t.Stroke({300, 600}, {319, 600});
  EXPECT_EQ(t.runner().currentLane, 1);
  EXPECT_FALSE(t.log.Contains("Right"));
  t.Stroke({300, 600}, {320, 600});
  EXPECT_EQ(t.runner().currentLane, 2);
  EXPECT_EQ(t.log.Count("Right"), 1) << "the direction's name is logged";
}

TEST(SwipeControlTest, StrokesDriveTheRunnerAndTheDeadSectorLogsAnError) {
  RunnerTestRig t;
  t.SwipeLeft();
  EXPECT_EQ(t.runner().currentLane, 0);
  t.SwipeUp();
  EXPECT_TRUE(t.runner().hasJumpedFromGround);
  t.Seconds(1);
  t.SwipeDown();
  EXPECT_TRUE(t.runner().isRolling);
  const Vec2 from{360, 640};
  t.Stroke(from, StrokeEnd(from, 50, false));
  EXPECT_EQ(t.log.CountLevel(LogLevel::Error), 1);
  EXPECT_EQ(t.runner().currentLane, 0);
}

TEST(SwipeControlTest, TwoCountedTapsSpendAChargeHoweverFarApart) {
  RunnerTestRig t;
  t.stats().SetVantrelPurchase(2);
  auto* swipe = t.Object(t.rig.camera).Get<SwipeControl>();
  t.Tap(1);  // one frame, 1/60 s: too short to count
  EXPECT_EQ(swipe->TapCount, 0);
  t.Tap();
  EXPECT_EQ(swipe->TapCount, 1);
  t.Seconds(5);
  t.Tap();
  EXPECT_TRUE(t.powers().isVantrelRunPower);
  EXPECT_EQ(t.stats().VantrelPurchase(), 1);
  EXPECT_EQ(swipe->TapCount, 0);
  // While the run is on the count keeps growing, and nothing else is spent.
  t.Tap();
  t.Tap();
  EXPECT_EQ(swipe->TapCount, 2);
  EXPECT_EQ(t.stats().VantrelPurchase(), 1);
}

TEST(SwipeControlTest, ATapThenASwipeIsADoubleTapAndASwipe) {
  RunnerTestRig t;
  t.stats().SetVantrelPurchase(1);
  t.Tap();
  t.SwipeRight();
  EXPECT_TRUE(t.powers().isVantrelRunPower);
  EXPECT_EQ(t.runner().currentLane, 2);
  // A swipe between two taps resets the count.
  auto* swipe = t.Object(t.rig.camera).Get<SwipeControl>();
  t.Tap();
  EXPECT_EQ(swipe->TapCount, 1);
  t.SwipeLeft();
  EXPECT_EQ(swipe->TapCount, 0);
}

TEST(SwipeControlTest, IgnoredOffTheRunScreenAndOutsidePlaying) {
  RunnerTestRig t;
  t.gm().currentState = ScreenState::PAUSEMENU;
  t.SwipeLeft();
  EXPECT_EQ(t.runner().currentLane, 1);
  t.gm().currentState = ScreenState::HUDController;
  MyGame::gameState = MyGame::GameState::Start;
  t.SwipeLeft();
  EXPECT_EQ(t.runner().currentLane, 1);
  MyGame::gameState = MyGame::GameState::Playing;
  t.SwipeLeft();
  EXPECT_EQ(t.runner().currentLane, 0);
}
