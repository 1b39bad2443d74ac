// The run's score, its speed steps, the new-best label and the coin count.
#include <gtest/gtest.h>

#include "support/AllocationCounter.h"
#include "tests/game/menus/HudTestScene.h"

namespace {

// Each test gets a HudTestScene of its own, so prefs, world and run state start afresh and tests
// may run in any order.
class GamePlayGUITest : public ::testing::Test {
 protected:
  HudTestScene s;
};

TEST_F(GamePlayGUITest, ScoreIsTheDistanceRunAndDoublesWithTheScoreCharacter) {
  struct Case {
    bool doubling;
    double distance;
    int score;
  } cases[] = {{false, -5, 0}, {false, 0.9, 0}, {false, 123.7, 123}, {true, 0.4, 0}, {true, 61.5, 122}};
  for (const Case& c : cases) {
    s.gm().lookDoublesScore = c.doubling;
    s.RunTo(c.distance);
    EXPECT_EQ(s.gui().score, c.score) << "distance " << c.distance << (c.doubling ? " doubled" : "");
    EXPECT_EQ(s.gui().scoreText->text(), std::to_string(c.score));
  }
}

TEST_F(GamePlayGUITest, EachSpeedStepAppliesOnceJustPastItsScore) {
  // The rows depend on their order. The runner's speed is set once before the loop and carried
  // from row to row, so 5000 must still show the 40 reached at 2001. The rows come in pairs around
  // 2000, 5000 and 10000, because a step needs a score strictly above its limit.
  struct Case {
    int score;
    float speed;
    double farClip;
  } cases[] = {{2000, HudTestScene::kStartSpeed, 200},
               {2001, 40, 180},
               {5000, 40, 180},
               {5001, 47, 170},
               {10000, 47, 170},
               {10001, 52, 160}};
  s.runner().speed = HudTestScene::kStartSpeed;
  for (const Case& c : cases) {
    s.RunTo(c.score);
    EXPECT_EQ(s.runner().speed, c.speed) << "score " << c.score;
    EXPECT_EQ(s.camera().farClip, c.farClip) << "score " << c.score;
  }
  EXPECT_FLOAT_EQ(s.fog().fogStartDistance, 100.6f);
  EXPECT_FLOAT_EQ(s.fog().fogEndDistance, 145.6f);

  // Applied steps are not applied again: a speed changed since stays.
  s.runner().speed = 60;
  // 12000 is past all three limits, so a step applied again would put the speed back to 52 or
  // less.
  s.RunTo(12000);
  EXPECT_EQ(s.runner().speed, 60);
}

TEST_F(GamePlayGUITest, TheScoreCharacterReachesTheStepsAtHalfTheDistance) {
  s.gm().lookDoublesScore = true;
  s.runner().speed = HudTestScene::kStartSpeed;
  // 1000 doubled is exactly 2000, which is not yet past the first limit; 1001 doubled is 2002,
  // which is.
  s.RunTo(1000);
  EXPECT_EQ(s.runner().speed, HudTestScene::kStartSpeed);
  s.RunTo(1001);
  EXPECT_EQ(s.runner().speed, 40);
}

TEST_F(GamePlayGUITest, TheNewBestLabelShowsOnceBetweenGameOvers) {
  s.stats().SetHighScore(100);
  eng::SceneObject* label = s.gui().highScoreText.get();
  ASSERT_NE(label, nullptr);
  s.RunTo(100);
  EXPECT_FALSE(label->activeSelf()) << "equal to the best is not a new best";
  s.RunTo(101);
  EXPECT_TRUE(label->activeSelf());
  for (int i = 0; i < 80; ++i) s.RunTo(102 + i);  // about 1.33 s past the best
  EXPECT_TRUE(label->activeSelf());
  // These 15 frames make 95 since the label came up, about 1.58 s, just over its 1.5 s.
  s.Seconds(0.25);
  EXPECT_FALSE(label->activeSelf());
  EXPECT_TRUE(s.gui().oneTimeShowHighScoreText);
  s.Seconds(5);
  EXPECT_FALSE(label->activeSelf()) << "the condition still holds, the label stays hidden";

  // A game over clears the flag: the next pass shows it again, for the full 1.5 s.
  s.gui().oneTimeShowHighScoreText = false;
  s.Step();
  EXPECT_TRUE(label->activeSelf());
  s.Seconds(1.4);
  EXPECT_TRUE(label->activeSelf());
  s.Seconds(0.2);
  EXPECT_FALSE(label->activeSelf());
}

TEST_F(GamePlayGUITest, ACoinCountsWithTheMultipliersAndAddsOneToTheBalance) {
  struct Case {
    bool doubleCoins, coinCharacter;
    int added;
  } cases[] = {{false, false, 1}, {true, false, 2}, {false, true, 2}, {true, true, 4}};
  // Runs up over the rows as 1, 3, 5 and 9. The multipliers act on this run count, while the saved
  // balance grows by one coin whatever they are.
  int run = 0;
  for (const Case& c : cases) {
    PlayerPowerManager::instance()->isDoubleCoinsEnabled = c.doubleCoins;
    s.gm().lookDoublesCoins = c.coinCharacter;
    const int balance = s.stats().CoinsCount();
    s.gui().OnCoinCollected();
    run += c.added;
    EXPECT_EQ(s.gui().coinsCollected, run) << c.doubleCoins << c.coinCharacter;
    EXPECT_EQ(s.gui().coinText->text(), std::to_string(run));
    EXPECT_EQ(s.stats().CoinsCount(), balance + 1);
  }
}

TEST_F(GamePlayGUITest, ASteadyFrameOfTheHudAllocatesNothing) {
  // A best far out of reach keeps the new-best label out of the measured frames.
  s.stats().SetHighScore(1000000);
  s.Seconds(3.5);  // past the first spawn and the fog
  HudController& hud = s.hud();
  // The 330 frames take 0.165 off a full bar, so it never gets down to the 0.01 at which its icon
  // hides.
  hud.fillBar[0]->SetFillAmount(1);
  double z = 100;
  auto frame = [&] {
    z += 0.6;
    hud.ShowMagnetPowerUpBar(0.0005f);
    s.gui().OnCoinCollected();
    s.RunTo(z);
  };
  for (int i = 0; i < 30; ++i) frame();  // warm up: texts reach their working length
  const uint64_t before = testsupport::AllocationCount();
  for (int i = 0; i < 300; ++i) frame();
  EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
  // Shows that the measured frames did move the score: 330 steps of 0.6 from 100 end near 298,
  // still below the first speed step.
  EXPECT_GT(s.gui().score, 200);
}

}  // namespace
