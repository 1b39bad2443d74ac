// Gesture prompts for a new player, and the choice to switch them off for good.
#include <gtest/gtest.h>

#include "game/pickups/PlayerPowerManager.h"
#include "game/player/TutorialManager.h"

using namespace eng;

namespace {
// A world with only the manager and its three prompt objects, all hidden at the start, so a prompt
// seen active was shown by a call the test made. The world works on the caller's prefs through a
// pointer, so the prefs must outlive it, and two worlds in turn can share one save.
struct TutorialWorld {
  explicit TutorialWorld(Prefs& prefs) : world(Config(prefs)) {
    World::BuildScope scope(world);
    up = world.Create("Up").id();
    down = world.Create("Down").id();
    sides = world.Create("LeftRight").id();
    for (ObjectId id : {up, down, sides}) world.Get(id)->SetActive(false);
    auto& tm = world.Create("Tutorial").Add<TutorialManager>();
    tm.upArrow = up;
    tm.DownArrow = down;
    tm.LeftRight = sides;
  }
  static WorldConfig Config(Prefs& p) {
    WorldConfig c{.prefs = &p};
    return c;
  }
  bool Shown(ObjectId id) { return world.Get(id)->activeSelf(); }
  void Seconds(double s) {
    // Rounds to the nearest frame: 2.05 * 60 should be 123 but may come out a hair below it, and
    // plain truncation would then drop a frame.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) world.Step(1.0 / 60);
  }
  World world;
  ObjectId up, down, sides;
};
}  // namespace

TEST(TutorialManagerTest, AFreshInstallStoresTheFlagAndShowsPromptsForTwoSeconds) {
  Prefs prefs;
  TutorialWorld t(prefs);
  EXPECT_TRUE(prefs.HasKey("Tutorial"));
  EXPECT_EQ(prefs.GetInt("Tutorial", -1), 0);
  TutorialManager::Instance()->JumpText();
  EXPECT_TRUE(t.Shown(t.up));
  t.Seconds(2.05);
  EXPECT_FALSE(t.Shown(t.up));
}

TEST(TutorialManagerTest, ASecondPromptReplacesTheFirstAndKeepsItsFullTime) {
  Prefs prefs;
  TutorialWorld t(prefs);
  TutorialManager::Instance()->JumpText();
  t.Seconds(1);
  TutorialManager::Instance()->TiltLeftRight();
  EXPECT_FALSE(t.Shown(t.up)) << "one prompt at a time";
  EXPECT_TRUE(t.Shown(t.sides));
  // This ends 2.5 seconds after the jump prompt but only 1.5 after the tilt prompt, so a hide left
  // over from the first would have struck by now.
  t.Seconds(1.5);
  EXPECT_TRUE(t.Shown(t.sides)) << "the first prompt's pending hide no longer cuts it short";
  // 1.5 + 0.55 = 2.05 seconds, just past the second prompt's own two.
  t.Seconds(0.55);
  EXPECT_FALSE(t.Shown(t.sides));
}

TEST(TutorialManagerTest, EachObstacleAsksForItsGestureUntilLearned) {
  Prefs prefs;
  TutorialWorld t(prefs);
  TutorialManager& tm = *TutorialManager::Instance();
  struct Case {
    const char* tag;
    // A pointer to member lets the table name a prompt; `t.*c.prompt` then reads its id from this
    // test's world.
    ObjectId TutorialWorld::*prompt;
    SwipeDirection answer;
  } cases[] = {
      {"Train", &TutorialWorld::sides, SwipeDirection::Left},
      {"SmallBarigade", &TutorialWorld::up, SwipeDirection::Up},
      {"LargeBarigade", &TutorialWorld::down, SwipeDirection::Down},
  };
  for (const Case& c : cases) {
    tm.ObstacleAhead(Name(c.tag));
    ASSERT_TRUE(t.Shown(t.*c.prompt)) << c.tag;
    // The wrong answer is Up, except where Up is right, then Down. In the Train case that Up must
    // not count as learned, or the next case's prompt would never show.
    tm.Gesture(SwipeDirection::Up == c.answer ? SwipeDirection::Down : SwipeDirection::Up);
    EXPECT_TRUE(t.Shown(t.*c.prompt)) << c.tag << ": another gesture does not answer it";
    tm.Gesture(c.answer);
    EXPECT_FALSE(t.Shown(t.*c.prompt)) << c.tag << ": hidden by its gesture";
    tm.ObstacleAhead(Name(c.tag));
    EXPECT_FALSE(t.Shown(t.*c.prompt)) << c.tag << ": learned, not asked again";
  }
  // The stored value is 7 after three gestures, so it is not a plain count of them.
  EXPECT_EQ(prefs.GetInt("SETCOUNT"), 7);
  EXPECT_EQ(prefs.GetInt("Tutorial"), 1) << "all three learned: off for good";
  EXPECT_FALSE(tm.isTutorialPlay);
}

TEST(TutorialManagerTest, APromptThatTimesOutIsAskedAgainAndNoneShowsWhileFlying) {
  Prefs prefs;
  TutorialWorld t(prefs);
  TutorialManager& tm = *TutorialManager::Instance();
  tm.ObstacleAhead(Name("SmallBarigade"));
  t.Seconds(2.05);
  tm.Gesture(SwipeDirection::Up);
  EXPECT_EQ(prefs.GetInt("SETCOUNT"), 0) << "a gesture after the prompt has gone teaches nothing";
  tm.ObstacleAhead(Name("SmallBarigade"));
  EXPECT_TRUE(t.Shown(t.up));
  tm.GameOver();
  EXPECT_FALSE(t.Shown(t.up));

  auto& powers = t.world.Create("Runner").Add<PlayerPowerManager>();
  // One power at a time is on. The sideways gesture was never learned here, so only the power can
  // be holding the prompt back.
  for (bool jetpack : {true, false}) {
    powers.isJetpackEnabled = jetpack;
    powers.isVantrelRunPower = !jetpack;
    tm.ObstacleAhead(Name("Train"));
    EXPECT_FALSE(t.Shown(t.sides)) << (jetpack ? "jetpack" : "Vantrel run");
  }
}

TEST(TutorialManagerTest, SwitchedOffItStaysOffInLaterLaunches) {
  Prefs prefs;
  {
    // The first world is destroyed at the end of this block, before the next is built on the same
    // prefs, as in a relaunch.
    TutorialWorld t(prefs);
    TutorialManager::Instance()->SwitchOff();
    TutorialManager::Instance()->SlideText();
    EXPECT_FALSE(t.Shown(t.down));
  }
  TutorialWorld later(prefs);
  EXPECT_FALSE(TutorialManager::Instance()->isTutorialPlay);
  TutorialManager::Instance()->JumpText();
  EXPECT_FALSE(later.Shown(later.up));
  EXPECT_EQ(prefs.GetInt("Tutorial"), 1);
}
