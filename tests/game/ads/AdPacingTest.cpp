// Ads in the real play scene: a pause the player did not ask for is no moment for an ad.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/ads/AdsManager.h"
#include "game/menus/HudController.h"
#include "game/menus/MenuOps.h"
#include "support/GameWorld.h"

TEST(AdPacingTest, OnlyAPauseThePlayerAskedForRequestsAnInterstitial) {
  testsupport::GameWorld game;
  ASSERT_TRUE(game.StartRun());
  AdsManager::isdebugEnabled = true;
  eng::LogCapture log;
  const char* kRequest = "AdsManagerX >> ShowGameStateAd called for State = MAINMENU";

  // The page hidden, the focus lost, the phone turned sideways: the panel opens, no ad is asked for.
  game.world().ApplicationPause(true);
  EXPECT_TRUE(HudController::Instance()->pausePanel.activeSelf());
  game.world().ApplicationPause(false);
  EXPECT_EQ(log.Count(kRequest), 0);

  ASSERT_TRUE(game.Press(menu_ops::kResumeCallBack));
  game.Seconds(1);
  ASSERT_TRUE(game.Press(HudController::kPauseCallBack));
  EXPECT_EQ(log.Count(kRequest), 1) << "the pause control asks for one";
  AdsManager::isdebugEnabled = false;
}
