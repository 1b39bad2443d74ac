// The back key (Escape, a gamepad's B) as a keyboard or gamepad player meets it: every screen is
// left at once, and what lies on top goes first.
#include <gtest/gtest.h>

#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/GameSnapshot.h"
#include "game/flow/MyGame.h"
#include "game/menus/GameOverMenu.h"
#include "game/menus/MainMenuScreen.h"
#include "game/menus/ReviveOffer.h"
#include "game/menus/RunResults.h"
#include "game/save/GameStats.h"
#include "game/scenes/GameContent.h"
#include "platform/session/GameSession.h"

namespace {

using platform::GameSession;

// Each test starts two game seconds into a quick-start run with the seed fixed at 7. The session
// steps only when a test asks for it, so waits are counted in frames and the speed of the machine
// does not matter.
class BackKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ShellOptions options;
    options.quickStart = true;
    options.seed = 7;
    std::string err;
    session_ = GameSession::Open(options, err, /*echoLog=*/false, memoryOnly_, /*consoleLog=*/false);
    ASSERT_TRUE(session_) << err;
    Seconds(2);
    ASSERT_EQ(GameSnapshot::Take().runState, "Playing");
  }
  // gameState is static and outlives the session, so it is put back here, or the next test in this
  // process would start with the state this one left.
  void TearDown() override { MyGame::gameState = MyGame::GameState::None; }
  void Seconds(double s) {
    // Sixty steps make a second and the cast drops any part of a frame: 1.2 seconds are 72 steps,
    // 0.2 seconds are 12.
    for (int i = 0; i < static_cast<int>(s * 60); ++i) session_->Step();
  }
  // Looked up anew on every call, so no pointer is held across steps; the test checks it for null
  // before using it.
  GameOverMenu* GameOver() { return session_->world().FindComponent<GameOverMenu>(); }
  ScreenState Screen() { return GameManager::Instance()->currentState; }

  platform::SessionPlatform memoryOnly_;
  std::unique_ptr<GameSession> session_;
};

TEST_F(BackKeyTest, OnTheReviveOfferItDeclinesAtOnce) {
  GameManager::Instance()->gameStats->SetHighScore(100000);  // no new best: the results come next
  GamePlayManager::Instance()->GameIsOver();
  Seconds(1.2);
  ASSERT_NE(GameOver(), nullptr);
  ASSERT_TRUE(GameOver()->reviveOfferOpen());
  // Read before the key is pressed, so that a paid revive would show as a difference afterwards.
  const int coins = GameManager::Instance()->gameStats->CoinsCount();
  ASSERT_TRUE(session_->PressKey("Escape"));
  Seconds(0.2);  // well inside the countdown's five seconds
  EXPECT_FALSE(GameOver()->reviveOfferOpen());
  EXPECT_EQ(GameOver()->offer()->stage(), ReviveOffer::Stage::Ended);
  EXPECT_TRUE(GameOver()->results()->gameOverPanel.activeInHierarchy()) << "the results, at once";
  EXPECT_EQ(GameManager::Instance()->gameStats->CoinsCount(), coins) << "nothing paid";
  EXPECT_NE(MyGame::gameState, MyGame::GameState::Playing) << "nothing revived";
}

TEST_F(BackKeyTest, OnTheMainMenuItClosesTheSlideOutBeforeAskingToQuit) {
  // SetUp has left a run in play, so the scene is loaded anew and the static state cleared to
  // reach the main menu.
  session_->world().LoadSceneNow(kGamePlayScene);
  MyGame::gameState = MyGame::GameState::None;
  Seconds(1);
  MainMenuScreen* menu = MainMenuScreen::Instance();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(Screen(), ScreenState::MainMenu);
  menu->MenuBtnCallBack();
  Seconds(0.5);
  ASSERT_TRUE(menu->isOn);

  ASSERT_TRUE(session_->PressKey("Escape"));
  Seconds(0.5);
  EXPECT_FALSE(menu->isOn) << "the slide-out went in";
  EXPECT_EQ(Screen(), ScreenState::MainMenu) << "no quit question yet";

  ASSERT_TRUE(session_->PressKey("Escape"));
  Seconds(0.5);
  EXPECT_EQ(Screen(), ScreenState::ExitPopUp) << "with the slide-out in, back asks whether to quit";
}

}  // namespace
