// What the runner's contacts do: crashes and the powers that protect from them, coins, pickups,
// side walls and the daily word's letters.
#include <gtest/gtest.h>

#include <string>

#include "game/content/MeshCatalog.h"
#include "game/flow/GamePlayManager.h"
#include "game/menus/MenuManager.h"
#include "game/pickups/PlayerCollisionDetector.h"
#include "game/player/PlayerScript.h"
#include "game/player/RunnerTestRig.h"
#include "game/scenes/GameContent.h"
#include "game/track/PlatformManager.h"
#include "support/GameWorld.h"
#include "support/WorldDriver.h"

using namespace eng;

namespace {
// A contact as the physics delivers it, from an object tagged `tag`.
void Contact(RunnerTestRig& t, SceneObject& other) {
  // The detector is called directly, so the other object needs neither a collider nor a position,
  // and the test decides exactly when and how often the contact happens.
  ContactInfo info;
  info.self = t.rig.player;
  info.other = other.id();
  info.otherTag = other.tag();
  info.otherIsTrigger = true;
  t.Player().Get<PlayerCollisionDetector>()->Contact(info);
}
// Makes a bare object without a collider, so it is met only when a test passes it to Contact. The
// name matters for letters, whose index is read from it.
SceneObject& Tagged(RunnerTestRig& t, const char* tag, const char* name = "Thing") {
  auto& o = t.world.Create(name);
  o.SetTag(tag);
  return o;
}
}  // namespace

TEST(PlayerCollisionDetectorTest, WhichCrashesEndTheRun) {
  enum class Power { None, Rolling, Jetpack, Magnet, DoubleCoins };
  struct Case {
    const char* tag;
    Power power;
    bool runEnds;
  };
  // Rolling protects from the large barricade alone, the jetpack from the train as well, and the
  // magnet and double coins from nothing. A new protecting power needs rows for both kinds of
  // obstacle.
  const Case cases[] = {
      {"Train", Power::None, true},           {"SmallBarigade", Power::None, true},
      {"LargeBarigade", Power::None, true},   {"Train", Power::Rolling, true},
      {"SmallBarigade", Power::Rolling, true}, {"LargeBarigade", Power::Rolling, false},
      {"Train", Power::Jetpack, false},       {"LargeBarigade", Power::Jetpack, false},
      {"Train", Power::Magnet, true},         {"LargeBarigade", Power::DoubleCoins, true},
      {"Coin", Power::None, false},           {"Untagged", Power::None, false},
  };
  for (const Case& c : cases) {
    // gameState is a static of MyGame and outlives a rig, so each case relies on a new rig putting
    // it back in play: the sixth case expects no game over right after five that ended in one.
    RunnerTestRig t;
    // The flags are set by hand rather than through a swipe or an Enable call, so no timer or
    // movement runs and only the detector's reading of the flag counts.
    if (c.power == Power::Rolling) t.runner().isRolling = true;
    if (c.power == Power::Jetpack) t.powers().isJetpackEnabled = true;
    if (c.power == Power::Magnet) t.powers().isMagnetEnabled = true;
    if (c.power == Power::DoubleCoins) t.powers().isDoubleCoinsEnabled = true;
    Contact(t, Tagged(t, c.tag));
    const bool ended = MyGame::gameState == MyGame::GameState::GameOver;
    EXPECT_EQ(ended, c.runEnds) << c.tag << " power " << static_cast<int>(c.power);
    EXPECT_EQ(t.animator().IsPlaying(meshes::kDeathClip), c.runEnds) << c.tag;
  }
}

TEST(PlayerCollisionDetectorTest, RollingPassesUnderAHighBarrierStandingHitsIt) {
  for (bool roll : {true, false}) {
    RunnerTestRig t;
    // A large barricade's bar across the middle lane, 2.2 to 6 high, 15 ahead.
    t.Trigger("LargeBarigade", {0, 4.1, 15}, {5, 3.8, 1});
    // At the run speed of 32 units a second this brings her about 6 units on, so the roll begins
    // well before the bar's front face at z 14.5 and is still going when she reaches it.
    t.Seconds(0.2);
    if (roll) t.runner().DownSwiped();
    t.Seconds(0.5);
    EXPECT_EQ(MyGame::gameState == MyGame::GameState::GameOver, !roll) << (roll ? "rolling" : "standing");
    if (roll) {
      EXPECT_GT(t.Pos().z, 16) << "past the bar";
    } else {
      EXPECT_LT(t.Pos().z, 15) << "stopped at the crash";
    }
  }
}

TEST(PlayerCollisionDetectorTest, ACrashAfterGameOverReplaysTheClipButPushesNoSecondScreen) {
  RunnerTestRig t;
  auto& train = Tagged(t, "Train");
  Contact(t, train);
  t.Seconds(0.5);
  // Puts another clip on first; otherwise the death clip of the first crash would still be current
  // and the check below would prove nothing about the second.
  t.animator().Play(meshes::kRunClip);
  // Counted after the first crash has had its effect, so a difference can come only from the
  // second contact.
  const int pending = t.world.scheduler().PendingCount();
  Contact(t, train);
  EXPECT_TRUE(t.animator().IsPlaying(meshes::kDeathClip));
  EXPECT_EQ(t.world.scheduler().PendingCount(), pending) << "no second game-over push is scheduled";
}

TEST(PlayerCollisionDetectorTest, TheThirdPickupUnlocksItsMissionThenTheCounterStops) {
  RunnerTestRig t;
  // The counters are named from one and the keys from zero: missionThreeCounter belongs to
  // Mission2, missionSevenCounter to Mission6 and missionEightCounter to Mission7.
  ASSERT_EQ(t.world.prefs().GetString("Mission2"), "locked");
  for (int i = 0; i < 2; ++i) Contact(t, Tagged(t, "MagnetPower"));
  EXPECT_EQ(t.gm().missionThreeCounter, 2);
  EXPECT_EQ(t.world.prefs().GetString("Mission2"), "locked");
  Contact(t, Tagged(t, "MagnetPower"));
  EXPECT_EQ(t.world.prefs().GetString("Mission2"), "Unlocked");
  EXPECT_TRUE(RunCarryOver::Instance()->missionCompleteCheck);
  // A fourth pickup leaves the counter at 3, since the mission is no longer locked.
  Contact(t, Tagged(t, "MagnetPower"));
  EXPECT_EQ(t.gm().missionThreeCounter, 3);

  // A mission already completed must neither count nor fall back to "Unlocked", even though four
  // pickups are more than the three that unlocked Mission2.
  t.world.prefs().SetString("Mission6", "Completed");
  for (int i = 0; i < 4; ++i) Contact(t, Tagged(t, "DoubleCoin"));
  EXPECT_EQ(t.gm().missionSevenCounter, 0);
  EXPECT_EQ(t.world.prefs().GetString("Mission6"), "Completed");
}

TEST(PlayerCollisionDetectorTest, TheFifthJetpackUnlocksMission7) {
  RunnerTestRig t;
  for (int i = 0; i < 4; ++i) Contact(t, Tagged(t, "JatPackPower"));
  EXPECT_EQ(t.gm().missionEightCounter, 4);
  EXPECT_EQ(t.world.prefs().GetString("Mission7"), "locked");
  Contact(t, Tagged(t, "JatPackPower"));
  EXPECT_EQ(t.world.prefs().GetString("Mission7"), "Unlocked");
  Contact(t, Tagged(t, "JatPackPower"));
  EXPECT_EQ(t.gm().missionEightCounter, 5) << "counts no more once achieved";
}

TEST(PlayerCollisionDetectorTest, PickupsStartTheirPowerAndGo) {
  RunnerTestRig t;
  auto& magnet = Tagged(t, "MagnetPower");
  Contact(t, magnet);
  auto& doubler = Tagged(t, "DoubleCoin");
  Contact(t, doubler);
  auto& jetpack = Tagged(t, "JatPackPower");
  Contact(t, jetpack);
  EXPECT_TRUE(t.powers().isMagnetEnabled);
  EXPECT_TRUE(t.powers().isDoubleCoinsEnabled);
  EXPECT_TRUE(t.powers().isJetpackEnabled);
  EXPECT_TRUE(t.Object(t.rig.sparkle).activeSelf());
  // Taken pickups are switched off, back to their pool, not destroyed.
  t.Step();
  EXPECT_FALSE(magnet.activeSelf());
  EXPECT_FALSE(doubler.activeSelf());
  EXPECT_TRUE(jetpack.activeSelf()) << "the runner rises away from a jetpack pickup";
}

TEST(PlayerCollisionDetectorTest, ACoinCountsAndGoesBackToItsPool) {
  RunnerTestRig t;
  t.stats().SetCoinsCount(10);
  // The look's doubling and the power's doubling multiply: one coin counts 1 * 2 * 2 = 4 in the
  // run's total. The saved count takes no multiplier and goes from 10 to 11.
  t.gm().lookDoublesCoins = true;
  t.powers().isDoubleCoinsEnabled = true;
  auto& coin = t.Trigger("Coin", {0, 1.5, 10}, {2, 2, 2});
  t.Seconds(0.5);
  EXPECT_FALSE(coin.activeSelf());
  EXPECT_EQ(GamePlayGUI::Instance()->coinsCollected, 4);
  EXPECT_EQ(t.stats().CoinsCount(), 11);
}

TEST(PlayerCollisionDetectorTest, ASideWallSendsTheRunnerBackOnce) {
  RunnerTestRig t;
  t.runner().RightSwiped();
  auto& side = Tagged(t, "Side Collider");
  // The swipe took her from lane 1 to lane 2 and the wall sends her back to 1. The second contact
  // must not push her on to lane 0, as the wall can report more than one touch during a single
  // return.
  Contact(t, side);
  EXPECT_EQ(t.runner().currentLane, 1);
  Contact(t, side);
  EXPECT_EQ(t.runner().currentLane, 1);
  t.Seconds(0.5);
  EXPECT_DOUBLE_EQ(t.Pos().x, 0);
}

TEST(PlayerCollisionDetectorTest, ALetterIsPickedByItsIndexNameAndABadNameIsSkipped) {
  RunnerTestRig t;
  auto& letter = Tagged(t, "alphabet", "3");
  Contact(t, letter);
  auto& odd = Tagged(t, "alphabet", "A");
  Contact(t, odd);
  // The name is no number, so the letter is reported and not counted, but it still leaves the
  // track like a good one.
  EXPECT_EQ(t.log.Count("Letter without an index name: A"), 1);
  t.Step();
  EXPECT_FALSE(letter.activeSelf());
  EXPECT_FALSE(odd.activeSelf());
}

// The whole way of a letter in the play scene: the HUD lays the day's first letter ahead 3 s into
// the run, the runner's trigger volume meets it, and the save holds it as collected.
TEST(PlayerCollisionDetectorTest, ALetterTheRunnerMeetsIsCollectedInTheSave) {
  World world;
  testsupport::LoadAnsweredPlayScene(world);
  testsupport::StepSeconds(world, 0.05);
  testsupport::StartRunAsTheMenuDoes();
  // Taken as it appears: where it lands on the track may be inside an obstacle, which clears it.
  SceneObject* letter = nullptr;
  int frames = 0;
  // frames ends up as the number of steps taken, so a letter found on step 180 reads as 3 s. The
  // 240 step limit stops the wait if none appears.
  for (; !letter && frames < 4 * 60; ++frames) {
    world.Step(1.0 / 60);
    letter = world.FindWithTag(Name("alphabet"));
  }
  ASSERT_NE(letter, nullptr) << "the first letter 3 s into the run";
  EXPECT_NEAR(frames / 60.0, 3, 0.05);
  EXPECT_EQ(letter->name(), "0");
  // The picked flag of letter i of the day's word, as the save stores it.
  auto savedPick = [&](int i) {
    // The default of -1 keeps a flag that was never saved apart from a saved 0, which means not
    // yet picked.
    return world.prefs().GetInt("StowBoxPlus:bool:StowBoxArray:Bool:IsAlphabetPick" + std::to_string(i), -1);
  };
  const int saved = world.prefs().GetInt("StowBoxArray:Bool:L:IsAlphabetPick", 0);
  // At least two letters are needed, or the last loop would have no other letter to show as
  // untouched.
  ASSERT_GE(saved, 2) << "a new day's word is saved with every letter still to find";
  for (int i = 0; i < saved; ++i) EXPECT_EQ(savedPick(i), 0) << "letter " << i;

  // The object is looked up again by id after the steps, so the test can tell a letter that was
  // switched off from one that was destroyed.
  const ObjectId id = letter->id();
  const Vec3 at = PlayerScript::instance()->object().position();
  // One unit ahead and one up puts it in the runner's path, so she meets it within the next 0.1 s,
  // in which she covers about 3 units.
  letter->SetPosition({at.x, at.y + 1, at.z + 1});
  testsupport::StepSeconds(world, 0.1);
  ASSERT_NE(world.Get(id), nullptr);
  EXPECT_FALSE(world.Get(id)->activeSelf()) << "taken off the track, back to its pool";
  EXPECT_EQ(savedPick(0), 1) << "the first letter is saved as collected";
  for (int i = 1; i < saved; ++i) EXPECT_EQ(savedPick(i), 0) << "letter " << i;
  // No rig is used here, so the static state is put back by hand; otherwise the next test would
  // begin with a run in play.
  MyGame::gameState = MyGame::GameState::None;
}
