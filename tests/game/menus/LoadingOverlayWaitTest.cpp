// The loading overlays of PLAY, play again and home last as long as an interstitial is shown, and
// no longer: with none due, a declined offer reaches a running run within a second.
#include <gtest/gtest.h>

#include <iostream>

#include "game/ads/AdsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/MyGame.h"
#include "game/menus/HudController.h"
#include "game/menus/MainMenuScreen.h"
#include "game/menus/MenuOps.h"
#include "support/GameWorld.h"

namespace {

// Frames stepped until the run state is Playing, at most `limit`.
int FramesToPlaying(testsupport::GameWorld& game, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (MyGame::gameState == MyGame::GameState::Playing && HudController::Instance()) return i;
    game.world().Step(1.0 / 60);
  }
  return limit;
}

}  // namespace

TEST(LoadingOverlayWaitTest, TheOverlayLastsAsLongAsTheAdAndNoLonger) {
  testsupport::GameWorld game;  // the shipped remote values: "AdDelay" 30
  // The first request of the session shows its interstitial: the run waits for its close.
  ASSERT_TRUE(game.Press(MainMenuScreen::kPlayButtonClicked));
  ASSERT_TRUE(game.Press("NoButton"));
  EXPECT_TRUE(AdsManager::FullScreenAdBusy());
  game.Seconds(6);
  EXPECT_NE(MyGame::gameState, MyGame::GameState::Playing) << "under the ad";
  ASSERT_TRUE(game.Press("AdCloseButton"));
  EXPECT_LE(FramesToPlaying(game, 600), 2) << "running as the ad closes";

  // Within AdDelay of that close nothing is shown: pause, home and PLAY take only the reload.
  ASSERT_TRUE(game.Press(HudController::kPauseCallBack));
  EXPECT_FALSE(AdsManager::FullScreenAdBusy());
  eng::Ref<HudController> run = HudController::Instance();
  ASSERT_TRUE(game.Press(menu_ops::kHomeCallBack));
  game.world().Step(1.0 / 60);
  game.world().Step(1.0 / 60);
  EXPECT_FALSE(run) << "home reloaded the scene at once";
  game.Seconds(0.5);
  ASSERT_EQ(GameManager::Instance()->currentState, ScreenState::MainMenu);

  ASSERT_TRUE(game.Press(MainMenuScreen::kPlayButtonClicked));
  ASSERT_TRUE(game.Press("NoButton"));
  const int frames = FramesToPlaying(game, 600);
  std::cout << "tap on \"no thanks\" to Playing, no ad due: " << frames << " frames (" << frames * 1000 / 60
            << " ms)\n";
  EXPECT_LT(frames, 60);
}
