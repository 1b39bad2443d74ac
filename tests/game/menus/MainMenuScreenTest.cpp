// The main menu in the real play scene: a new player's charges, starting a run and every control.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/ads/AdsManager.h"
#include "game/ads/MoreGames.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/MyGame.h"
#include "game/flow/RunCarryOver.h"
#include "game/menus/HudController.h"
#include "game/menus/MainMenuScreen.h"
#include "game/menus/MenuManager.h"
#include "game/menus/MenuOps.h"
#include "game/save/GameStats.h"
#include "game/scenes/GameContent.h"
#include "game/track/PlatformManager.h"
#include "platform/services/TestAdNetwork.h"
#include "support/AdsPlayScene.h"
#include "support/GameWorld.h"
#include "support/WorldDriver.h"

using namespace eng;
using namespace platform;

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
  LogCapture log;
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

TEST_F(MainMenuScreenTest, PlayShowsTheOfferAndDecliningWithNoAdStartsTheRunAtOnce) {
  menu().PlayButtonClicked();
  EXPECT_TRUE(menu().Loading.activeSelf());
  EXPECT_TRUE(menu().popup2xLoading.activeSelf());
  menu().OnNoButtonClicked();
  EXPECT_FALSE(menu().popup2xLoading.activeSelf());
  menu().OnNoButtonClicked();  // a second "no" must not start a second run
  Seconds(0.1);
  EXPECT_EQ(GameManager::Instance()->currentState, ScreenState::HUDController) << "no interstitial to wait for";
  EXPECT_EQ(MyGame::gameState, MyGame::GameState::Playing);
  EXPECT_TRUE(GamePlayManager::Instance()->player.activeSelf());
  EXPECT_EQ(MainMenuScreen::Instance(), nullptr) << "the menu's copy went with the push";
  // One run, not two: the HUD pushed once over the menu, one HUD, the track laid once.
  EXPECT_EQ(MenuManager::Instance()->navigationStack.size(), 2u);
  std::vector<HudController*> huds;
  world.FindComponents(huds);
  EXPECT_EQ(huds.size(), 1u);
  EXPECT_EQ(log.Count("no segment template left"), 0);
  Seconds(5);
  EXPECT_EQ(MenuManager::Instance()->navigationStack.size(), 2u) << "and no second start later";
}

TEST_F(MainMenuScreenTest, TheDoubleRewardOfferAsksForAVideoInItsMode) {
  GameManager::rewardMode = GameManager::RewardMode::None;
  menu().OnRewardedVideo2xClicked();
  EXPECT_EQ(GameManager::rewardMode, GameManager::RewardMode::DoubleNextRun);
}

namespace {
// The menu's ads are real ones that load, show full-screen and pay.
class MainMenuWithAdsTest : public testsupport::AdsPlaySceneTest {
 protected:
  MainMenuWithAdsTest() : AdsPlaySceneTest(11) {}
  TestAdNetwork::Kind OverlayKind() const { return net.Find(net.overlay())->kind; }
  // Interstitials the game asked the network to show, whether or not one could open (another ad
  // on screen, none loaded).
  int InterstitialRequests() const {
    int n = 0;
    for (const auto& line : log.Lines())
      if (line.text.rfind("Test ads: interstitial", 0) == 0 &&
          (line.text.find(" opened") != std::string::npos || line.text.find(" not shown") != std::string::npos ||
           line.text.find(" not loaded") != std::string::npos))
        ++n;
    return n;
  }
  ScreenState Screen() const { return GameManager::Instance()->currentState; }
};
}  // namespace

// Declining the offer shows an interstitial before the run; a watched double-reward video stands
// in for it, so the player never gets an interstitial straight after the video.
TEST_F(MainMenuWithAdsTest, AWatchedDoubleRewardVideoSuppressesTheInterstitial) {
  for (bool watch : {false, true}) {
    SCOPED_TRACE(watch ? "watched the video" : "declined");
    if (watch) {
      world.LoadScene(kGamePlayScene);  // the next menu, as after a run
      Seconds(1);
    }
    ASSERT_EQ(Screen(), ScreenState::MainMenu);
    ASSERT_EQ(net.overlay(), 0u);
    ASSERT_TRUE(Press(MainMenuScreen::kPlayButtonClicked));
    Seconds(0.1);
    log.Clear();
    if (watch) {
      ASSERT_TRUE(Press(MainMenuScreen::kOnRewardedVideo2xClicked));
      Seconds(0.1);
      ASSERT_NE(net.overlay(), 0u);
      EXPECT_EQ(OverlayKind(), TestAdNetwork::Kind::RewardedVideo);
      Seconds(5.1);  // watched to the end: the reward lands
      EXPECT_TRUE(GameManager::isRewarded2xEnabled);
      EXPECT_TRUE(net.CloseOverlay());
      Seconds(0.1);
      EXPECT_EQ(net.overlay(), 0u) << "no interstitial after the video";
      EXPECT_EQ(InterstitialRequests(), 0) << "none even asked for";
    } else {
      ASSERT_TRUE(Press(menu_ops::kOnNoButtonClicked));
      Seconds(0.1);
      ASSERT_NE(net.overlay(), 0u) << "an interstitial before the run";
      EXPECT_EQ(OverlayKind(), TestAdNetwork::Kind::Interstitial);
      EXPECT_FALSE(GameManager::isRewarded2xEnabled);
      EXPECT_TRUE(net.CloseOverlay());
    }
    Seconds(4.1);
    EXPECT_EQ(Screen(), ScreenState::HUDController) << "the run starts either way";
    EXPECT_EQ(net.overlay(), 0u);
    EXPECT_EQ(InterstitialRequests(), watch ? 0 : 1);
  }
}

// The free-coins control through the real ad manager and the real menu: a watched video pays 200
// coins into the save, once per video; without a video to watch nothing is paid and the player is
// told.
TEST_F(MainMenuWithAdsTest, AWatchedFreeCoinsVideoPaysTwoHundredCoinsIntoTheSave) {
  auto saved = [&] { return world.prefs().GetInt("coins", -1); };
  GameManager::Instance()->gameStats->SetCoinsCount(35);
  ASSERT_TRUE(Press(MainMenuScreen::kRewardedBtnClick));
  Seconds(0.1);
  ASSERT_NE(net.overlay(), 0u);
  EXPECT_EQ(OverlayKind(), TestAdNetwork::Kind::RewardedVideo);
  Seconds(4.5);
  EXPECT_EQ(saved(), 35) << "nothing before the video's end";
  Seconds(0.7);
  EXPECT_EQ(saved(), 235);
  net.SetFill(TestAdNetwork::Fill::NoFill);  // the next video does not come
  EXPECT_TRUE(net.CloseOverlay());
  Seconds(2);
  EXPECT_EQ(saved(), 235) << "one payment per video";

  // No video to watch: the control explains instead of paying or doing nothing.
  ASSERT_TRUE(Press(MainMenuScreen::kRewardedBtnClick));
  Seconds(0.1);
  EXPECT_EQ(net.overlay(), 0u);
  EXPECT_TRUE(MainMenuScreen::Instance()->videoAdsPopUp.activeSelf());
  Seconds(6);
  EXPECT_EQ(saved(), 235);
}

// ---- the controls

TEST_F(MainMenuScreenTest, TheScreenControlsOpenTheirScreensAndComeBack) {
  struct Case {
    const char* control;
    ScreenState opens;
  } cases[] = {{MainMenuScreen::kStoreCallBack, ScreenState::STORE},
               {MainMenuScreen::kCharacterSelectCallBack, ScreenState::CharacterSelection},
               {MainMenuScreen::kMissionPanelClick, ScreenState::Missions},
               {MainMenuScreen::kDailyChallengeBtnCallBack, ScreenState::DailyWord}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    ASSERT_TRUE(testsupport::PressVisible(world, c.control));
    Seconds(0.05);
    EXPECT_EQ(GameManager::Instance()->currentState, c.opens);
    MenuManager::Instance()->PopMenu();
    Seconds(0.05);
    EXPECT_EQ(GameManager::Instance()->currentState, ScreenState::MainMenu);
    EXPECT_EQ(MenuManager::Instance()->navigationStack.size(), 1u);
  }
}

TEST_F(MainMenuScreenTest, TheMenuShowsBalanceBestScoreAndCharges) {
  stats().SetCoinsCount(1234);
  stats().SetHighScore(5678);
  world.ReloadScene();
  Seconds(0.1);
  EXPECT_EQ(menu().lifeTimecoins[0]->text(), "1234");
  EXPECT_EQ(menu().lifeTimecoins[1]->text(), "5678");
  EXPECT_EQ(menu().highScoretext->text(), "5678");
  EXPECT_EQ(menu().vantrelPurchaseNo->text(), "4");
}

TEST_F(MainMenuScreenTest, TheSoundChoiceIsStoredAndHoldsThroughPlayAgain) {
  SoundManager& sound = *SoundManager::Instance();
  ASSERT_TRUE(testsupport::PressVisible(world, MainMenuScreen::kMenuBtnCallBack));
  Seconds(0.5);
  ASSERT_TRUE(testsupport::PressVisible(world, menu_ops::kSound));
  EXPECT_EQ(stats().IsSoundOn(), "False");
  EXPECT_EQ(menu()._SoundImage->picture, Name("sound_off"));
  for (auto* ch : {sound.BGM.get(), sound.oneshot.get(), sound.otherLoop.get()}) EXPECT_TRUE(ch->mute);

  // Play again reloads the scene straight into a run: no main menu, still silent.
  RunCarryOver::Instance()->checkFromGameOver = true;
  world.ReloadScene();
  Seconds(0.5);
  ASSERT_EQ(GameManager::Instance()->currentState, ScreenState::HUDController);
  for (auto* ch : {SoundManager::Instance()->BGM.get(), SoundManager::Instance()->oneshot.get()}) EXPECT_TRUE(ch->mute);

  // Back on the menu the toggle shows off, and one press turns sound on again.
  RunCarryOver::Instance()->checkFromGameOver = false;
  world.ReloadScene();
  Seconds(0.1);
  EXPECT_FALSE(menu()._soundOn);
  EXPECT_EQ(menu()._SoundImage->picture, Name("sound_off"));
  menu().Sound();
  EXPECT_EQ(stats().IsSoundOn(), "True");
  EXPECT_FALSE(SoundManager::Instance()->BGM->mute);
}

TEST_F(MainMenuScreenTest, TheSlideOutButtonsComeOutAndGoBackOutOfReach) {
  EXPECT_FALSE(testsupport::PressVisible(world, MainMenuScreen::kLikeBtnCallBack)) << "tucked in";
  menu().MenuBtnCallBack();
  Seconds(0.5);
  for (const auto& tween : menu().btns) EXPECT_TRUE(tween->object().activeSelf());
  EXPECT_TRUE(testsupport::PressVisible(world, MainMenuScreen::kMoreGamesBtnCallBack));
  Seconds(0.05);
  EXPECT_TRUE(menu().moreGamesPopup.activeSelf());
  ASSERT_TRUE(testsupport::PressVisible(world, MoreGames::kOnMoreGamesCross));
  Seconds(0.05);
  EXPECT_FALSE(menu().moreGamesPopup.activeSelf());
  menu().MenuBtnCallBack();
  Seconds(0.5);
  for (const auto& tween : menu().btns) EXPECT_FALSE(tween->object().activeSelf());
}

TEST_F(MainMenuScreenTest, FreeCoinsWithoutAVideoSaySoAndAWatchedVideoPays) {
  stats().SetCoinsCount(50);
  ASSERT_TRUE(testsupport::PressVisible(world, MainMenuScreen::kRewardedBtnClick));
  Seconds(0.05);
  EXPECT_TRUE(menu().videoAdsPopUp.activeSelf()) << "no video is loaded in this scene";
  ASSERT_TRUE(testsupport::PressVisible(world, menu_ops::kDisableAdsPopUp));
  Seconds(0.05);
  EXPECT_FALSE(menu().videoAdsPopUp.activeSelf());
  menu().RewardAfterVideo();
  EXPECT_EQ(stats().CoinsCount(), 250);
  EXPECT_EQ(menu().lifeTimecoins[0]->text(), "250");
}

TEST_F(MainMenuScreenTest, OnlyAMissionWaitingToBeClaimedPulsesTheMissionsButton) {
  for (const char* flag : {"locked", "Completed", "Unlocked"}) {
    SCOPED_TRACE(flag);
    world.prefs().SetString("Mission3", flag);
    world.ReloadScene();
    Seconds(0.1);
    const bool waiting = std::string(flag) == "Unlocked";
    EXPECT_EQ(menu().missionCompleteSplash.activeSelf(), waiting);
    EXPECT_EQ(menu().missionBtn.Get<Tween>()->enabled(), waiting);
  }
}

// A double-reward completion that reaches the menu while a panel is open over it starts no run:
// the player is looking at the missions, not at the offer.
TEST_F(MainMenuScreenTest, ADoubleRewardCompletionUnderAnOpenPanelStartsNoRun) {
  ASSERT_TRUE(testsupport::PressVisible(world, MainMenuScreen::kMissionPanelClick));
  Seconds(0.1);
  ASSERT_EQ(GameManager::Instance()->currentState, ScreenState::Missions);
  ASSERT_NE(MainMenuScreen::Instance(), nullptr) << "the menu stays alive under the panel";
  GameManager::rewardMode = GameManager::RewardMode::DoubleNextRun;
  AdsManager::instance()->onRewardedVideoCompleted();
  Seconds(5);
  EXPECT_EQ(GameManager::Instance()->currentState, ScreenState::Missions);
  EXPECT_EQ(MenuManager::Instance()->navigationStack.size(), 2u);
  EXPECT_FALSE(GamePlayManager::Instance()->player.activeSelf()) << "no run under the panel";
}
