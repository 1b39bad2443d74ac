// Start-up as a player sees it: the consent popup, the progress bar, the play scene.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/flow/AutoLoadNextScene.h"
#include "game/flow/GameManager.h"
#include "game/flow/MyGame.h"
#include "game/menus/MenuManager.h"
#include "game/scenes/GameContent.h"

#include "support/WorldDriver.h"

using namespace eng;

namespace {
// Plays start-up from the loading scene in a World that the tests step by hand, so ten seconds of
// waiting take no real time. Start resets the game state, registers the game and loads the scene;
// a test that needs a saved consent must write it before that call. Progress is then read from two
// places: objects found by name, and log lines counted by LogCapture. The saved GDRPEnable value
// decides which path is taken, the popup or the bar at once.
class StartupFlowTest : public ::testing::Test {
 protected:
  void Start() {
    MyGame::gameState = MyGame::GameState::None;
    RegisterGame(world);
    world.LoadSceneNow(kLoadingScene);
  }
  void Seconds(double s) { testsupport::StepSeconds(world, s); }
  bool Press(const std::string& name) { return testsupport::PressVisible(world, name); }
  // Finds see only objects active in the hierarchy.
  bool Visible(const char* name) { return world.FindByName(name) != nullptr; }
  // Declared before the world, so it is built first and destroyed last and can record log lines
  // for the world's whole life.
  LogCapture log;
  World world;
};
}  // namespace

TEST_F(StartupFlowTest, FirstStartWaitsAtTheConsentPopup) {
  Start();
  Seconds(15);
  EXPECT_TRUE(Visible("GDPR_PopUp"));
  EXPECT_EQ(log.Count("Loading Game Play Scene"), 0);
  EXPECT_EQ(world.prefs().GetInt("GDRPEnable", 0), 0);
  EXPECT_EQ(world.sceneName(), kLoadingScene);
  EXPECT_FALSE(Press("AfterOk")) << "the usable OK appears only after accepting";
}

TEST_F(StartupFlowTest, AcceptingThenOkFillsTheBarAndLoadsThePlayScene) {
  Start();
  Seconds(1);
  ASSERT_TRUE(Press("AcceptButton"));
  EXPECT_FALSE(Visible("AcceptButton"));
  EXPECT_FALSE(Visible("OkButton"));
  EXPECT_TRUE(Visible("AfterAccept"));
  ASSERT_TRUE(Press("AfterOk"));
  EXPECT_FALSE(Visible("GDPR_PopUp"));
  EXPECT_EQ(world.prefs().GetInt("GDRPEnable"), 1);
  // A second tap that still arrives starts no second fill: the bar still takes its ten seconds.
  world.FindComponent<AutoLoadNextScene>()->OnOkButtonClicked();
  // 9.9 s and then 0.2 s more bracket the ten-second fill. A second fill running beside the first
  // would bring the load line too early.
  Seconds(9.9);
  EXPECT_EQ(log.Count("Loading Game Play Scene"), 0);
  Seconds(0.2);
  EXPECT_EQ(log.Count("Loading Game Play Scene"), 1);
  EXPECT_EQ(log.Count("Analytics: Loading"), 1);
  Seconds(1);
  EXPECT_EQ(world.sceneName(), kGamePlayScene);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(world.prefs().GetString("Mission" + std::to_string(i)), "locked");
  ASSERT_NE(MenuManager::Instance(), nullptr);
  EXPECT_EQ(GameManager::Instance()->currentState, ScreenState::MainMenu);
  EXPECT_EQ(MyGame::gameState, MyGame::GameState::Start);
}

TEST_F(StartupFlowTest, LaterStartsGoStraightToTheBarWithWholePercentLabels) {
  world.prefs().SetInt("GDRPEnable", 1);
  Start();
  world.Step(1.0 / 60);
  EXPECT_FALSE(Visible("GDPR_PopUp"));
  auto* label = world.FindByName("ProgressText")->Get<Text>();
  auto* bar = world.FindByName("LoaderSlider")->Get<Slider>();
  // The bar gains 10 a second, so one frame of 1/60 s puts it at about 0.167.
  EXPECT_NEAR(bar->value(), 10.0 / 60, 1e-4);
  EXPECT_EQ(label->text(), "1 %") << "0.17 reads 1 %";
  int bannerLines = 0;
  float firstAbove50 = -1;
  // A full bar needs about 600 frames. The limit of 620 ends the loop even if the load line never
  // comes.
  for (int i = 0; i < 620 && log.Count("Loading Game Play Scene") == 0; ++i) {
    world.Step(1.0 / 60);
    int now = log.Count("ShowBannerBottomLeft");
    if (now != bannerLines && firstAbove50 < 0) firstAbove50 = bar->value();
    bannerLines = now;
  }
  EXPECT_EQ(bannerLines, 1) << "the half-way banners are shown once";
  EXPECT_GT(firstAbove50, 50.0f);
  // A frame adds about 0.17, so the first value above 50 is at most about 50.17.
  EXPECT_LT(firstAbove50, 50.5f);
  EXPECT_EQ(label->text(), "100 %");
  EXPECT_EQ(bar->value(), 100.0f);
  EXPECT_EQ(log.Count("Loading Game Play Scene"), 1);
}
