// Runner movement on flat ground, in the air, on ramps and roofs, and in a slam.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/RampCollider.h"
#include "game/content/MeshCatalog.h"
#include "game/player/RunnerTestRig.h"
#include "game/settings/GameSettings.h"

using namespace eng;

// Drives the runner through direct calls to its swipe handlers and checks where she ends up after
// a fixed number of 1/60 s frames. Each test builds its own RunnerTestRig, which has already
// stepped twice, so the runner stands on the ground in the Playing state before the first check. A
// handler call sets up the move, Step or Seconds carries it out, and position, mover, animator and
// sound are then read back. The game state and Settings() are shared by the whole process: the rig
// resets the state when it is destroyed, and the test that edits the settings restores them
// itself.
TEST(PlayerScriptTest, RunsForwardAtTheRunSpeedOnTheGround) {
  RunnerTestRig t;
  const double z0 = t.Pos().z;
  t.Seconds(1);
  // The tolerance is a little over one frame of travel: 32 / 60 is about 0.53 units.
  EXPECT_NEAR(t.Pos().z - z0, 32, 0.6);
  EXPECT_DOUBLE_EQ(t.Pos().y, 0);
  EXPECT_TRUE(t.mover().isGrounded());
  EXPECT_TRUE(t.sound().otherLoop->isPlaying()) << "footsteps while running";
}

// A studio tunes the runner's movement in the settings: a slower start, a softer jump and a quicker
// lane change.
TEST(PlayerScriptTest, TheRunnersMovementComesFromTheSettings) {
  // Locals are destroyed in reverse order, so the old settings come back after the rig is gone,
  // and also when a test body ends early.
  struct Restore {
    GameSettings saved = Settings();
    ~Restore() { Settings() = saved; }
  } restore;
  Settings().startSpeed = 20;
  Settings().runnerGravity = 60;
  Settings().jumpSpeed = 20;
  Settings().laneChangeSpeed = 70;
  RunnerTestRig t;
  const double z0 = t.Pos().z;
  t.Seconds(1);
  EXPECT_NEAR(t.Pos().z - z0, 20, 0.6);
  t.runner().RightSwiped();
  t.Step(7);  // 7 units at 70 units/s take 0.1 s
  // An exact 7 needs the move to stop on the lane: seven frames at 70 / 60 units would otherwise
  // give about 8.17.
  EXPECT_DOUBLE_EQ(t.Pos().x, 7);
  t.runner().UpSwiped();
  double peak = 0;
  // One second covers the whole flight, which lasts about 2 * 20 / 60 = 0.67 s with these
  // settings.
  for (int i = 0; i < 60; ++i) {
    t.Step();
    peak = std::max(peak, t.Pos().y);
  }
  // A little under the continuous v^2 / 2g = 3.33, as with the default jump.
  EXPECT_GT(peak, 2.6);
  EXPECT_LT(peak, 3.34);
}

TEST(PlayerScriptTest, LaneEdgesChangeNothingAndPlayNoSound) {
  RunnerTestRig t;
  t.runner().LeftSwiped();
  EXPECT_EQ(t.runner().currentLane, 0);
  EXPECT_EQ(t.runner().previousLane, 1);
  t.Seconds(1);
  // Silences whatever the first swipe started, so the count below belongs to the swipe at the
  // edge.
  t.sound().oneshot->Stop();
  t.runner().LeftSwiped();
  EXPECT_EQ(t.runner().currentLane, 0);
  EXPECT_EQ(t.runner().previousLane, 1);
  EXPECT_EQ(t.sound().oneshot->activeOneShots(), 0);
  t.runner().RightSwiped();
  t.runner().RightSwiped();
  // Lane 2 is reached by the second swipe, so this third one meets the edge. previousLane staying
  // 1 shows that a refused swipe does not overwrite it.
  t.runner().RightSwiped();
  EXPECT_EQ(t.runner().currentLane, 2);
  EXPECT_EQ(t.runner().previousLane, 1);
}

TEST(PlayerScriptTest, ALaneChangeTakesTheSameTimeAtAnySpeed) {
  for (float speed : {32.0f, 52.0f}) {
    RunnerTestRig t;
    t.runner().speed = speed;
    t.runner().RightSwiped();
    t.Step(13);  // 0.217 s: 7 units at 30 units/s take 0.233 s
    EXPECT_LT(t.Pos().x, 7) << speed;
    // Fifteen frames at 0.5 units would be 7.5, so landing on exactly 7 also shows that the step
    // is cut off at the lane.
    t.Step(2);
    EXPECT_DOUBLE_EQ(t.Pos().x, 7) << speed;
  }
}

// At 60 frames a second the take-off frame's gravity step and the per-frame integration give a
// little less than the continuous 6.67 units and 0.67 s.
TEST(PlayerScriptTest, AJumpRisesAboutSixUnitsAndLastsAboutTwoThirdsOfASecond) {
  RunnerTestRig t;
  t.runner().UpSwiped();
  EXPECT_TRUE(t.animator().IsPlaying(meshes::kJumpClip));
  double peak = 0;
  int airborne = 0;
  for (int i = 0; i < 60; ++i) {
    t.Step();
    peak = std::max(peak, t.Pos().y);
    if (t.Pos().y > 0) ++airborne;
    // Frame 5 is well inside the flight. A second take-off here would lift the peak past the 6.7
    // limit below.
    if (i == 5) t.runner().UpSwiped();  // ignored in the air
  }
  EXPECT_GT(peak, 5.5);
  EXPECT_LT(peak, 6.7);
  // The margin accepts 35 to 40 airborne frames out of the 60.
  EXPECT_NEAR(airborne / 60.0, 0.62, 0.05);
  EXPECT_EQ(t.log.Count("Has Touched Ground"), 1);
  EXPECT_TRUE(t.animator().IsPlaying(meshes::kRunClip)) << "a normal landing replays the run clip";
  EXPECT_FALSE(t.runner().hasJumpedFromGround);
}

TEST(PlayerScriptTest, ASlamLandsAtOnceWithoutTheRunClipAndRestoresGravity) {
  RunnerTestRig t;
  t.runner().UpSwiped();
  t.Seconds(0.3);
  // The slam needs height to fall from, otherwise the landing check below would prove nothing.
  ASSERT_GT(t.Pos().y, 5);
  t.runner().DownSwiped();
  EXPECT_EQ(t.runner().gravity, 1000);
  EXPECT_TRUE(t.runner().isRolling);
  // From about 6.6 units, gravity 1000 needs roughly 0.12 s, which fits in these 8 frames (0.133
  // s). Normal gravity of 120 would need about 0.33 s.
  t.Step(8);
  EXPECT_DOUBLE_EQ(t.Pos().y, 0);
  EXPECT_EQ(t.runner().gravity, 120);
  EXPECT_TRUE(t.animator().IsPlaying(meshes::kRollClip)) << "the roll's own scheduled call brings the run clip";
  t.Seconds(0.45);
  EXPECT_FALSE(t.runner().isRolling);
  EXPECT_TRUE(t.animator().IsPlaying(meshes::kRunClip));
}

TEST(PlayerScriptTest, RollingLowersTheMoverBoxUntilTheRollEnds) {
  RunnerTestRig t;
  t.runner().DownSwiped();
  t.Step();
  EXPECT_LE(t.mover().WorldBox().max.y, 2.0 + 1e-9);
  EXPECT_TRUE(t.runner().isSliding);
  // By now 16 frames (0.27 s) have passed since the swipe: the slide is over while the roll still
  // runs.
  t.Seconds(0.25);
  EXPECT_FALSE(t.runner().isSliding);
  EXPECT_TRUE(t.runner().isRolling);
  t.Seconds(0.35);
  EXPECT_FALSE(t.runner().isRolling);
  // The full box height is read one frame after the roll has ended.
  t.Step();
  EXPECT_DOUBLE_EQ(t.mover().WorldBox().max.y, 4.0);
}

TEST(PlayerScriptTest, OutsidePlayingNothingMovesButSwipesStillSteerUntilGameOver) {
  RunnerTestRig t;
  MyGame::gameState = MyGame::GameState::Start;
  const Vec3 before = t.Pos();
  t.Seconds(0.5);
  EXPECT_EQ(t.Pos(), before);
  EXPECT_FALSE(t.sound().otherLoop->isPlaying());
  // The Start state stops movement but still accepts a lane swipe, whereas GameOver below refuses
  // all three gestures.
  t.runner().RightSwiped();
  EXPECT_EQ(t.runner().currentLane, 2);
  MyGame::gameState = MyGame::GameState::GameOver;
  t.runner().LeftSwiped();
  t.runner().UpSwiped();
  t.runner().DownSwiped();
  EXPECT_EQ(t.runner().currentLane, 2);
  EXPECT_FALSE(t.runner().isRolling);
}

TEST(PlayerScriptTest, RunsUpARampOntoARoofAndDropsOffItsEnd) {
  RunnerTestRig t;
  // A slanted train ahead in the middle lane: a 15-unit ramp up to a 6.5-high roof, 45 long.
  auto& train = t.world.Create("SlantedTrain");
  train.SetPosition({0, 0, 20});
  auto& ramp = train.Add<RampCollider>();
  ramp.size = {5.5, 6.5, 15};
  ramp.center = {0, 3.25, 7.5};
  // Centred at z 50 and 30 long, the roof spans z 35 to 65 and joins the ramp, which spans 20 to
  // 35. Its top is 3.25 + 3.25 = 6.5, the ramp's height.
  t.Solid({0, 3.25, 20 + 15 + 15}, {5.5, 6.5, 30});
  double highest = 0;
  bool groundedOnRoof = false;
  // 150 frames are 2.5 s, or about 80 units at 32 units/s, enough to pass the roof's end at 65.
  for (int i = 0; i < 150; ++i) {
    t.Step();
    highest = std::max(highest, t.Pos().y);
    // The window stays 5 units inside both ends of the roof, so neither the climb nor the drop can
    // satisfy it.
    if (t.Pos().z > 40 && t.Pos().z < 60 && t.mover().isGrounded() && std::abs(t.Pos().y - 6.5) < 0.01)
      groundedOnRoof = true;
  }
  EXPECT_TRUE(groundedOnRoof);
  EXPECT_NEAR(highest, 6.5, 0.2);
  EXPECT_GT(t.Pos().z, 70);
  EXPECT_DOUBLE_EQ(t.Pos().y, 0) << "back on the ground past the end";
}

TEST(PlayerScriptTest, ALaneChangeIntoASolidSideStopsAtIt) {
  RunnerTestRig t;
  t.Solid({7, 3.25, 30}, {5.5, 6.5, 45});
  // The train spans z 7.5 to 52.5. After 0.4 s she is near z 13, beside it, so the lane change
  // meets its side and not its front.
  t.Seconds(0.4);
  t.runner().RightSwiped();
  t.Seconds(0.5);
  // The train's near side is at 7 - 2.75 = 4.25, and her half width of 1 leaves 3.25 as the
  // furthest x.
  EXPECT_LE(t.Pos().x, 7 - 2.75 - 1 + 1e-6) << "the runner's side stays out of the train";
  EXPECT_DOUBLE_EQ(t.Pos().y, 0);
}

TEST(PlayerScriptTest, TheHeightStaysBetweenGroundAndTheJetpackCeiling) {
  RunnerTestRig t;
  t.powers().EnableJetPack();
  double highest = 0;
  for (int i = 0; i < 240; ++i) {
    t.Step();
    highest = std::max(highest, t.Pos().y);
  }
  // An exact 30 after four seconds of flight means the height is held at the ceiling without
  // overshooting.
  EXPECT_DOUBLE_EQ(highest, 30);
  t.runner().UpSwiped();
  t.runner().DownSwiped();
  EXPECT_FALSE(t.runner().isRolling) << "no jumps or rolls while flying";
}
