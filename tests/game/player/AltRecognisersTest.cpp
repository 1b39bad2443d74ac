// The two alternative recognisers: the swipe that fires while the finger moves and the
// double tap read from the platform's tap count.
#include <gtest/gtest.h>

#include "game/player/RunnerTestRig.h"
#include "game/player/SwipeController.h"

using namespace eng;

TEST(SwipeControllerTest, FiresPastTwoPercentOfTheWidthWhileMovingOncePerTouch) {
  RunnerTestRig t;
  t.Object(t.rig.camera).Add<SwipeController>();
  t.gm().currentState = ScreenState::PAUSEMENU;  // keeps SwipeControl out of it
  const float w = static_cast<float>(t.world.input().screenWidth());
  t.world.input().FeedPointerDown({300, 600});
  t.Step();
  t.world.input().FeedPointerMove({300 + 0.02f * w, 600});  // exactly 2 %: not more
  t.Step();
  EXPECT_EQ(t.runner().currentLane, 1);
  t.world.input().FeedPointerMove({300 + 0.03f * w, 600});
  t.Step();
  EXPECT_EQ(t.runner().currentLane, 2) << "without waiting for the release";
  t.world.input().FeedPointerMove({300 - 0.2f * w, 600});
  t.Step();
  t.world.input().FeedPointerUp({300 - 0.2f * w, 600});
  t.Step();
  EXPECT_EQ(t.runner().currentLane, 2);
}
