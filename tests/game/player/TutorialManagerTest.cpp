// Gesture prompts for a new player, and the choice to switch them off for good.
#include <gtest/gtest.h>

#include "game/player/TutorialManager.h"

using namespace eng;

namespace {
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
    WorldConfig c;
    c.prefs = &p;
    return c;
  }
  bool Shown(ObjectId id) { return world.Get(id)->activeSelf(); }
  void Seconds(double s) {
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
  t.Seconds(1);
  TutorialManager::Instance()->TiltLeftRight();
  EXPECT_TRUE(t.Shown(t.up));
  EXPECT_TRUE(t.Shown(t.sides));
  t.Seconds(1.05);
  EXPECT_FALSE(t.Shown(t.up));
  EXPECT_FALSE(t.Shown(t.sides)) << "hidden with the first prompt's hide";
}

TEST(TutorialManagerTest, SwitchedOffItStaysOffInLaterLaunches) {
  Prefs prefs;
  {
    TutorialWorld t(prefs);
    TutorialManager::Instance()->TutorailOff();
    TutorialManager::Instance()->SlideText();
    EXPECT_FALSE(t.Shown(t.down));
  }
  TutorialWorld later(prefs);
  EXPECT_FALSE(TutorialManager::Instance()->isTutorialPlay);
  TutorialManager::Instance()->JumpText();
  EXPECT_FALSE(later.Shown(later.up));
  EXPECT_EQ(prefs.GetInt("Tutorial"), 1);
}
