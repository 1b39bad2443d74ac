// The chase camera and the run clip coming back after jumps, rolls and lane changes.
#include <gtest/gtest.h>

#include "game/content/MeshCatalog.h"
#include "game/player/CameraFollowScript.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/RunnerTestRig.h"

using namespace eng;

TEST(CameraFollowScriptTest, TrailsALaneChangeAndKeepsItsDistance) {
  RunnerTestRig t;
  SceneObject& cam = t.Object(t.rig.camera);
  auto* follow = cam.Get<CameraFollowScript>();
  // The distance is negative because the camera sits behind the runner: its z is hers minus 20.
  EXPECT_FLOAT_EQ(follow->distance, -20);
  EXPECT_FLOAT_EQ(follow->height, 11);
  t.runner().RightSwiped();
  t.Seconds(0.25);
  EXPECT_DOUBLE_EQ(t.Pos().x, 7);
  // Only the sideways follow is eased. After 0.25 s she is already at x 7 and the camera is not
  // yet at 4, while along the track it keeps exactly 20 units behind.
  EXPECT_LT(cam.position().x, 4) << "the camera eases behind the runner";
  EXPECT_DOUBLE_EQ(cam.position().z, t.Pos().z - 20);
  t.Seconds(3);
  EXPECT_NEAR(cam.position().x, 7, 0.1);
}

TEST(CameraFollowScriptTest, RisesNoFasterThanFiftyAtTakeOffAndStaysStillOffTheRunScreen) {
  RunnerTestRig t;
  SceneObject& cam = t.Object(t.rig.camera);
  t.powers().EnableJetPack();
  double last = cam.position().y;
  for (int i = 0; i < 60; ++i) {
    t.Step();
    // 50 units a second is about 0.83 units in one frame; last moves on every step, so each frame
    // is held to the limit by itself.
    EXPECT_LE(cam.position().y - last, 50.0 / 60 + 1e-4);
    last = cam.position().y;
  }
  t.Seconds(1);
  // The flight's ceiling of 30 plus the camera's height of 11 above her.
  EXPECT_NEAR(cam.position().y, 11 + 30, 1e-3);
  t.gm().currentState = ScreenState::PAUSEMENU;
  const Vec3 still = cam.position();
  t.Seconds(0.5);
  EXPECT_EQ(cam.position(), still);
}

TEST(PlayerAnimationControllerTest, ARollEndsOnTimeEvenAfterTheRunEndsButTheClipStays) {
  RunnerTestRig t;
  t.runner().DownSwiped();
  t.Seconds(0.3);
  // Ends the run in mid-roll. The roll's end must still clear isRolling, but must not start the
  // run clip over whatever plays after a crash.
  MyGame::gameState = MyGame::GameState::GameOver;
  t.Seconds(0.3);
  EXPECT_FALSE(t.runner().isRolling);
  EXPECT_EQ(t.animator().current(), Name(meshes::kRollClip)) << "the run clip is not replayed";
}

TEST(PlayerAnimationControllerTest, AGroundedLaneChangeBringsTheRunClipBackAfterAFifthOfASecond) {
  RunnerTestRig t;
  t.runner().DownSwiped();
  t.Step();
  t.runner().LeftSwiped();
  // The checks at 0.15 and 0.25 s after the swipe lie on both sides of the 0.2 s call.
  t.Seconds(0.15);
  EXPECT_TRUE(t.runner().isRolling);
  t.Seconds(0.1);
  EXPECT_FALSE(t.runner().isRolling) << "the lane change's call ends the roll early";
  EXPECT_TRUE(t.animator().IsPlaying(meshes::kRunClip));
  t.runner().vantrelFBX.SetActive(true);
  PlayerAnimationController::instance()->PlayRunAnimation();
  EXPECT_FALSE(t.runner().vantrelFBX.activeSelf());
}
