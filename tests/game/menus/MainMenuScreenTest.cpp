// The main menu in the real play scene: a new player's charges and starting a run.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/MyGame.h"
#include "game/menus/MainMenuScreen.h"
#include "game/save/GameStats.h"
#include "game/scenes/GameContent.h"

#include "support/WorldDriver.h"

using namespace eng;

namespace {
class MainMenuScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MyGame::gameState = MyGame::GameState::None;
    GameManager::isRewarded2xEnabled = false;
    RegisterGame(world);
    world.LoadSceneNow(kGamePlayScene);
    Seconds(0.1);
  }
  void Seconds(double s) { testsupport::StepSeconds(world, s); }
  MainMenuScreen& menu() { return *MainMenuScreen::Instance(); }
  GameStats& stats() { return *GameManager::Instance()->gameStats.get(); }
  World world;
};
}  // namespace

TEST_F(MainMenuScreenTest, ANewPlayerGetsFourVantrelChargesOnce) {
  EXPECT_EQ(stats().VantrelPurchase(), 4);
  EXPECT_EQ(stats().FirstTimeDoubleTapPower(), 1);
  stats().SetVantrelPurchase(1);
  world.ReloadScene();
  Seconds(0.1);
  EXPECT_EQ(stats().VantrelPurchase(), 1) << "granted only at the first start";
}

TEST_F(MainMenuScreenTest, PlayShowsTheOfferAndDecliningStartsTheRunFourSecondsLater) {
  menu().PlayButtonClicked();
  EXPECT_TRUE(menu().Loading.activeSelf());
  EXPECT_TRUE(menu().popup2xLoading.activeSelf());
  menu().OnNoButtonClicked();
  EXPECT_FALSE(menu().popup2xLoading.activeSelf());
  menu().OnNoButtonClicked();  // a second "no" must not start a second run
  Seconds(3.9);
  EXPECT_EQ(GameManager::Instance()->currentState, ScreenState::MainMenu);
  Seconds(0.3);
  EXPECT_EQ(GameManager::Instance()->currentState, ScreenState::HUDController);
  EXPECT_EQ(MyGame::gameState, MyGame::GameState::Playing);
  EXPECT_TRUE(GamePlayManager::Instance()->player.activeSelf());
  EXPECT_EQ(MainMenuScreen::Instance(), nullptr) << "the menu's copy went with the push";
}

TEST_F(MainMenuScreenTest, TheDoubleRewardOfferAsksForAVideoInItsMode) {
  GameManager::CURRMODE = -1;
  menu().OnRewardedVideo2xClicked();
  EXPECT_EQ(GameManager::CURRMODE, GameManager::DOUBEREWARD);
}
