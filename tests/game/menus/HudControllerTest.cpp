// The run HUD: power bars, the Vantrel charges and save, the pickup and letter spawns, the fog,
// the pause panel, and home and play again.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/ui/RectTransform.h"
#include "tests/game/menus/HudTestScene.h"

namespace {

class HudTest : public ::testing::Test {
 protected:
  HudTestScene s;

  bool Shown(const eng::ObjRef& o) const { return o.activeSelf(); }
};

TEST_F(HudTest, TheRunIsPlayingWithTheRunsFarPlaneAndRevivePriceOnceTheHudBegins) {
  // The scene's constructor has already stepped one frame, so the HUD has begun by the time these
  // values are read.
  EXPECT_EQ(MyGame::gameState, MyGame::GameState::Playing);
  EXPECT_EQ(s.camera().farClip, 200);
  EXPECT_EQ(RunCarryOver::Instance()->revivePrice, 100);
}

TEST_F(HudTest, ABarStepDrainsItsBarAndHidesItsIconAtOneHundredth) {
  using Step = void (HudController::*)(float);
  struct Case {
    const char* name;
    Step step;
    eng::Image* (*bar)(HudController&);
    eng::ObjRef (*icon)(HudController&);
  } cases[] = {
      {"magnet", &HudController::ShowMagnetPowerUpBar, [](HudController& h) { return h.fillBar[0].get(); },
       [](HudController& h) { return h.powerUp[0]; }},
      {"double coins", &HudController::ShowDoubleCoinsPowerUpBar, [](HudController& h) { return h.fillBar[2].get(); },
       [](HudController& h) { return h.powerUp[2]; }},
      {"jetpack", &HudController::ShowFlyingPowerUpBar, [](HudController& h) { return h.fillBar[3].get(); },
       [](HudController& h) { return h.powerUp[3]; }},
      {"vantrel", &HudController::ShowDoubleTapPowerUpBar, [](HudController& h) { return h.doubleTapPowerBar.get(); },
       [](HudController& h) { return h.doubleTapPower; }},
  };
  for (const Case& c : cases) {
    HudController& hud = s.hud();
    eng::Image* bar = c.bar(hud);
    ASSERT_NE(bar, nullptr) << c.name;
    EXPECT_FALSE(c.icon(hud).activeSelf()) << c.name << " starts hidden";
    // 0.5 less 0.125 leaves 0.375, well above the limit, so the icon must come on.
    bar->SetFillAmount(0.5f);
    (hud.*c.step)(0.125f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.375f) << c.name;
    EXPECT_TRUE(c.icon(hud).activeSelf()) << c.name;
    // At the limit the call hides the icon and returns the bar as it was; taking the step as well
    // would leave it below zero.
    bar->SetFillAmount(0.01f);
    (hud.*c.step)(0.125f);
    EXPECT_FALSE(c.icon(hud).activeSelf()) << c.name << " hides at exactly 0.01";
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.01f) << c.name << " without a further step";
  }
}

TEST_F(HudTest, ThePowerBarEmptiesOverThePowersDuration) {
  // No world frame is stepped in this test: each call to the bar's step stands for one frame of
  // the power.
  eng::Image& bar = *s.hud().fillBar[0].get();
  bar.SetFillAmount(1);
  const double duration = 7;
  int frames = 0;
  // The icon is hidden until the first step shows it, so the frame count is what lets the loop
  // begin.
  while (s.hud().powerUp[0].activeSelf() || frames == 0) {
    // Each call takes 1/420 of the bar for a power of 7 s. The icon goes at 0.01 and not at empty,
    // which drops the last few frames and is why the total is compared with a tolerance.
    s.hud().ShowMagnetPowerUpBar(static_cast<float>(HudTestScene::kFrame / duration));
    // The bound ends the test if the bar stops draining, where the loop would otherwise run
    // forever.
    ASSERT_LT(++frames, 1000);
  }
  EXPECT_NEAR(frames * HudTestScene::kFrame, duration, 0.05);
}

TEST_F(HudTest, TheFirstRunShowsTheDoubleTapHintForThreeSecondsLaterRunsDoNot) {
  EXPECT_TRUE(Shown(s.hud().doubleTapGamePlayIcon));
  // The showing is recorded in the stats, and that record is what keeps the hint away after the
  // reload below.
  EXPECT_EQ(s.stats().FirstTimeDoubleTapIconShow(), 1);
  s.Seconds(2.9);
  EXPECT_TRUE(Shown(s.hud().doubleTapGamePlayIcon));
  s.Seconds(0.2);
  EXPECT_FALSE(Shown(s.hud().doubleTapGamePlayIcon));

  // hud() looks the instance up on each call, so the check after the reload reads the new scene's
  // HUD and not the old one.
  s.world.ReloadScene();
  s.Step(2);
  EXPECT_FALSE(Shown(s.hud().doubleTapGamePlayIcon));
}

TEST_F(HudTest, TheChargeCountShowsForFourSecondsAtTheStartAndOnADoubleTapWithoutCharges) {
  EXPECT_TRUE(Shown(s.hud().vantrelIcon));
  EXPECT_EQ(s.hud().iconText->text(), "0");
  s.Seconds(4.1);
  EXPECT_FALSE(Shown(s.hud().vantrelIcon));

  // With no charge to spend, the double tap brings up the count of 0 instead of using the power.
  s.stats().SetVantrelPurchase(0);
  s.gm().VantrelActiveOnDoubleTap();
  EXPECT_TRUE(Shown(s.hud().vantrelIcon));
  EXPECT_EQ(s.hud().iconText->text(), "0");
  s.Seconds(3);
  s.hud().DoubleTapBuyerPopUpActive();  // a second tap restarts the four seconds
  // This is 6.9 s after the first tap. Had the second tap not restarted the time, the count would
  // have gone after 4 s.
  s.Seconds(3.9);
  EXPECT_TRUE(Shown(s.hud().vantrelIcon));
  s.Seconds(0.2);
  EXPECT_FALSE(Shown(s.hud().vantrelIcon));

  // Only the state is set here, without opening the pause panel, so the popup's own look at the
  // state is what is tested.
  s.gm().currentState = ScreenState::PAUSEMENU;
  s.hud().DoubleTapBuyerPopUpActive();
  EXPECT_FALSE(Shown(s.hud().vantrelIcon)) << "not over the pause screen";
}

TEST_F(HudTest, SpendingAChargeShowsTheCountLeftAtOnce) {
  s.stats().SetVantrelPurchase(3);
  // Without this wait the count could still be up from the start of the run, and the check after
  // the tap would prove nothing.
  s.Seconds(4.1);  // the start's showing is over
  s.gm().VantrelActiveOnDoubleTap();
  EXPECT_EQ(s.stats().VantrelPurchase(), 2);
  EXPECT_TRUE(Shown(s.hud().vantrelIcon));
  EXPECT_EQ(s.hud().iconText->text(), "2") << "the pill says what the save holds";
}

TEST_F(HudTest, EveryFifteenSecondsALetterOfTheWordOrAPowerPickupAppearsAhead) {
  // Call this right after the spawn and before the camera moves again, since the distance is
  // measured from where the camera is now. The lift is 1.3 for letters and 0 for pickups over a
  // base height of -1.2.
  auto expectAhead = [&](const eng::SceneObject& o, double lift) {
    const eng::Vec3 p = o.position();
    const auto& lanes = s.gm().lanePositions;
    EXPECT_TRUE(p.x == lanes[0] || p.x == lanes[1] || p.x == lanes[2]) << p.x;
    EXPECT_DOUBLE_EQ(p.y, -1.2 + lift);
    EXPECT_DOUBLE_EQ(p.z, s.gpm().mainCamera->position().z + 200) << "200 ahead of the camera";
  };
  s.Seconds(2.9);
  // Letters carry their place in the word as their name, so for "AB" they are "0" and "1".
  EXPECT_EQ(s.world.FindByName("0"), nullptr);
  s.Seconds(0.2);
  ASSERT_NE(s.world.FindByName("0"), nullptr) << "the first letter 3 s into the run";
  expectAhead(*s.world.FindByName("0"), 1.3);

  // Moving the camera shows that the place is worked out at each spawn: the first letter stood at
  // z 180, from a camera at -20, and the second must stand at 700.
  s.gpm().mainCamera->SetPosition({0, 11, 500});
  // 3.1 s and 14.8 s make 17.9 s, just short of the second spawn at 18 s; the next 0.2 s carries
  // the run past it.
  s.Seconds(14.8);
  EXPECT_EQ(s.world.FindByName("1"), nullptr) << "not before 15 s";
  s.Seconds(0.2);
  ASSERT_NE(s.world.FindByName("1"), nullptr) << "the next letter 15 s later";
  expectAhead(*s.world.FindByName("1"), 1.3);

  // Once the word is complete the slot goes to a power pickup.
  s.daily().UpdateIndexValue(0);
  // Index 1 is the last letter of the two-letter word, so this call completes the challenge.
  s.daily().UpdateIndexValue(1);
  ASSERT_TRUE(s.daily().isChallengeComplete);
  EXPECT_EQ(s.world.FindByName("Pickup"), nullptr);
  // Brings the run to about 33.1 s, just past the third spawn.
  s.Seconds(15);
  ASSERT_NE(s.world.FindByName("Pickup"), nullptr);
  expectAhead(*s.world.FindByName("Pickup"), 0);
}

TEST_F(HudTest, ALetterOrPickupDoneWithIsPlacedAgainInsteadOfANewOne) {
  // Whatever takes a letter or a pickup off the track (the runner, an obstacle, the camera
  // passing it) switches it off.
  auto takeOff = [&](const char* name) {
    eng::SceneObject* o = s.world.FindByName(name);
    // An EXPECT with an early return, because an ASSERT cannot be used in a lambda that returns a
    // value.
    EXPECT_NE(o, nullptr) << name;
    if (!o) return eng::ObjectId{};
    o->SetActive(false);
    return o->id();
  };
  s.Seconds(3.1);
  const eng::ObjectId first = takeOff("0");
  s.Seconds(15);
  takeOff("1");
  // Counted after both letters have appeared but before any pickup has, so the comparison at the
  // end also covers the pickup's first showing.
  const size_t objects = s.world.ObjectCount();
  // With both letters off the track and the word still incomplete, the turn goes back to "0"; the
  // same id proves that it is the same object.
  s.Seconds(15);
  ASSERT_NE(s.world.FindByName("0"), nullptr);
  EXPECT_EQ(s.world.FindByName("0")->id(), first);

  s.daily().UpdateIndexValue(0);
  s.daily().UpdateIndexValue(1);
  s.Seconds(15);
  const eng::ObjectId pickup = takeOff("Pickup");
  s.Seconds(15);
  ASSERT_NE(s.world.FindByName("Pickup"), nullptr);
  EXPECT_EQ(s.world.FindByName("Pickup")->id(), pickup);
  EXPECT_EQ(s.world.ObjectCount(), objects) << "nothing made once each has one";
}

TEST_F(HudTest, TheRunsFogComesOnceThreeSecondsIn) {
  EXPECT_FALSE(s.fog().fog);
  s.Seconds(3.1);
  EXPECT_TRUE(s.fog().fog);
  EXPECT_FLOAT_EQ(s.fog().fogStartDistance, 123.2f);
  EXPECT_FLOAT_EQ(s.fog().fogEndDistance, 181.4f);
  // A fog set again on a later frame or spawn would bring back 123.2, so the 50 has to last
  // through the 30 s.
  s.fog().fogStartDistance = 50;  // as the third speed step would
  s.Seconds(30);
  EXPECT_DOUBLE_EQ(s.fog().fogStartDistance, 50);
}

TEST_F(HudTest, PauseFreezesScaledTimeUntilResume) {
  // One second of the run is used up before the pause; the spawn times after the resume count on
  // from it.
  s.Seconds(1);
  s.hud().PauseCallBack();
  EXPECT_TRUE(Shown(s.hud().pausePanel));
  EXPECT_EQ(s.world.timeScale(), 0);
  EXPECT_TRUE(Shown(s.hud().wordPanel));
  EXPECT_FALSE(Shown(s.hud().pauseTimer));
  // Frames go on being stepped, but with a time scale of 0 they add nothing to the scaled timers.
  s.Seconds(10);
  EXPECT_EQ(s.world.FindByName("0"), nullptr) << "the spawn timer stands still";
  EXPECT_TRUE(Shown(s.hud().doubleTapGamePlayIcon)) << "so does the hint's";

  SwipeControl& swipes = *s.gpm().mainCamera.Get<SwipeControl>();
  EXPECT_FALSE(swipes.enabled()) << "presses on the panel are no gestures";
  // Left at 1, this press would pair with the first tap after the resume and be taken for a double
  // tap.
  swipes.TapCount = 1;  // the press on the pause control

  s.hud().ResumeCallBack();
  EXPECT_FALSE(Shown(s.hud().pausePanel));
  EXPECT_EQ(s.world.timeScale(), 1);
  EXPECT_TRUE(swipes.enabled());
  EXPECT_EQ(swipes.TapCount, 0) << "the next tap is not a double tap";
  // 1 s before the pause and 1.9 s after it make 2.9 s of run time, so the letter due at 3 s comes
  // only within the next 0.2 s.
  s.Seconds(1.9);
  EXPECT_EQ(s.world.FindByName("0"), nullptr);
  s.Seconds(0.2);
  EXPECT_NE(s.world.FindByName("0"), nullptr);
}

TEST_F(HudTest, PauseShowsTheCountdownOnceTheWordIsComplete) {
  s.daily().UpdateIndexValue(0);
  s.daily().UpdateIndexValue(1);
  // The word must be complete before the pause, as no frame is stepped between opening the panel
  // and the checks.
  s.hud().PauseCallBack();
  EXPECT_FALSE(Shown(s.hud().wordPanel));
  EXPECT_TRUE(Shown(s.hud().pauseTimer));
}

TEST_F(HudTest, LosingFocusDuringARunOpensThePausePanel) {
  // False means that the application is coming back, which must not open the panel.
  s.world.ApplicationPause(false);
  EXPECT_FALSE(Shown(s.hud().pausePanel));
  s.world.ApplicationPause(true);
  EXPECT_TRUE(Shown(s.hud().pausePanel));
  EXPECT_EQ(s.world.timeScale(), 0);
  // Closes the panel, so that finding it hidden at the end shows that the second loss of focus did
  // not open it.
  s.hud().ResumeCallBack();

  MyGame::gameState = MyGame::GameState::GameOver;
  s.world.ApplicationPause(true);
  EXPECT_FALSE(Shown(s.hud().pausePanel)) << "not under the game-over screen";
}

TEST_F(HudTest, HomeWithNoAdToShowReloadsAtOnceWithTimeRunning) {
  s.hud().PauseCallBack();
  s.hud().HomeCallBack();
  s.hud().HomeCallBack();  // a second press changes nothing
  // A Ref turns false once its object is destroyed. Taken before any frame is stepped, it is how
  // the test sees that the old HUD went with its scene.
  eng::Ref<HudController> before = &s.hud();
  EXPECT_TRUE(Shown(s.hud().Loading));
  EXPECT_FALSE(Shown(s.hud().popup2xLoading));
  s.Seconds(0.1);
  EXPECT_FALSE(before) << "the scene was reloaded";
  EXPECT_EQ(s.world.timeScale(), 1);
  // This flag tells the reloaded scene whether to start a run at once or wait on the main menu;
  // home must leave it false.
  EXPECT_FALSE(RunCarryOver::Instance()->checkFromGameOver);
  EXPECT_FALSE(s.gpm().player.activeSelf()) << "the reloaded scene waits on the main menu";
}

TEST_F(HudTest, PlayAgainOffersTheDoubleRewardThenReloadsIntoANewRunAndKeepsTheBest) {
  s.stats().SetHighScore(50);
  // A score of 80 beats the stored 50, and it has to be saved before the reload discards the run.
  s.RunTo(80);
  s.hud().PauseCallBack();
  s.hud().ReStart();
  EXPECT_EQ(s.world.timeScale(), 0);
  EXPECT_TRUE(Shown(s.hud().Loading));
  EXPECT_TRUE(Shown(s.hud().popup2xLoading));

  // Stands in for the finished video. The reward is held in a static, so it outlives the reload
  // and can reach the next run.
  s.hud().OnRewarded2xLoadingCallback();
  EXPECT_EQ(GameManager::rewardMode, GameManager::RewardMode::DoubleNextRun);

  eng::Ref<HudController> before = &s.hud();
  s.hud().onNoButtonClicked();
  EXPECT_FALSE(Shown(s.hud().popup2xLoading));
  s.Seconds(0.1);
  EXPECT_FALSE(before) << "the scene was reloaded";
  EXPECT_EQ(s.stats().HighScore(), 80);
  EXPECT_EQ(s.world.timeScale(), 1);
  EXPECT_TRUE(s.gpm().player.activeSelf()) << "the reloaded scene starts the run at once";
}

TEST_F(HudTest, ADoubleRewardVideoOfAnotherScreenDoesNotRestartFromTheHud) {
  eng::Ref<HudController> before = &s.hud();
  // Called with no play again before it. The handler must then do nothing, or a video watched on
  // another screen would restart the run.
  s.hud().onNoButtonClicked();
  s.Seconds(5);
  EXPECT_TRUE(before);
  EXPECT_FALSE(RunCarryOver::Instance()->checkFromGameOver);
}

TEST_F(HudTest, TheVantrelSaveProtectsTheRunnerForOneSecond) {
  // Sets up a runner who has just been caught with the power on: the save needs the power flag,
  // and must turn the game over back into play.
  PlayerPowerManager::instance()->isVantrelRunPower = true;
  MyGame::gameState = MyGame::GameState::GameOver;
  s.hud().DoubleTapSavePlayer();
  EXPECT_TRUE(Shown(s.hud().doubleTapSpriteAnim));
  EXPECT_TRUE(s.gpm().runnerSparkle.activeSelf());
  EXPECT_FALSE(s.mover().detectCollisions);
  EXPECT_EQ(MyGame::gameState, MyGame::GameState::Playing);
  // The flag is used up by the save, so one activation saves the runner only once.
  EXPECT_FALSE(PlayerPowerManager::instance()->isVantrelRunPower);
  s.Seconds(0.9);
  EXPECT_FALSE(s.mover().detectCollisions);
  s.Seconds(0.2);
  EXPECT_TRUE(s.mover().detectCollisions);
  EXPECT_FALSE(Shown(s.hud().doubleTapSpriteAnim));
  EXPECT_FALSE(s.gpm().runnerSparkle.activeSelf());
}

TEST(HudLayoutTest, EveryWidgetFitsAPortraitPhoneAndTheControlsArePressable) {
  // Every screen size gets a world of its own, with the size set before the canvas is built and
  // the frame stepped. The sizes cover a common, a very tall and a small portrait screen.
  for (eng::Vec2 screen : {eng::Vec2{1080, 1920}, eng::Vec2{1080, 2520}, eng::Vec2{720, 1280}}) {
    eng::World w;
    w.input().SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    auto& canvas = w.Create("Canvas");
    canvas.Add<eng::Canvas>();
    const eng::ObjectId root = BuildHudScreen(w);
    w.Get(root)->SetParent(canvas.id(), false);
    w.Step(HudTestScene::kFrame);

    int widgets = 0;
    std::map<std::string, eng::SceneObject*> byName;  // hidden ones too
    // Walks the tree with a stack of its own and goes into children whether or not they are
    // active, so closed panels are measured too. Names that repeat overwrite each other in the
    // map, so the controls looked up below need unique names.
    std::vector<eng::ObjectId> open{root};
    while (!open.empty()) {
      eng::SceneObject& o = *w.Get(open.back());
      open.pop_back();
      byName[std::string(o.name())] = &o;
      for (eng::ObjectId c : o.children()) open.push_back(c);
      const eng::ScreenRect r = eng::RectTransform::Place(o).Rect();
      // Half a pixel is allowed on each side for rounding when the layout is scaled.
      EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.w <= screen.x + 0.5f && r.y + r.h <= screen.y + 0.5f)
          << o.name() << " leaves the " << screen.x << "x" << screen.y << " screen";
      ++widgets;
    }
    // Guards the walk itself: an almost empty tree would pass the bounds check without testing
    // much.
    EXPECT_GT(widgets, 40);
    // The controls a player or a script presses, each bound to an operation that exists.
    for (const char* name : {"PauseButton", "ResumeButton", "ReStartButton", "HomeButton", "YesButton", "NoButton",
                             "CloseButton"}) {
      // Looking up a missing name adds a null entry, which the next line catches.
      eng::SceneObject* o = byName[name];
      ASSERT_NE(o, nullptr) << name;
      eng::Button* b = o->Get<eng::Button>();
      ASSERT_NE(b, nullptr) << name;
      ASSERT_EQ(b->onClick.size(), 1u) << name;
      // The button stores an id and an operation name, which the compiler cannot check. Both are
      // resolved here without pressing, so a renamed operation fails in this test and not in play.
      eng::Component* target = w.GetComponent(b->onClick[0].target);
      ASSERT_NE(target, nullptr) << name;
      EXPECT_TRUE(target->HasOp(b->onClick[0].op)) << name;
    }
  }
}

}  // namespace

TEST_F(HudTest, TheBottomHintKeepsAboveWhatTheShellCoversAtTheBottomEdge) {
  s.world.input().SetScreenSize(360, 640);
  eng::SceneObject* hint = s.hud().doubleTapGamePlayIcon.get();
  ASSERT_NE(hint, nullptr);
  // Steps a frame first, so that a new inset or screen size has reached the layout, and then gives
  // the hint's lower edge in pixels above the bottom of the screen.
  auto bottomOf = [&] {
    s.Step();
    return eng::RectTransform::Place(*hint).Rect().y;
  };
  const float usual = bottomOf();
  // Each inset counts from the usual place and not from the last one: 120 after 56 must lift the
  // hint by 120, not by 176.
  for (float covered : {56.0f, 120.0f}) {
    s.world.ui().SetBottomInset(covered);
    EXPECT_NEAR(bottomOf(), usual + covered, 0.5f) << covered << " px covered: the hint moves up by as much";
  }
  s.world.input().SetScreenSize(412, 915);  // the screen's scale changes: still clear
  // The new size changes the scale and with it the usual height, so only being clear of the 120 px
  // can be checked.
  EXPECT_GT(bottomOf(), 120.0f);
  s.world.input().SetScreenSize(360, 640);
  s.world.ui().SetBottomInset(0);
  EXPECT_FLOAT_EQ(bottomOf(), usual) << "uncovered, it is back in its place";
}
