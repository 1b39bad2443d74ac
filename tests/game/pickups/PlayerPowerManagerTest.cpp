// The timed powers: durations with store upgrades, restarts, the jetpack flight and the Vantrel run.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/RenderSettings.h"
#include "game/content/MeshCatalog.h"
#include "game/menus/HudController.h"
#include "game/player/RunnerTestRig.h"
#include "game/settings/GameSettings.h"

using namespace eng;

namespace {
// Seconds from the call of `enable` until `flag` reads false.
double PowerSeconds(RunnerTestRig& t, void (PlayerPowerManager::*enable)(), bool PlayerPowerManager::*flag) {
  (t.powers().*enable)();
  // Counts the steps during which the flag still read true. A power of 8.5 s gives 510 frames, and
  // the limit of 3600 frames, one minute, ends the loop if the flag never clears.
  int frames = 0;
  while (t.powers().*flag && frames < 60 * 60) {
    t.Step();
    ++frames;
  }
  return frames / 60.0;
}
}  // namespace

TEST(PlayerPowerManagerTest, EachPickupPowerLastsItsBaseAndItsStoreSeconds) {
  struct Case {
    const char* key;
    float extra;
    void (PlayerPowerManager::*enable)();
    bool PlayerPowerManager::*flag;
  };
  // Pointers to members let one loop drive all three powers. The expected times are 7, 10, 8.5 and
  // 9 s.
  const Case cases[] = {
      {"MagnetTime", 0, &PlayerPowerManager::EnableMagnet, &PlayerPowerManager::isMagnetEnabled},
      {"MagnetTime", 3, &PlayerPowerManager::EnableMagnet, &PlayerPowerManager::isMagnetEnabled},
      {"DoubleCoins", 1.5f, &PlayerPowerManager::EnableDoubleCoin, &PlayerPowerManager::isDoubleCoinsEnabled},
      {"Flying", 2, &PlayerPowerManager::EnableJetPack, &PlayerPowerManager::isJetpackEnabled},
  };
  for (const Case& c : cases) {
    RunnerTestRig t;
    // Written after the rig is built, so the expected time holds only if the power reads its store
    // seconds when it starts, not when the manager is created.
    t.world.prefs().SetFloat(c.key, c.extra);
    // The tolerance of 0.02 s is a little over one frame of 1/60 s, so the power may end one step
    // early or late but not two.
    EXPECT_NEAR(PowerSeconds(t, c.enable, c.flag), 7 + c.extra, 0.02) << c.key << " +" << c.extra;
  }
}

TEST(PlayerPowerManagerTest, ASecondMagnetRestartsTheFullDuration) {
  RunnerTestRig t;
  t.powers().EnableMagnet();
  t.Seconds(5);
  t.powers().EnableMagnet();
  // The first magnet alone would have ended at 7 s. The second starts at 5 s and so runs to 12 s;
  // the checks fall at 11.9 and 12.1 s.
  t.Seconds(6.9);
  EXPECT_TRUE(t.powers().isMagnetEnabled) << "11.9 s after the first pickup";
  t.Seconds(0.2);
  EXPECT_FALSE(t.powers().isMagnetEnabled);
}

TEST(PlayerPowerManagerTest, AFlightTakesOffFastHoldsTheCeilingAndRefusesJumpsUntilLanding) {
  RunnerTestRig t;
  t.powers().EnableJetPack();
  EXPECT_FALSE(t.runner().playerFBX.activeSelf());
  EXPECT_TRUE(t.runner().jetPackObject.activeSelf());
  EXPECT_EQ(t.Object(t.rig.camera).Get<Camera>()->farClip, 160);
  t.Step();
  EXPECT_NEAR(t.runner().moveDirection.z, 64, 1e-9) << "twice the run speed";
  EXPECT_NEAR(t.runner().moveDirection.y, 1.6 * 32, 1e-9);
  // Together with the single step above this is just past the 7 s flight, so she is still high up
  // and the descent has only begun.
  t.Seconds(7);
  EXPECT_FALSE(t.powers().isJetpackEnabled);
  EXPECT_TRUE(t.powers().isJetPackJustTurnedOff);
  EXPECT_EQ(t.runner().speedBoostDueToJetPack, 1);
  t.runner().UpSwiped();
  t.runner().DownSwiped();
  EXPECT_FALSE(t.runner().isRolling) << "refused while descending";
  t.Seconds(1.1);
  EXPECT_TRUE(t.runner().playerFBX.activeSelf()) << "the model is back 1 s after the flight";
  EXPECT_FALSE(t.runner().jetPackObject.activeSelf());
  // The descent has to be over before the check: the flag that refuses jumps and rolls is cleared
  // by the landing, not by a timer.
  t.Seconds(4);
  EXPECT_DOUBLE_EQ(t.Pos().y, 0);
  EXPECT_FALSE(t.powers().isJetPackJustTurnedOff) << "cleared at the landing";
  t.runner().UpSwiped();
  EXPECT_TRUE(t.runner().hasJumpedFromGround);
}

TEST(PlayerPowerManagerTest, ADescentEndsAtTheGroundEvenWhenTheTakeOffCountedNoJump) {
  RunnerTestRig t;
  t.powers().EnableJetPack();
  t.runner().hasJumpedFromGround = false;  // as when the take-off frame still stood on the ground
  // Runs just past the flight's 7 s. From here the landing must be noticed although
  // hasJumpedFromGround was false early in the flight.
  t.Seconds(7.1);
  ASSERT_TRUE(t.powers().isJetPackJustTurnedOff);
  t.Seconds(5);
  EXPECT_DOUBLE_EQ(t.Pos().y, 0);
  EXPECT_FALSE(t.powers().isJetPackJustTurnedOff);
  t.runner().UpSwiped();
  EXPECT_TRUE(t.runner().hasJumpedFromGround) << "jumps work again after the flight";
}

TEST(PlayerPowerManagerTest, TheFarPlaneAfterAFlightFollowsTheScore) {
  struct Case {
    int score;
    double farClip;
  };
  // The distance does not simply grow with the score. A flight itself uses 160, so only the cases
  // of 200 and 180 show that the end of the flight sets a new value.
  for (const Case& c : {Case{2000, 160}, Case{3500, 200}, Case{7000, 180}, Case{15000, 160}}) {
    RunnerTestRig t;
    t.powers().EnableJetPack();
    // Set during the flight, so the far plane has to follow the score at the flight's end and not
    // the one at take-off.
    GamePlayGUI::Instance()->score = c.score;
    t.powers().DisableJetPack();
    EXPECT_EQ(t.Object(t.rig.camera).Get<Camera>()->farClip, c.farClip) << c.score;
  }
}

TEST(PlayerPowerManagerTest, ADoubleTapSpendsAChargeOnTheVantrelRunUnlessFlying) {
  RunnerTestRig t;
  auto look = MaterialLibrary::Find(t.world)->Get("RunnerMaterial");
  // Without a charge the double tap does nothing, and the count stays at 0 instead of going below
  // it.
  t.gm().VantrelActiveOnDoubleTap();
  EXPECT_FALSE(t.powers().isVantrelRunPower);
  EXPECT_EQ(t.stats().VantrelPurchase(), 0);

  t.stats().SetVantrelPurchase(1);
  t.powers().isJetpackEnabled = true;
  t.gm().VantrelActiveOnDoubleTap();
  EXPECT_FALSE(t.powers().isVantrelRunPower);
  EXPECT_EQ(t.stats().VantrelPurchase(), 1) << "the charge is kept while flying";
  t.powers().isJetpackEnabled = false;

  t.gm().VantrelActiveOnDoubleTap();
  EXPECT_TRUE(t.powers().isVantrelRunPower);
  EXPECT_EQ(t.stats().VantrelPurchase(), 0);
  EXPECT_EQ(look->texture(), Name("runnerVantrel"));
  t.powers().EnableJetPack();
  EXPECT_TRUE(t.powers().isVantrelRunPower) << "a jetpack during the run leaves both on";
  // Long enough for the 7 s flight and the run power both to be over, so the material must be back
  // to the runner's usual texture.
  t.Seconds(10.1);
  EXPECT_FALSE(t.powers().isVantrelRunPower);
  EXPECT_EQ(look->texture(), Name("runner0"));
}

TEST(PlayerPowerManagerTest, TheVantrelRunAbsorbsOneCrashAndTheNextOneEndsTheRun) {
  RunnerTestRig t;
  t.world.Create("HUD").Add<HudController>();
  t.Step();
  t.stats().SetVantrelPurchase(1);
  t.gm().VantrelActiveOnDoubleTap();
  // The boxes are only 0.5 deep, so she is soon through the first. At 32 units a second she is
  // near z 19 after 0.6 s, past the first and well short of the second, which she reaches within
  // the 1.5 s that follow.
  t.Trigger("Train", {0, 3.25, 12}, {5.5, 6.5, 0.5});
  t.Trigger("Train", {0, 3.25, 60}, {5.5, 6.5, 0.5});
  t.Seconds(0.6);
  EXPECT_EQ(MyGame::gameState, MyGame::GameState::Playing);
  EXPECT_FALSE(t.powers().isVantrelRunPower) << "consumed by the first crash";
  EXPECT_GT(t.Pos().z, 13) << "the runner runs on";
  t.Seconds(1.5);
  EXPECT_EQ(MyGame::gameState, MyGame::GameState::GameOver);
  EXPECT_LT(t.Pos().z, 60);
  EXPECT_TRUE(t.animator().IsPlaying(meshes::kDeathClip));
}

TEST(PlayerPowerManagerTest, AFlightTakenMidRollOrSlamStartsFromAStandingPose) {
  struct Case {
    const char* what;
    bool airborne;
  };
  for (const Case c : {Case{"a roll", false}, Case{"a slam", true}}) {
    RunnerTestRig t;
    // A down swipe in the air is a slam, which sets isRolling as a roll on the ground does. The
    // five steps get her off the ground first.
    if (c.airborne) {
      t.SwipeUp();
      t.Step(5);
    }
    t.SwipeDown();
    ASSERT_TRUE(t.runner().isRolling) << c.what;
    t.powers().EnableJetPack();
    t.Step();
    EXPECT_FALSE(t.runner().isRolling) << c.what;
    // The roll must end together with its lowered collider: a flag cleared without the height
    // would leave her flying and landing with the wrong size.
    EXPECT_EQ(t.Object(t.rig.player).Get<CharacterMover>()->height, t.runner().standingHeight) << c.what;
    t.Seconds(7.1);  // the flight ends
    ASSERT_FALSE(t.powers().isJetpackEnabled);
    EXPECT_FALSE(t.runner().isRolling) << c.what;
    // A slam's changed gravity must not last through the flight, or she would come down at the
    // slam's rate.
    EXPECT_EQ(t.runner().gravity, Settings().runnerGravity) << c.what << ": the descent falls at the usual rate";
    t.Seconds(5);
    EXPECT_DOUBLE_EQ(t.Pos().y, 0) << c.what;
    t.SwipeDown();
    EXPECT_TRUE(t.runner().isRolling) << c.what << ": rolls work after landing";
  }
}
