// How far each mission has come, as its row says it, and the best run's coins the end of a run
// keeps for it.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/MyGame.h"
#include "game/menus/MainMenuScreen.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionProgress.h"
#include "game/missions/MissionRules.h"
#include "game/missions/MissionsPanel.h"
#include "game/save/GameStats.h"
#include "game/scenes/GameContent.h"
#include "support/WorldDriver.h"

using namespace eng;

namespace {

// Text takes its counts from two places: coins of the best run from the stored preference, and the
// rest from the Counts passed in. The preference is therefore set separately from the struct.
TEST(MissionProgressTest, EachMissionSaysHowFarItHasComeInItsOwnUnit) {
  Prefs prefs;
  prefs.SetInt(mission_rules::kBestRunCoinsKey, 312);
  mission_progress::Counts counts;
  counts.highScore = 2140;
  counts.magnets = 1;
  counts.charges = 2;
  counts.doubleCoins = 0;
  counts.jetpacks = 4;
  // The count shown stops at the target, so a high score of 2140 reads "1,000 / 1,000" for mission
  // 1 but "2,140 / 3,000" for mission 4. Missions 0 and 3 share the 312 coins against different
  // targets. Numbers outside 0 to 9 give an empty text rather than a fraction.
  const struct {
    int mission;
    const char* text;
  } cases[] = {
      {0, "312 / 500"},     {1, "1,000 / 1,000"}, {2, "1 / 3"}, {3, "312 / 1,000"},     {4, "2,140 / 3,000"},
      {5, "2 / 5"},         {6, "0 / 3"},         {7, "4 / 5"}, {8, "0 / 1"},           {9, "2,140 / 30,000"},
      {10, ""},             {-1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(mission_progress::Text(c.mission, prefs, counts), c.text) << c.mission;
}

TEST(MissionProgressTest, CountsAreGroupedByThousands) {
  // The values sit on both sides of the first separator, 999 and 1000, and one needs two
  // separators. The minus sign takes no part in the grouping: -4500 becomes "-4,500".
  const struct {
    int64_t n;
    const char* text;
  } cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {2140, "2,140"}, {30000, "30,000"}, {1234567, "1,234,567"},
               {-4500, "-4,500"}};
  for (const auto& c : cases) EXPECT_EQ(mission_progress::Grouped(c.n), c.text);
}

TEST(MissionProgressTest, TheBestRunsCoinsOnlyRise) {
  Prefs prefs;
  // A run's end unlocks a flag that reads locked and does not create a missing one, so all ten are
  // written first.
  for (int i = 0; i < 10; ++i) prefs.SetString(mission_rules::Key(i), mission_rules::kLocked);
  // The stored value is a maximum, not a sum: 312 then 40 leaves 312, not 352. Mission 0 needs 500
  // in a single run, and the score of 100 stays below every score target.
  mission_rules::CheckRunEnd(prefs, 100, 312, 0, false);
  mission_rules::CheckRunEnd(prefs, 100, 40, 0, false);
  EXPECT_EQ(prefs.GetInt(mission_rules::kBestRunCoinsKey, 0), 312);
  EXPECT_EQ(prefs.GetString(mission_rules::Key(0)), mission_rules::kLocked);
  mission_rules::CheckRunEnd(prefs, 100, 500, 0, false);
  EXPECT_EQ(prefs.GetInt(mission_rules::kBestRunCoinsKey, 0), 500);
  EXPECT_EQ(prefs.GetString(mission_rules::Key(0)), mission_rules::kUnlocked);
}

// On the panel a mission not yet achieved says how far it has come; achieved and claimed ones
// say so instead.
TEST(MissionProgressTest, ThePanelShowsProgressWhereItUsedToSayInProgress) {
  // This state is static and outlives the world, so it is reset here and again at the end to keep
  // one test from leaking into another.
  MyGame::gameState = MyGame::GameState::None;
  World world{WorldConfig{.seed = 1}};
  world.prefs().SetInt("GDRPEnable", 1);
  world.prefs().SetInt("firstTimedoubletapPower", 1);
  RegisterGame(world);
  world.LoadSceneNow(kGamePlayScene);
  testsupport::StepSeconds(world, 0.5);
  // The flags are written after the scene has loaded but before the panel opens, so the rows are
  // filled from these values.
  for (int i = 0; i < 10; ++i) world.prefs().SetString(mission_rules::Key(i), i == 1 ? "Unlocked" : i == 2 ? "Completed" : "locked");
  GameManager::Instance()->gameStats->SetHighScore(2140);
  ASSERT_TRUE(testsupport::PressVisible(world, MainMenuScreen::kMissionPanelClick));
  testsupport::StepSeconds(world, 0.2);
  MissionsPanel* panel = world.FindComponent<MissionsPanel>();
  ASSERT_NE(panel, nullptr);
  auto state = [&](int row) { return std::string(panel->mission[static_cast<size_t>(row)]->stateText->text()); };
  EXPECT_EQ(state(4), "2,140 / 3,000");
  EXPECT_EQ(state(0), "0 / 500");
  EXPECT_EQ(state(1), "Ready!");
  EXPECT_EQ(state(2), "Claimed");
  world.Shutdown();
  MyGame::gameState = MyGame::GameState::None;
}

}  // namespace
