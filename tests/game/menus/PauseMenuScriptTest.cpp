// The pause screen of PAUSEMENU: it holds the gestures while shown, and its play again and home
// reload the scene with time running.
#include <gtest/gtest.h>

#include "game/menus/PauseMenuScript.h"
#include "tests/game/menus/HudTestScene.h"

namespace {

class PauseMenuTest : public ::testing::Test {
 protected:
  PauseMenuScript& Show() {
    auto& screen = s.world.Create("PAUSEMENU").Add<PauseMenuScript>();
    s.world.SetTimeScale(0);
    s.Step();
    return screen;
  }
  SwipeControl& swipes() { return *s.gpm().mainCamera.Get<SwipeControl>(); }

  HudTestScene s;
};

TEST_F(PauseMenuTest, GesturesStopWhileShownAndComeBackOnResume) {
  PauseMenuScript& screen = Show();
  EXPECT_FALSE(swipes().enabled());
  screen.ResumeCallBack();
  EXPECT_TRUE(swipes().enabled());
  EXPECT_EQ(s.world.timeScale(), 1);
}

TEST_F(PauseMenuTest, PlayAgainKeepsTheBestAndStartsTheNextRunAtOnce) {
  s.stats().SetHighScore(10);
  s.RunTo(30);
  eng::Ref<HudController> before = &s.hud();
  Show().ReStart();
  s.Step(2);  // the reload at the end of the frame, the new scene's first frame
  EXPECT_FALSE(before) << "the scene was reloaded";
  EXPECT_EQ(s.stats().HighScore(), 30);
  EXPECT_EQ(s.world.timeScale(), 1);
  EXPECT_TRUE(s.gpm().player.activeSelf());
}

TEST_F(PauseMenuTest, HomeReloadsOntoTheMenuWithTimeRunning) {
  eng::Ref<HudController> before = &s.hud();
  Show().HomeCallBack();
  s.Step(2);  // the reload at the end of the frame, the new scene's first frame
  EXPECT_FALSE(before);
  EXPECT_EQ(s.world.timeScale(), 1);
  EXPECT_FALSE(s.gpm().player.activeSelf());
}

}  // namespace
