// The small panels: the quit confirmation, a dialogue that hides itself, a particle switch and a
// button made of a collider.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "game/ads/AdsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/MyGame.h"
#include "game/menus/AutoDialogueOff.h"
#include "game/menus/MenuManager.h"
#include "game/scenes/GameContent.h"
#include "game/settings/GameSettings.h"
#include "support/GameWorld.h"
#include "support/WorldDriver.h"

using namespace eng;

namespace {

// Opens the quit confirmation with the back key, presses its buttons, and judges each step by the
// current screen, the captured log and the world's quit request. SetUp loads the play scene and
// lets half a second pass so that the main menu is up before the first key. TearDown puts back the
// game state, the quit setting and the ads debug flag, which would otherwise carry over into the
// next test. The dialogue test stands apart, with a bare world of its own.
class QuitConfirmationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::LoadAnsweredPlayScene(world);
    Seconds(0.5);
  }
  void TearDown() override {
    MyGame::gameState = MyGame::GameState::None;
    Settings().quitEndsProgram = true;
    AdsManager::isdebugEnabled = false;
  }
  void Seconds(double s) { testsupport::StepSeconds(world, s); }
  void Back() {
    world.input().FeedBackKey();
    Seconds(0.05);
  }
  ScreenState Current() const { return GameManager::Instance()->currentState; }
  LogCapture log;
  World world;
};

TEST_F(QuitConfirmationTest, EachShowingAsksAnInterstitialAndSaysExitAndNoGoesBack) {
  ASSERT_EQ(Current(), ScreenState::MainMenu);
  AdsManager::isdebugEnabled = true;  // the manager's lines show each request
  const char* kAsked = "ShowGameStateAd called for State = MAINMENU";
  for (int showing = 1; showing <= 2; ++showing) {
    // The log keeps growing over both rounds, so the count just before the key is the base: asked
    // + 1 means this showing made exactly one request.
    const int asked = log.Count(kAsked);
    Back();
    ASSERT_EQ(Current(), ScreenState::ExitPopUp);
    EXPECT_EQ(log.Count("Analytics: Exit"), showing);
    EXPECT_EQ(log.Count(kAsked), asked + 1) << "an interstitial at each showing";
    Back();
    EXPECT_EQ(Current(), ScreenState::ExitPopUp) << "back does nothing over the confirmation";
    ASSERT_TRUE(testsupport::PressVisible(world, "ExitNoButton"));
    EXPECT_EQ(Current(), ScreenState::MainMenu);
  }
  EXPECT_FALSE(world.quitRequested());
}

TEST_F(QuitConfirmationTest, YesEndsTheProgramOrThanksThePlayerWhereAPageCannotClose) {
  Settings().quitEndsProgram = false;
  Back();
  ASSERT_TRUE(testsupport::PressVisible(world, "ExitYesButton"));
  EXPECT_FALSE(world.quitRequested());
  EXPECT_NE(world.FindByName("ThanksPanel"), nullptr);
  ASSERT_TRUE(testsupport::PressVisible(world, "BackToGameButton"));
  EXPECT_EQ(Current(), ScreenState::MainMenu);

  Settings().quitEndsProgram = true;
  Back();
  ASSERT_TRUE(testsupport::PressVisible(world, "ExitYesButton"));
  EXPECT_TRUE(world.quitRequested());
}

TEST(AutoDialogueOffTest, HidesItsDialogueInRealTimeAndAFreshShowingWaitsAgain) {
  World world;
  auto& dialogue = world.Create("Dialogue");
  auto& off = dialogue.Add<AutoDialogueOff>();
  off.Dialogue = dialogue;
  world.SetTimeScale(0);  // a paused game still loses the dialogue
  testsupport::StepSeconds(world, 2);
  dialogue.SetActive(false);
  dialogue.SetActive(true);  // shown again: a new three seconds
  testsupport::StepSeconds(world, 2);
  EXPECT_TRUE(dialogue.activeSelf());
  // Real time since the second showing is now 2 + 1.1 = 3.1 seconds, just past the wait. Had the
  // first two seconds counted, the dialogue would have gone before the check above.
  testsupport::StepSeconds(world, 1.1);
  EXPECT_FALSE(dialogue.activeSelf());
}

}  // namespace
