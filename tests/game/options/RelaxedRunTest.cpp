// A relaxed run: the runner at 80 % of the run's speed, and its best kept and shown apart from
// normal runs.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/flow/GamePlayManager.h"
#include "game/menus/GamePlayGUI.h"
#include "game/menus/MainMenuScreen.h"
#include "game/missions/MissionRules.h"
#include "game/options/OptionKeys.h"
#include "game/options/PlayerOptions.h"
#include "game/options/RunBest.h"
#include "game/player/PlayerScript.h"
#include "game/player/RunnerTestRig.h"
#include "game/scenes/GameContent.h"
#include "support/GameWorld.h"

using namespace eng;

namespace {

// Measures how far the runner gets along z in a rig of its own. The setting is stored before the
// rig is built, and the start position is subtracted, so two calls can be compared.
double DistanceIn(double seconds, bool relaxed) {
  Prefs prefs;
  prefs.SetInt(option_keys::kRelaxedSpeed, relaxed ? 1 : 0);
  RunnerTestRig t(&prefs);
  const double z0 = t.Pos().z;
  t.Seconds(seconds);
  return t.Pos().z - z0;
}

TEST(RelaxedRunTest, TheRunnerRunsAtEightyPercent) {
  const double normal = DistanceIn(2, false), relaxed = DistanceIn(2, true);
  // Guards the ratio below: a runner that hardly moved would make the division meaningless.
  ASSERT_GT(normal, 10);
  // The ratio is compared with the pace itself, within 0.01, so the test follows the constant if
  // it changes.
  EXPECT_NEAR(relaxed / normal, player_options::kRelaxedPace, 0.01);
}

TEST(RelaxedRunTest, ItsBestIsKeptAndShownApartFromNormalRuns) {
  testsupport::GameWorld g;
  GameStats& stats = *GameManager::Instance()->gameStats.get();
  // Far above anything two seconds of running can score, so a relaxed run has no chance of beating
  // it, and a wrong write to the normal best would be seen.
  stats.SetHighScore(100000);
  // Chosen before the run starts, so the whole run counts as relaxed.
  player_options::SetRelaxedSpeed(true);
  ASSERT_TRUE(g.StartRun());
  g.Seconds(2);
  // Read before the crash and compared with the stored best afterwards.
  const int score = GamePlayGUI::Instance()->score;
  ASSERT_GT(score, 0);
  GamePlayManager::Instance()->GameIsOver();
  g.Seconds(1.5);
  EXPECT_EQ(g.prefs().GetInt(option_keys::kRelaxedHighScore), score) << "a relaxed best, though far below the normal one";
  EXPECT_EQ(stats.HighScore(), 100000) << "the normal best is untouched";

  // Home: the menu shows the relaxed best while runs are relaxed, the normal one otherwise.
  g.world().LoadSceneNow(kGamePlayScene);
  g.Seconds(1);
  MainMenuScreen* menu = MainMenuScreen::Instance();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->bestCaption->text(), "RELAXED");
  EXPECT_EQ(menu->highScoretext->text(), std::to_string(score));
  player_options::SetRelaxedSpeed(false);
  // The setting has changed while the menu is already up, so the labels are filled again by hand.
  menu->RefreshLabels();
  EXPECT_EQ(menu->bestCaption->text(), "BEST");
  EXPECT_EQ(menu->highScoretext->text(), "100000");
  // Turning the setting off changes which best is shown; the relaxed one stays stored.
  EXPECT_EQ(run_best::RelaxedBest(), score);
}

TEST(RelaxedRunTest, ItsScoreCountsForNoScoreMissionButItsCoinsDo) {
  for (const bool relaxed : {false, true}) {
    testsupport::GameWorld g;
    // The flags are put to locked before the run, since a run's end can unlock nothing else.
    for (std::string_view key : mission_rules::kKeys) g.prefs().SetString(key, mission_rules::kLocked);
    player_options::SetRelaxedSpeed(relaxed);
    ASSERT_TRUE(g.StartRun());
    PlayerScript& runner = *PlayerScript::instance();
    Vec3 p = runner.object().position();
    // The score follows the runner's z less the offset, so this place stands for about 3500
    // points, above the targets of 1000 and 3000.
    p.z = 3500 + GamePlayGUI::kScoreOffset;  // past both score missions' targets
    runner.object().SetPosition(p);
    // 600 coins pass mission 0's target of 500, so that mission must unlock in both passes.
    GamePlayGUI::Instance()->coinsCollected = 600;
    GamePlayManager::Instance()->GameIsOver();
    g.Seconds(1.5);
    // The score is high enough in the relaxed pass as well. Missions 1 and 4 therefore stay locked
    // because the run is relaxed, not because it fell short.
    ASSERT_GE(GamePlayGUI::Instance()->score, 3000);
    EXPECT_EQ(mission_rules::IsUnlocked(g.prefs(), 1), !relaxed) << (relaxed ? "relaxed" : "normal");
    EXPECT_EQ(mission_rules::IsUnlocked(g.prefs(), 4), !relaxed) << (relaxed ? "relaxed" : "normal");
    EXPECT_TRUE(mission_rules::IsUnlocked(g.prefs(), 0)) << "500 coins in one run, relaxed or not";
    player_options::SetRelaxedSpeed(false);
  }
}

}  // namespace
