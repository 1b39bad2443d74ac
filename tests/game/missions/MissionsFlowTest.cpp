// Missions from one end to the other in the real game: a run achieves one, the menu calls for it,
// the panel pays it once.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Tween.h"
#include "game/autopilot/Autopilot.h"
#include "game/autopilot/QuickStart.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/MyGame.h"
#include "game/menus/RunResults.h"
#include "game/menus/GamePlayGUI.h"
#include "game/menus/MainMenuScreen.h"
#include "game/save/GameStats.h"
#include "game/scenes/GameContent.h"

#include "support/WorldDriver.h"

using namespace eng;

TEST(MissionsFlowTest, ARunPastAThousandAchievesMissionOneAndTheMenuPaysItOnce) {
  MyGame::gameState = MyGame::GameState::None;
  World world(WorldConfig{.seed = 2});
  // The preferences go in before the game is registered and the run is started, so both see them
  // from the beginning.
  world.prefs().SetInt("GDRPEnable", 1);
  world.prefs().SetInt("ConsentValue", 2);
  RegisterGame(world);
  autopilot::AddSessionObjects(world, true);
  autopilot::QuickStart(world);
  GameManager::Instance()->gameStats->SetHighScore(1000000);  // no new-best screen on the way home
  auto seconds = [&](double s) { testsupport::StepSeconds(world, s); };

  seconds(0.5);
  ASSERT_NE(GamePlayGUI::Instance(), nullptr) << "the run is on";
  // At most 5400 steps, which is 90 seconds of game time at 60 frames a second; the loop ends
  // early once the score reaches 1000. The check after it tells a run that got there from one that
  // ran out of time.
  for (int i = 0; i < 90 * 60 && GamePlayGUI::Instance()->score < 1000; ++i) world.Step(1.0 / 60);
  ASSERT_GE(GamePlayGUI::Instance()->score, 1000);
  // Crossing the target in mid-run changes nothing yet. The flag moves when the run ends, so it
  // must still read locked here.
  EXPECT_EQ(world.prefs().GetString("Mission1"), "locked") << "achieved at the end of the run";
  // The player takes over and crashes.
  world.Destroy(Autopilot::instance()->objectId());
  // Gives the world a frame without the autopilot before the run is ended by hand.
  world.Step(1.0 / 60);
  GamePlayManager::Instance()->GameIsOver();
  seconds(1.5);
  ASSERT_EQ(GameManager::Instance()->currentState, ScreenState::GameOver);
  EXPECT_EQ(world.prefs().GetString("Mission1"), "Unlocked");

  seconds(5.5);  // past the revive offer
  ASSERT_TRUE(testsupport::PressVisible(world, "HomeButton"));
  seconds(1);
  // The result is left unchecked on purpose: the way home may or may not show an ad, and the test
  // goes on either way.
  testsupport::PressVisible(world, "AdCloseButton");
  seconds(0.5);
  ASSERT_EQ(GameManager::Instance()->currentState, ScreenState::MainMenu);
  MainMenuScreen& menu = *MainMenuScreen::Instance();
  // Both marks come from the flag the run has just unlocked: the button's tween runs and the
  // splash is visible.
  EXPECT_TRUE(menu.missionBtn.Get<Tween>()->enabled()) << "the missions button calls";
  EXPECT_TRUE(menu.missionCompleteSplash.activeInHierarchy());

  GameStats& stats = *GameManager::Instance()->gameStats.get();
  // The balance may already hold coins from the run itself, so the test compares the difference of
  // 200 and not a fixed total.
  const int before = stats.CoinsCount();
  ASSERT_TRUE(testsupport::PressVisible(world, MainMenuScreen::kMissionPanelClick));
  seconds(0.3);
  ASSERT_TRUE(testsupport::PressVisible(world, "MissionClick1"));
  // The first press has already claimed the mission and taken its control away, so the reward
  // cannot be paid twice from the panel.
  EXPECT_FALSE(testsupport::PressVisible(world, "MissionClick1")) << "a second press finds no control";
  seconds(0.6);
  EXPECT_EQ(stats.CoinsCount(), before + 200);
  EXPECT_EQ(world.prefs().GetString("Mission1"), "Completed");
  EXPECT_FALSE(menu.missionCompleteSplash.activeInHierarchy()) << "nothing else waits";
}
