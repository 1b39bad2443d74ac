// The other ways to steer a player can choose: tap zones, instant swipes and the swipe sensitivity.
#include <gtest/gtest.h>

#include "game/options/OptionKeys.h"
#include "game/player/RunnerTestRig.h"
#include "game/player/SwipeControl.h"
#include "game/player/TapZoneControl.h"
#include "game/scenes/SteeringSetup.h"

using namespace eng;

namespace {

// The runner rig with the play scene's other recognisers, and the options in `prefs`.
struct SteeringRig {
  explicit SteeringRig(std::initializer_list<std::pair<const char*, int>> options) {
    // The options go into the preferences before the rig exists, so its components find them from
    // their first frame on.
    for (const auto& [key, v] : options) prefs.SetInt(key, v);
    t = std::make_unique<RunnerTestRig>(&prefs);
    // The steering parts are added to a world that is already running, and they need the camera
    // the rig has built.
    World::BuildScope scope(t->world);
    BuildSteering(t->world, t->rig.camera);
  }
  // Declared before the rig so that it is destroyed after it: the rig's world is given a pointer
  // to these preferences.
  eng::Prefs prefs;
  std::unique_ptr<RunnerTestRig> t;
};

}  // namespace

TEST(TapZoneTest, EachZoneOfTheScreenIsAMove) {
  // On a 720 by 1280 screen the columns split at x 240 and 480, and the middle one at y 640,
  // counted from the bottom. The side columns ignore height. A tap at exactly 640 belongs to the
  // lower half and rolls.
  const struct {
    Vec2 at;
    SwipeDirection move;
  } cases[] = {
      {{10, 640}, SwipeDirection::Left},   {{239, 1200}, SwipeDirection::Left}, {{481, 100}, SwipeDirection::Right},
      {{360, 641}, SwipeDirection::Up},    {{360, 1270}, SwipeDirection::Up},   {{360, 640}, SwipeDirection::Down},
      {{250, 10}, SwipeDirection::Down},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TapZoneControl::ZoneOf(c.at, 720, 1280), c.move) << c.at.x << "," << c.at.y;
}

TEST(TapZoneTest, TapsSteerAndTwoFingersSpendACharge) {
  SteeringRig s({{option_keys::kTapZones, 1}});
  RunnerTestRig& t = *s.t;
  // A charge is on hand, so the two single taps below could spend it if they were taken for a
  // double tap.
  t.stats().SetVantrelPurchase(1);
  t.Stroke({100, 600}, {100, 600}, 3);
  EXPECT_EQ(t.runner().currentLane, 0) << "the left third";
  t.Stroke({650, 600}, {650, 600}, 3);
  EXPECT_EQ(t.runner().currentLane, 1) << "the right third; two taps are not a double tap";
  EXPECT_FALSE(t.powers().isVantrelRunPower);
  t.Stroke({360, 1000}, {360, 1000}, 3);
  t.Step(6);
  EXPECT_GT(t.Pos().y, 0.5f) << "the upper middle jumps";
  // Lets the jump end, so the roll starts from the ground.
  t.Seconds(2);
  t.Stroke({360, 200}, {360, 200}, 3);
  EXPECT_TRUE(t.runner().isRolling) << "the lower middle rolls";

  t.world.input().FeedPointerDown({300, 600}, 0);
  t.Step();
  // The second finger lands one frame after the first, so the gesture does not depend on both
  // arriving together.
  t.world.input().FeedPointerDown({420, 600}, 1);
  t.Step();
  t.world.input().FeedPointerUp({420, 600}, 1);
  t.world.input().FeedPointerUp({300, 600}, 0);
  t.Step();
  EXPECT_TRUE(t.powers().isVantrelRunPower) << "two fingers";
  EXPECT_EQ(t.runner().currentLane, 1) << "and the first finger's tap moved nothing";
}

TEST(TapZoneTest, WithoutTheOptionATapIsOnlyATap) {
  SteeringRig s({});
  s.t->Stroke({100, 600}, {100, 600}, 3);
  // Lane 1 is the starting lane. The same stroke moves her to lane 0 when tap zones are on.
  EXPECT_EQ(s.t->runner().currentLane, 1);
}

TEST(TapZoneTest, TheZonesAreShownOnceForTheirSeconds) {
  SteeringRig s({{option_keys::kTapZones, 1}});
  SceneObject* overlay = s.t->Object(s.t->rig.camera).Get<TapZoneControl>()->overlay.get();
  ASSERT_NE(overlay, nullptr);
  s.t->Step(2);
  EXPECT_TRUE(overlay->activeSelf());
  // The showing is recorded in the preferences while the overlay is still up, not when it closes.
  EXPECT_EQ(s.prefs.GetInt(option_keys::kTapZonesShown, 0), 1);
  // Half a second of margin beyond the display time.
  s.t->Seconds(TapZoneControl::kOverlaySeconds + 0.5);
  EXPECT_FALSE(overlay->activeSelf());
}

TEST(InstantSwipeTest, TheStrokeActsWhileTheFingerMovesAndOnceOnly) {
  SteeringRig s({{option_keys::kInstantSwipes, 1}});
  RunnerTestRig& t = *s.t;
  t.world.input().FeedPointerDown({400, 600});
  t.Step();
  t.world.input().FeedPointerMove({370, 600});  // 30 px: past 2 % of 720
  t.Step();
  // The finger is still down here, so the move came from the travel alone: 2 % of 720 is 14.4
  // pixels, and 30 is past it.
  EXPECT_EQ(t.runner().currentLane, 0) << "before the release";
  t.world.input().FeedPointerMove({200, 600});
  t.Step();
  t.world.input().FeedPointerUp({200, 600});
  t.Step();
  EXPECT_EQ(t.runner().currentLane, 0) << "the release does not move her again";
}

TEST(SwipeSensitivityTest, TheShortestSwipeFollowsTheSensitivity) {
  const struct {
    int sensitivity;
    float travel;  // pixels
    bool swipes;
  } cases[] = {{0, 39, false}, {0, 40, true}, {1, 19, false}, {1, 20, true}, {2, 9, false}, {2, 10, true}};
  // Each pair of cases sits one pixel apart around the shortest swipe: 40 pixels at sensitivity 0,
  // 20 at 1 and 10 at 2. The strokes go left, so a swipe ends in lane 0 and anything shorter
  // leaves her in lane 1. A new rig per case keeps lane and options from carrying over.
  for (const auto& c : cases) {
    SteeringRig s({{option_keys::kSwipeSensitivity, c.sensitivity}});
    s.t->Stroke({400, 600}, {400 - c.travel, 600});
    EXPECT_EQ(s.t->runner().currentLane, c.swipes ? 0 : 1) << c.sensitivity << " " << c.travel;
  }
}
