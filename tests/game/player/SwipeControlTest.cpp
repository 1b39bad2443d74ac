// The gesture recogniser as a player meets it: strokes become lane changes, jumps and rolls; two
// counted taps spend a Vantrel charge.
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "engine/ui/UiSystem.h"
#include "game/autopilot/QuickStart.h"
#include "game/player/RunnerTestRig.h"
#include "game/player/SwipeControl.h"
#include "game/scenes/GameContent.h"
#include "support/WorldDriver.h"

using namespace eng;

namespace {
// A stroke of `length` pixels at `degrees` from the leftward direction, upward or downward.
Vec2 StrokeEnd(Vec2 from, double degrees, bool upward, double length = 100) {
  const double r = degrees * 3.14159265358979323846 / 180;
  // Zero degrees points left, so the cosine is subtracted: from (360, 640), 0 degrees ends at
  // (260, 640), 90 upward at (360, 740) and 180 at (460, 640).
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
  // Upward strokes split at 45 and 135 degrees into left, up and right, and an angle on a border
  // belongs to the next sector. Downward strokes have a gap: from 45 to about 67.5 degrees no
  // direction is found, then comes down, and right from 135.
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
    // The direction means something just when one was found, so the cases in the gap compare the
    // result flag alone.
    if (found && c.found) {
      EXPECT_EQ(dir, c.dir) << c.degrees << (c.upward ? " up" : " down");
    }
  }
  // Perfectly horizontal strokes read the lower table.
  SwipeDirection dir;
  float angle;
  // The assertion ends the test if no direction is found, so the uninitialised dir is not
  // compared.
  ASSERT_TRUE(SwipeControl::DirectionOf(start, {260, 640}, dir, angle));
  EXPECT_EQ(dir, SwipeDirection::Left);
  ASSERT_TRUE(SwipeControl::DirectionOf(start, {460, 640}, dir, angle));
  EXPECT_EQ(dir, SwipeDirection::Right);
}

TEST(SwipeControlTest, NineteenPixelsIsATapTwentyASwipe) {
  RunnerTestRig t;
  // The length decides, not the time: both strokes are held for the same six frames, and one pixel
  // separates them.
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
  // A jump is over in about 0.62 s, so she is back on the ground before the downward stroke.
  t.Seconds(1);
  t.SwipeDown();
  EXPECT_TRUE(t.runner().isRolling);
  const Vec2 from{360, 640};
  // 50 degrees below the leftward direction falls in the gap between left and down, so the stroke
  // is reported as an error and steers nothing.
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
  // Three frames, 0.05 s, are long enough to count.
  t.Tap();
  EXPECT_EQ(swipe->TapCount, 1);
  // The count does not expire: a tap five seconds later still completes the pair.
  t.Seconds(5);
  t.Tap();
  EXPECT_TRUE(t.powers().isVantrelRunPower);
  EXPECT_EQ(t.stats().VantrelPurchase(), 1);
  // Spending the charge starts the count again from zero, so a third tap would begin a new pair.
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
  // The release of this swipe counts as the second tap and spends the charge, and the same stroke
  // still changes the lane.
  t.SwipeRight();
  EXPECT_TRUE(t.powers().isVantrelRunPower);
  EXPECT_EQ(t.runner().currentLane, 2);
  // A swipe between two taps resets the count.
  auto* swipe = t.Object(t.rig.camera).Get<SwipeControl>();
  // The one charge is spent by now, so these strokes show the count by itself: a tap raises it to
  // 1 and the swipe clears it.
  t.Tap();
  EXPECT_EQ(swipe->TapCount, 1);
  t.SwipeLeft();
  EXPECT_EQ(swipe->TapCount, 0);
}

TEST(SwipeControlTest, IgnoredOffTheRunScreenAndOutsidePlaying) {
  RunnerTestRig t;
  // The two conditions are broken one at a time, first the screen while the run is Playing, then
  // the state with the run screen current, so each is shown to block a stroke by itself.
  t.gm().currentState = ScreenState::PAUSEMENU;
  t.SwipeLeft();
  EXPECT_EQ(t.runner().currentLane, 1);
  t.gm().currentState = ScreenState::HUDController;
  MyGame::gameState = MyGame::GameState::Start;
  t.SwipeLeft();
  EXPECT_EQ(t.runner().currentLane, 1);
  MyGame::gameState = MyGame::GameState::Playing;
  // The same stroke works once both conditions hold again, so the earlier ones were ignored and
  // did not leave the recogniser stuck.
  t.SwipeLeft();
  EXPECT_EQ(t.runner().currentLane, 0);
}

TEST(SwipeControlTest, AReleasePairsOnlyWithAPressSeenWhileTheRunWasPlayed) {
  // The press lands while one of these holds; the release comes once the run is played again.
  struct Case {
    const char* what;
    // Called with true to begin the interruption and with false to end it. The lambdas below
    // capture nothing, which lets them convert to a plain function pointer.
    void (*during)(RunnerTestRig&, bool on);
  };
  const Case cases[] = {
      {"the recogniser switched off",
       [](RunnerTestRig& t, bool on) { t.Object(t.rig.camera).Get<SwipeControl>()->SetEnabled(!on); }},
      {"another screen in front",
       [](RunnerTestRig& t, bool on) { t.gm().currentState = on ? ScreenState::PAUSEMENU : ScreenState::HUDController; }},
      {"the run not being played",
       [](RunnerTestRig&, bool on) { MyGame::gameState = on ? MyGame::GameState::Pause : MyGame::GameState::Playing; }},
  };
  for (const Case& c : cases) {
    RunnerTestRig t;
    auto* swipe = t.Object(t.rig.camera).Get<SwipeControl>();
    // A press seen during play, then the interruption before its release (the pause button).
    t.world.input().FeedPointerDown({360, 1200});
    t.Step(3);
    c.during(t, true);
    // This release falls inside the interruption, so the press before it is left without a
    // partner.
    t.world.input().FeedPointerUp({360, 1200});
    t.Step();
    // A press on the interruption's own control, released once play is back (its resume button).
    t.world.input().FeedPointerDown({360, 600});
    t.Step(3);
    // Play is back before the finger lifts, so the recogniser meets a release whose press it must
    // not have counted.
    c.during(t, false);
    t.world.input().FeedPointerUp({360, 600});
    t.Step();
    // Pairing the old press at y 1200 with the release at y 600 would make a 600-pixel downward
    // stroke and start a roll.
    EXPECT_FALSE(t.runner().isRolling) << c.what;
    EXPECT_EQ(t.runner().currentLane, 1) << c.what;
    // Pairing the second press with its own release would make a stroke of no length, which would
    // count as a tap.
    EXPECT_EQ(swipe->TapCount, 0) << c.what;
    t.SwipeLeft();
    EXPECT_EQ(t.runner().currentLane, 0) << c.what << ": the next stroke is a swipe again";
  }
}

TEST(SwipeControlInPlayTest, TappingPauseThenResumeLeavesTheRunnerAsSheWas) {
  World world(WorldConfig{.seed = 3});
  // The state is global and this test has no rig or fixture to set it, so it is cleared before the
  // game starts and again at the end.
  MyGame::gameState = MyGame::GameState::None;
  // Has to be stored before the game is registered and started, so that the answer is there when
  // the scenes look for it.
  world.prefs().SetInt("ConsentValue", 2);  // answered: no consent popup over the run
  RegisterGame(world);
  autopilot::QuickStart(world);
  testsupport::StepSeconds(world, 0.5);
  ASSERT_EQ(MyGame::gameState, MyGame::GameState::Playing);
  // Finds a visible button by name and taps its centre. The list is collected anew on each call
  // because the pause screen changes which buttons are visible, and false means that no visible
  // button has that name.
  auto tapButton = [&](std::string_view name) {
    std::vector<ButtonInfo> buttons;
    world.ui().CollectVisibleButtons(buttons);
    for (const ButtonInfo& b : buttons) {
      if (b.name != name) continue;
      const Vec2 at{b.rect.x + b.rect.w / 2, b.rect.y + b.rect.h / 2};
      world.input().FeedPointerDown(at);
      // The press is held for a tenth of a second, longer than the shortest tap the recogniser
      // counts, so a tap leaking through to the run would not be dropped for being too brief.
      testsupport::StepSeconds(world, 0.1);
      world.input().FeedPointerUp(at);
      world.Step(1.0 / 60);
      return true;
    }
    return false;
  };
  ASSERT_TRUE(tapButton("PauseButton"));
  // World time stands still from here, yet the resume tap below still works, so input and buttons
  // are handled at time scale 0.
  EXPECT_EQ(world.timeScale(), 0);
  ASSERT_TRUE(tapButton("ResumeButton"));
  EXPECT_EQ(world.timeScale(), 1);
  // One more frame at normal speed gives a gesture wrongly taken from the two button taps time to
  // show in the checks below.
  world.Step(1.0 / 60);
  PlayerScript* runner = PlayerScript::instance();
  ASSERT_NE(runner, nullptr);
  EXPECT_FALSE(runner->isRolling);
  EXPECT_FALSE(runner->hasJumpedFromGround);
  EXPECT_EQ(runner->currentLane, 1);
  MyGame::gameState = MyGame::GameState::None;
}
