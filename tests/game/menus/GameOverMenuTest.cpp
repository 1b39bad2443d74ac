// The end of a run in the real play scene: the countdown and revive offer, coin and video revives,
// the results, the high-score screen, the rate prompt, play again and home.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioChannel.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Camera.h"
#include "engine/services/RunSharing.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RewardedVideo.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/MyGame.h"
#include "game/flow/RunCarryOver.h"
#include "game/flow/RunEnd.h"
#include "game/menus/GameOverMenu.h"
#include "game/menus/GamePlayGUI.h"
#include "game/menus/HudController.h"
#include "game/menus/MenuManager.h"
#include "game/menus/RatePrompt.h"
#include "game/menus/ReviveOffer.h"
#include "game/menus/RunResults.h"
#include "game/player/PlayerScript.h"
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

// Puts each test in a run already under way in the play scene. Tests move time on with Seconds,
// end the run with CrashAt, then read the screen's parts through the accessors below, which look
// everything up again at each call because menus close and scenes reload in the middle of a test.
class GameOverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::LoadAnsweredPlayScene(world);
    Seconds(0.05);
    StartRun();
  }
  void TearDown() override {
    // These three are statics, so they outlive the world of one test; left as they are, a pending
    // double reward or reward mode would carry over into the next.
    MyGame::gameState = MyGame::GameState::None;
    GameManager::isRewarded2xEnabled = false;
    GameManager::rewardMode = GameManager::RewardMode::None;
  }
  void StartRun() {
    testsupport::StartRunAsTheMenuDoes();
    Seconds(0.05);
  }
  void Seconds(double s) { testsupport::StepSeconds(world, s); }
  // False when there is no such control to press, which tests use as proof that a button has gone
  // or a popup has closed.
  bool Press(const char* name) { return testsupport::PressVisible(world, name); }
  // A fatal crash with the run at `score`; the game-over screen is up afterwards.
  void CrashAt(int score) {
    PlayerScript& runner = *PlayerScript::instance();
    Vec3 p = runner.object().position();
    // The run's score follows from how far along z she is, so moving her to the score plus its
    // offset is enough: CrashAt(150) makes the screen read 150.
    p.z = score + GamePlayGUI::kScoreOffset;
    runner.object().SetPosition(p);
    GamePlayManager::Instance()->GameIsOver();
    // The game-over screen comes up a moment after the crash. When this wait ends the countdown
    // still reads 5, so tests count its five seconds from here.
    Seconds(1.1);
    // A failed ASSERT returns from the function it stands in, which is why this helper has to
    // return void.
    ASSERT_NE(screen(), nullptr);
    ASSERT_EQ(GameManager::Instance()->currentState, ScreenState::GameOver);
  }
  // Null while no game-over screen is up, as after a revive. The three accessors below dereference
  // it, so they may be called only while the screen exists.
  GameOverMenu* screen() const { return world.FindComponent<GameOverMenu>(); }
  ReviveOffer& offer() const { return *screen()->offer(); }
  RunResults& results() const { return *screen()->results(); }
  RatePrompt& rating() const { return *screen()->rating(); }
  GameStats& stats() const { return *GameManager::Instance()->gameStats.get(); }
  GamePlayGUI& gui() const { return *GamePlayGUI::Instance(); }
  RunCarryOver& keep() const { return *RunCarryOver::Instance(); }
  CharacterMover& mover() const { return *GamePlayManager::Instance()->player.Get<CharacterMover>(); }
  Camera& camera() const { return *GamePlayManager::Instance()->mainCamera.Get<Camera>(); }
  // An unset reference gives "(none)", so a missing text fails as a readable mismatch instead of a
  // null dereference.
  static std::string TextOf(const Ref<Text>& t) { return t ? std::string(t->text()) : "(none)"; }
  static bool Shown(const ObjRef& o) { return o.activeInHierarchy(); }

  // Declared before the world, so it is there before the world is built and is destroyed after it.
  LogCapture log;
  World world;
};

// Despite the word "Above", the number in the event is the upper edge of the band the score falls
// in, and the edge itself belongs to the next band: 299 gives 300, but 300 gives 500. From 28000
// on there is a single last band. The events also come in two word orders, so the whole string is
// compared.
TEST(GameOverDistanceEvent, EachScoreBandHasItsEvent) {
  struct Case {
    int score;
    const char* event;
  } cases[] = {
      {0, "Above_Meter_300"},        {299, "Above_Meter_300"},      {300, "Above_Meter_500"},
      {999, "Above_1000_Meter"},     {1000, "Above_1500_Meter"},    {3999, "Above_4000_Meter"},
      {5000, "Above_8000_Meter"},    {9999, "Above_10000_Meter"},   {19999, "Above_20000_Meter"},
      {27999, "Above_28000_Meter"},  {28000, "Above_30000_Meter"},  {1000000, "Above_30000_Meter"},
  };
  for (const Case& c : cases) EXPECT_STREQ(run_end::DistanceEvent(c.score), c.event) << c.score;
}

TEST_F(GameOverTest, TheOfferCountsDownFromFiveWithItsPriceThenTheResultsShow) {
  // A high score above the run's 150 keeps the high-score screen out of the way, so the results
  // follow the offer directly. Other tests here set a large one for the same reason.
  stats().SetHighScore(1000);
  stats().SetCoinsCount(75);
  CrashAt(150);
  GameOverMenu& s = *screen();
  EXPECT_EQ(s.object().tag(), Name("GameOverPanel"));
  EXPECT_TRUE(Shown(offer().offerPanel));
  EXPECT_FALSE(Shown(results().gameOverPanel));
  // A run's price starts at 100 and the first game over already doubles it, hence 200.
  EXPECT_EQ(TextOf(offer().revivePriceText), "200");
  EXPECT_EQ(TextOf(offer().balanceText), "75");
  EXPECT_EQ(TextOf(s.scoreText), "150");
  EXPECT_EQ(TextOf(offer().timerText), "5");
  EXPECT_EQ(log.Count("Analytics: Above_Meter_300"), 1);
  Seconds(2);
  EXPECT_EQ(TextOf(offer().timerText), "3");
  // With the 2 seconds before, this makes 5.1, just past the end of the countdown.
  Seconds(3.1);
  EXPECT_FALSE(Shown(offer().offerPanel));
  EXPECT_TRUE(Shown(results().gameOverPanel));
  EXPECT_TRUE(Shown(results().Coin2XBtn));
  EXPECT_FALSE(s.reviveOfferOpen());
  EXPECT_EQ(stats().HighScore(), 1000);
  EXPECT_FALSE(Press("SaveButton")) << "the offer is gone with the countdown";
}

TEST_F(GameOverTest, ACoinReviveChargesOnceAndTheNextGameOverAsksDouble) {
  stats().SetHighScore(5000);
  // Exactly the first price, so the revive has to leave a balance of 0.
  stats().SetCoinsCount(200);
  CrashAt(100);
  ASSERT_TRUE(Press("SaveButton"));
  EXPECT_EQ(stats().CoinsCount(), 0);
  EXPECT_EQ(MyGame::gameState, MyGame::GameState::Playing);
  // Coins are put back so that a second charge would show: with 500 in hand, another 200 could be
  // taken.
  stats().SetCoinsCount(500);
  Seconds(0.2);
  EXPECT_TRUE(Press("SaveButton")) << "still on screen for 0.4 s";
  EXPECT_EQ(stats().CoinsCount(), 500) << "a second press takes nothing";
  // 0.5 s after the first press, past the 0.4 s the screen stays up, so the menu has closed and
  // the HUD is the only one left on the stack.
  Seconds(0.3);
  EXPECT_EQ(screen(), nullptr);
  EXPECT_EQ(GameManager::Instance()->currentState, ScreenState::HUDController);
  EXPECT_EQ(MenuManager::Instance()->navigationStack.size(), 1u);
  // During the grace the runner's collisions are switched off, so whatever she crashed into cannot
  // end the run again at once; two seconds later they are back.
  EXPECT_FALSE(mover().detectCollisions) << "the grace";
  Seconds(2);
  EXPECT_TRUE(mover().detectCollisions);

  // Still the same run, so the price doubles from 200 to 400 rather than starting over.
  CrashAt(120);
  EXPECT_EQ(TextOf(offer().revivePriceText), "400");
}

TEST_F(GameOverTest, TooFewCoinsShowsTheNoticeAndChangesNothingElse) {
  stats().SetHighScore(5000);
  // One coin short of the price of 200, the closest balance that must be refused.
  stats().SetCoinsCount(199);
  CrashAt(100);
  ASSERT_TRUE(Press("SaveButton"));
  EXPECT_TRUE(Shown(offer().notEnoughCoin));
  EXPECT_EQ(stats().CoinsCount(), 199);
  EXPECT_EQ(MyGame::gameState, MyGame::GameState::GameOver);
  Seconds(ReviveOffer::kNotEnoughCoinSeconds + 0.1);
  EXPECT_FALSE(Shown(offer().notEnoughCoin));
  Seconds(3);
  EXPECT_TRUE(Shown(results().gameOverPanel)) << "the countdown went on";
}

// Each game over of a run doubles the price and then holds it at 12800. From 100 the seventh game
// over reaches that cap: 200, 400, 800, 1600, 3200, 6400, 12800. Without it, doubling for long
// enough would overflow the int.
TEST_F(GameOverTest, ThePriceDoublesUpToItsCapAndNeverWraps) {
  CrashAt(10);
  EXPECT_EQ(keep().revivePrice, 200);
  // 10000 is no price that doubling from 100 can reach; it shows that a result over the cap,
  // 20000, is cut to 12800 rather than left undoubled.
  struct Case {
    int before, after;
  } cases[] = {{200, 400}, {6400, 12800}, {10000, 12800}, {12800, 12800}};
  for (const Case& c : cases) {
    keep().revivePrice = c.before;
    screen()->GameOverCallBack();  // a later game over of the same run
    EXPECT_EQ(keep().revivePrice, c.after) << c.before;
  }
  EXPECT_EQ(TextOf(offer().revivePriceText), "12800");
}

TEST_F(GameOverTest, ANewBestShowsTheHighScoreScreenThenTheRatePromptOnce) {
  // The rating is held back for a new player's first three ended runs; with three already counted,
  // this crash is the fourth and may ask.
  world.prefs().SetInt(run_end::kRunsEndedKey, 3);  // a player past their first runs
  stats().SetHighScore(100);
  CrashAt(500);
  EXPECT_EQ(stats().HighScore(), 500) << "stored at the game over";
  Seconds(5.1);
  EXPECT_EQ(GameManager::Instance()->currentState, ScreenState::HighScorePanel);
  // While the high-score screen is up the camera draws only layer 5, and the music plays at that
  // screen's own volume. Both must be given back when it closes, which is checked after the next
  // wait.
  EXPECT_EQ(camera().cullingMask, 1u << 5);
  EXPECT_FLOAT_EQ(SoundManager::Instance()->BGM->volume, GameOverMenu::kHighScoreMusicVolume);
  // Long enough for the high-score screen to close by itself, which leads back to the game-over
  // screen with the rating prompt over it.
  Seconds(4.6);
  EXPECT_EQ(GameManager::Instance()->currentState, ScreenState::GameOver);
  EXPECT_EQ(camera().cullingMask, kAllLayers);
  EXPECT_FLOAT_EQ(SoundManager::Instance()->BGM->volume, 1);
  ASSERT_TRUE(Shown(rating().rateUsPop));
  // The prompt stops the world's time, so an answer has to start it again; otherwise the game
  // would stay frozen behind a closed popup.
  EXPECT_EQ(world.timeScale(), 0);
  ASSERT_TRUE(Press("RateYesButton"));
  EXPECT_FALSE(Press("RateYesButton")) << "answered once";
  EXPECT_EQ(world.timeScale(), 1);
  EXPECT_FALSE(Shown(rating().rateUsPop));
  EXPECT_TRUE(Shown(results().gameOverPanel));
  EXPECT_EQ(world.prefs().GetInt(RatePrompt::kRatedKey), 1);

  // After a "yes" a later best goes straight to the results.
  ASSERT_TRUE(Press("ReStartButton"));
  ASSERT_TRUE(Press("NoButton"));
  Seconds(0.2);  // no ad shows: only the reload
  CrashAt(900);
  Seconds(5.1 + 4.6);
  EXPECT_FALSE(Shown(rating().rateUsPop));
  EXPECT_TRUE(Shown(results().gameOverPanel));
}

// The count of ended runs is kept in the prefs, so it survives the reload between runs. Scores of
// 100, 200, 300 and 400 make every run a new best, which leaves the count as the only thing that
// differs at the fourth.
TEST_F(GameOverTest, ANewPlayersFirstThreeBestsAskNoRatingTheFourthDoes) {
  for (int run = 1; run <= 4; ++run) {
    SCOPED_TRACE(run);
    CrashAt(100 * run);  // each one a new best
    Seconds(5.1 + 4.6);  // the countdown, the high-score screen
    ASSERT_TRUE(Shown(results().gameOverPanel));
    EXPECT_EQ(Shown(rating().rateUsPop), run == 4);
    // Stops here because the prompt is now up and has stopped time.
    if (run == 4) break;
    ASSERT_TRUE(Press("ReStartButton"));
    ASSERT_TRUE(Press("NoButton"));
    Seconds(0.2);
  }
}

TEST_F(GameOverTest, TheFifthGameOverAsksForARatingAfterTheCountdownNotOverTheOffer) {
  world.prefs().SetInt(run_end::kRunsEndedKey, 3);
  stats().SetHighScore(5000);
  // One short of the five game overs that bring up the prompt. With the high score far above this
  // run, the counter is the only thing that can ask.
  keep().rateUsCounter = 4;
  CrashAt(100);
  EXPECT_TRUE(Shown(offer().offerPanel));
  EXPECT_FALSE(Shown(rating().rateUsPop));
  EXPECT_EQ(world.timeScale(), 1);
  Seconds(5.1);
  EXPECT_TRUE(Shown(rating().rateUsPop));
  EXPECT_EQ(world.timeScale(), 0);
  // The counter starts again once the prompt has shown, so the next one is another five game overs
  // away.
  EXPECT_EQ(keep().rateUsCounter, 0);
  ASSERT_TRUE(Press("RateNoButton"));
  EXPECT_EQ(world.timeScale(), 1);
  EXPECT_TRUE(Shown(results().gameOverPanel));
  // Only a "yes" is stored as rated.
  EXPECT_EQ(world.prefs().GetInt(RatePrompt::kRatedKey), 0);
}

// Opens the screen without a game over and closes it from outside, before its own time is up. The
// camera's layers therefore have to be restored by the closing itself, not at the end of the
// screen's timer.
TEST_F(GameOverTest, TheHighScoreScreenGivesTheCameraBackHoweverItCloses) {
  MenuManager::Instance()->PushMenu(ScreenState::HighScorePanel);
  Seconds(0.05);
  EXPECT_EQ(camera().cullingMask, 1u << 5);
  MenuManager::Instance()->PopMenu();
  EXPECT_EQ(camera().cullingMask, kAllLayers);
}

// The balance is paid the growth of the run's count, not the count again. The double reward turns
// 60 into 120, of which 30 are banked already, so 90 are added to the 30 held. The video then
// turns 120 into 240 and adds the other 120.
TEST_F(GameOverTest, TheResultsShowWhatTheRunPaidAndTheDoubleCoinsPayTheIncreaseOnce) {
  stats().SetHighScore(5000);
  // 30 coins picked up, counted 60 under a multiplier; the balance got one each.
  stats().SetCoinsCount(30);
  gui().coinsCollected = 60;
  gui().coinsBanked = 30;
  GameManager::isRewarded2xEnabled = true;  // the double-reward offer taken before the run
  CrashAt(100);
  EXPECT_FALSE(GameManager::isRewarded2xEnabled) << "consumed by this game over";
  EXPECT_EQ(TextOf(screen()->coinText), "120");
  EXPECT_EQ(stats().CoinsCount(), 120);
  Seconds(5.1);
  // Called directly, as the reward of a finished video would, since no video can be shown in this
  // fixture.
  results().RewardAfterVideoForSave();
  EXPECT_EQ(TextOf(results().coinsNumber[0]), "240");
  EXPECT_EQ(stats().CoinsCount(), 240);
  EXPECT_FALSE(Shown(results().Coin2XBtn));
  // A reward that comes twice must not double the count again to 480.
  results().RewardAfterVideoForSave();
  EXPECT_EQ(stats().CoinsCount(), 240) << "paid once";
}

TEST_F(GameOverTest, PlayAgainActsOnceAndStartsTheNextRunAtOnce) {
  stats().SetHighScore(5000);
  CrashAt(100);
  Seconds(5.1);
  ASSERT_TRUE(Press("ReStartButton"));
  EXPECT_TRUE(Shown(results().Loading));
  EXPECT_TRUE(Shown(results().popup2xLoading));
  ASSERT_TRUE(Press("NoButton"));
  // The second "no" skips the button and goes straight to the handler, so the handler itself must
  // ignore it. If it did not, the count would be 2 and Restart_2 would be logged.
  results().OnNoButtonClicked();
  EXPECT_EQ(keep().playAgainCount, 1);
  EXPECT_EQ(log.Count("Analytics: Restart_1"), 1);
  EXPECT_EQ(log.Count("Analytics: Restart_2"), 0);
  // An id is kept rather than a pointer, because the reload destroys this runner; a different id
  // afterwards proves the scene is new.
  const ComponentId firstRunner = PlayerScript::instance()->id();
  Seconds(0.2);  // no ad shows: only the reload
  ASSERT_NE(PlayerScript::instance()->id(), firstRunner) << "a fresh scene";
  EXPECT_EQ(GameManager::Instance()->currentState, ScreenState::HUDController);
  EXPECT_EQ(MyGame::gameState, MyGame::GameState::Playing);
  // Back at the starting price, so the first game over of the new run asks 200 again.
  EXPECT_EQ(RunCarryOver::Instance()->revivePrice, 100);
}

TEST_F(GameOverTest, HomeActsOnceAndOpensTheMainMenu) {
  stats().SetHighScore(5000);
  CrashAt(100);
  Seconds(5.1);
  ASSERT_TRUE(Press("HomeButton"));
  // Goes round the button to the handler, which has to guard itself against a second call.
  results().HomeCallBack();  // a second tap does not leave twice
  Seconds(0.2);              // no ad shows: only the reload
  EXPECT_EQ(GameManager::Instance()->currentState, ScreenState::MainMenu);
  EXPECT_FALSE(GamePlayManager::Instance()->player.activeSelf());
  EXPECT_EQ(world.timeScale(), 1);
}

TEST_F(GameOverTest, AVideoRewardAfterTheOfferClosedRevivesNothing) {
  stats().SetHighScore(5000);
  CrashAt(100);
  Seconds(5.1);
  // Stands for a video's reward that arrives late. The results are already up, so the run must
  // stay over and no revive may be logged.
  offer().ContinioueInGameCallBack();
  EXPECT_EQ(MyGame::gameState, MyGame::GameState::GameOver);
  EXPECT_EQ(log.Count("Analytics: Revived"), 0);
}

TEST_F(GameOverTest, AVideoReviveContinuesTheRunOnceAndSaysRevived) {
  stats().SetHighScore(5000);
  CrashAt(100);
  offer().ContinioueInGameCallBack();
  offer().ContinioueInGameCallBack();
  EXPECT_EQ(log.Count("Analytics: Revived"), 1);
  Seconds(0.5);
  EXPECT_EQ(GameManager::Instance()->currentState, ScreenState::HUDController);
  EXPECT_EQ(MyGame::gameState, MyGame::GameState::Playing);
}

TEST_F(GameOverTest, TheCountdownWaitsWhileAFullScreenAdIsUp) {
  stats().SetHighScore(5000);
  CrashAt(100);
  // Opened and closed come as a pair. In between, ten seconds pass, twice the countdown, and the
  // timer still reads 5; after the close it needs its full five seconds.
  AdsManager::FullScreenAdOpened();
  Seconds(10);
  EXPECT_TRUE(screen()->reviveOfferOpen());
  EXPECT_EQ(TextOf(offer().timerText), "5");
  AdsManager::FullScreenAdClosed();
  Seconds(5.1);
  EXPECT_TRUE(Shown(results().gameOverPanel));
}

// No ad network is set up in this fixture, so every request for a video ends in the notice. The
// mode is set to Revive by the press alone; it is the reward, not the mode, that would bring her
// back.
TEST_F(GameOverTest, AVideoControlWithoutAVideoSaysSo) {
  stats().SetHighScore(5000);
  CrashAt(100);
  ASSERT_TRUE(Press("ReviveVideoButton"));
  EXPECT_EQ(GameManager::rewardMode, GameManager::RewardMode::Revive);
  RewardedVideo* panel = RewardedVideo::Instance();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Shown(panel->VideoNotAvailablePopUp));
  EXPECT_EQ(MyGame::gameState, MyGame::GameState::GameOver) << "no reward without a video";
  Seconds(3);
  EXPECT_FALSE(Shown(panel->VideoNotAvailablePopUp));

  // The double-reward offer of play again says so too, and its "no" still leads on.
  Seconds(3);
  ASSERT_TRUE(Press("ReStartButton"));
  ASSERT_TRUE(Press("YesButton"));
  EXPECT_TRUE(Shown(panel->VideoNotAvailablePopUp));
  EXPECT_TRUE(Shown(results().popup2xLoading));
  EXPECT_TRUE(Press("NoButton"));
}

TEST_F(GameOverTest, NothingSpawnsUnderTheGameOverScreen) {
  stats().SetHighScore(100000);
  CrashAt(100);
  const size_t objects = world.ObjectCount();
  Seconds(60);  // the countdown, then the results are left up
  // The small allowance covers the few objects the screens may add; a track still spawning for a
  // minute would go far beyond it.
  EXPECT_LE(world.ObjectCount(), objects + 5);
}

}  // namespace

namespace {

// A save or a revive whose grace ends while the runner is inside a solid train: in every lane, at
// the start speed and at the top speed, she comes out the far end and runs on.
class GraceInTrainTest : public GameOverTest {
 protected:
  // A train whose front lies `inside` units behind where the runner will be when her grace ends.
  double PlaceTrain(int lane, double speed, double graceSeconds) {
    PlayerScript& runner = *PlayerScript::instance();
    // She covers speed times grace before her collisions return, and the front is set 20 units
    // short of that point. At speed 32, each second of grace puts the train 32 units further on.
    // Call this right before the save or revive, since it measures from where she stands now.
    const double front = runner.object().position().z + speed * graceSeconds - 20;
    const ObjectId train = world.Instantiate("train_red");
    world.Get(train)->SetPosition({GameManager::Instance()->lanePositions[static_cast<size_t>(lane)], 0, front});
    return front;
  }
  void InLane(int lane, float speed) {
    PlayerScript& runner = *PlayerScript::instance();
    // The lane number and x are set together, so that her own idea of the lane agrees with where
    // she is.
    runner.currentLane = lane;
    Vec3 p = runner.object().position();
    p.x = GameManager::Instance()->lanePositions[static_cast<size_t>(lane)];
    runner.object().SetPosition(p);
    runner.speed = speed;
  }
  // Runs on until she is past the train's end or `seconds` are over; the furthest z she reached.
  double RunOn(double seconds, double trainEnd) {
    double furthest = 0;
    // Six seconds are at most 360 steps. If she is stopped inside the train, z no longer grows,
    // the time runs out and the result stays short of the end, which fails the caller's check.
    // Leaving one unit past the end keeps good cases short.
    for (int i = 0; i < static_cast<int>(seconds * 60) && furthest <= trainEnd + 1; ++i) {
      world.Step(1.0 / 60);
      furthest = std::max(furthest, PlayerScript::instance()->object().position().z);
    }
    return furthest;
  }
};

// Twelve cases: two ways to get a grace, two speeds, three lanes. The train is taken to end 45
// units past its front, so with 20 behind her she still has about 25 to run when the grace ends.
TEST_F(GraceInTrainTest, ASaveOrAReviveNeverLeavesTheRunnerInsideATrain) {
  for (bool revive : {true, false})
    for (float speed : {32.0f, 52.0f})
      for (int lane = 0; lane < 3; ++lane) {
        SCOPED_TRACE(testing::Message() << (revive ? "revive" : "Vantrel save") << ", speed " << speed << ", lane " << lane);
        // Each case needs a new run: the price is back at its start, so 200 coins always pay for
        // the revive, and no train is left from the case before.
        world.ReloadScene();
        Seconds(0.05);
        StartRun();
        InLane(lane, speed);
        double front = 0;
        if (revive) {
          stats().SetHighScore(1000000);
          stats().SetCoinsCount(200);
          // Ends the run directly, because CrashAt would also move her along the track.
          GamePlayManager::Instance()->GameIsOver();
          Seconds(1.1);
          // The grace is counted from the press: the delay before the revive takes effect, then
          // one second more.
          front = PlaceTrain(lane, speed, ReviveOffer::kReviveDelay + 1);
          ASSERT_TRUE(Press("SaveButton"));
        } else {
          front = PlaceTrain(lane, speed, HudController::kSaveGraceSeconds);
          HudController::Instance()->DoubleTapSavePlayer();
        }
        EXPECT_GT(RunOn(6, front + 45), front + 45) << "she comes out of the train";
      }
}

}  // namespace

namespace {
// The game-over screen's video controls reach a real rewarded video, and its reward comes back
// through the ad manager as on a phone.
class GameOverWithAdsTest : public testsupport::AdsPlaySceneTest {
 protected:
  GameOverWithAdsTest() : AdsPlaySceneTest(13) {}
  void SetUp() override {
    // The base has to set up the scene first; only then is there a run to start and a GameManager
    // to ask.
    AdsPlaySceneTest::SetUp();
    testsupport::StartRunAsTheMenuDoes();
    Seconds(0.05);
    GameManager::Instance()->gameStats->SetHighScore(5000);  // no new best: the results follow the offer
  }
  void Crash() {
    GamePlayManager::Instance()->GameIsOver();
    Seconds(1.1);
    ASSERT_EQ(GameManager::Instance()->currentState, ScreenState::GameOver);
  }
  // Watches the video that is up to its end and closes it.
  void WatchTheVideo() {
    // An overlay of 0 means no ad is up. The kind is checked too, so that an interstitial in its
    // place is not mistaken for the rewarded video.
    ASSERT_NE(net.overlay(), 0u) << "a video is up";
    ASSERT_EQ(net.Find(net.overlay())->kind, TestAdNetwork::Kind::RewardedVideo);
    // Long enough to earn the reward; the short wait after closing lets it come back to the game.
    Seconds(5.2);
    EXPECT_TRUE(net.CloseOverlay());
    Seconds(0.1);
  }
  // Reads the stored save, not the balance in memory. The default of -1 tells a save that was
  // never written from an empty purse.
  int SavedCoins() { return world.prefs().GetInt("coins", -1); }
};
}  // namespace

TEST_F(GameOverWithAdsTest, AWatchedReviveVideoContinuesTheSameRun) {
  const ComponentId runner = PlayerScript::instance()->id();
  Crash();
  ASSERT_TRUE(Press("ReviveVideoButton"));
  Seconds(0.1);
  WatchTheVideo();
  Seconds(0.5);
  EXPECT_EQ(GameManager::Instance()->currentState, ScreenState::HUDController);
  EXPECT_EQ(MyGame::gameState, MyGame::GameState::Playing);
  EXPECT_EQ(PlayerScript::instance()->id(), runner) << "the same run goes on, no reload";
  EXPECT_EQ(log.Count("Analytics: Revived"), 1);
}

TEST_F(GameOverWithAdsTest, AWatchedDoubleCoinsVideoPaysTheRunsCoinsAgainIntoTheSave) {
  GamePlayGUI& gui = *GamePlayGUI::Instance();
  for (int i = 0; i < 25; ++i) gui.OnCoinCollected();  // 25 coins picked up in the run
  Crash();
  Seconds(5.1);  // the offer runs out: the results, with an interstitial over them
  ASSERT_NE(net.overlay(), 0u);
  ASSERT_EQ(net.Find(net.overlay())->kind, TestAdNetwork::Kind::Interstitial);
  // The interstitial covers the results, so it has to go before their buttons can be pressed.
  EXPECT_TRUE(net.CloseOverlay());
  Seconds(0.1);
  // Taken after the game over, so only what the video pays can make a difference.
  const int before = SavedCoins();
  ASSERT_TRUE(Press("Coin2XBtn"));
  Seconds(0.1);
  EXPECT_EQ(SavedCoins(), before) << "nothing before the video's end";
  WatchTheVideo();
  EXPECT_EQ(SavedCoins(), before + 25);
  // The run's count doubles from 25 to 50 while the save gains only the increase of 25.
  EXPECT_EQ(gui.coinsCollected, 50);
  EXPECT_EQ(log.Count("Analytics: Revived"), 0) << "a coins video revives nothing";
  EXPECT_EQ(GameManager::Instance()->currentState, ScreenState::GameOver);
}

// What the results show is what the HUD above them shows, and the controls close up where the
// used double-coins control was.
TEST_F(GameOverWithAdsTest, AfterTheDoubleCoinsVideoTheHudShowsTheResultsCoinsAndNoGapIsLeft) {
  GamePlayGUI& gui = *GamePlayGUI::Instance();
  for (int i = 0; i < 3; ++i) gui.OnCoinCollected();
  Crash();
  Seconds(5.1);
  EXPECT_TRUE(net.CloseOverlay());
  Seconds(0.1);
  RunResults& results = *world.FindComponent<RunResults>();
  auto top = [&](const char* name) {
    const ScreenRect r = world.FindByName(name)->Get<RectTransform>()->WorldRect();
    // The top edge, as y grows upwards; a control that moves up gives a larger value.
    return r.y + r.h;
  };
  // Measured while the double-coins control is still there, to compare with the layout after it
  // has gone.
  const float playAgainTop = top("ReStartButton"), homeTop = top("HomeButton");
  ASSERT_TRUE(Press("Coin2XBtn"));
  WatchTheVideo();
  Seconds(0.1);
  EXPECT_FALSE(results.Coin2XBtn.activeInHierarchy());
  EXPECT_EQ(gui.coinText->text(), "6");
  for (const auto& shown : results.coinsNumber) EXPECT_EQ(shown->text(), gui.coinText->text());
  // The two left close up in the middle of the controls' place: each moves up by half of what the
  // used control and its spacing took.
  const float shift = top("ReStartButton") - playAgainTop;
  // Half of the freed place, so more than 40 here means the used control and its spacing took more
  // than 80.
  EXPECT_GT(shift, 40);
  EXPECT_FLOAT_EQ(top("HomeButton") - homeTop, shift) << "play again and home stay together";
}

// The run is given 500 coins and a distance of 3000, and the missions those reach must be unlocked
// in the prefs while the others stay locked. The two stored words differ in case, "Unlocked" and
// "locked", and are compared exactly.
TEST_F(GameOverTest, AGameOverUnlocksTheEndOfRunMissionsItReached) {
  stats().SetHighScore(1000000);
  gui().coinsCollected = 500;
  // Banked equals collected, so the game over has no further coins to pay out.
  gui().coinsBanked = 500;
  CrashAt(3000);
  for (const char* key : {"Mission1", "Mission4", "Mission0"}) EXPECT_EQ(world.prefs().GetString(key), "Unlocked") << key;
  for (const char* key : {"Mission3", "Mission9"}) EXPECT_EQ(world.prefs().GetString(key), "locked") << key;
  EXPECT_TRUE(keep().missionCompleteCheck);
}

TEST_F(GameOverTest, NoThanksEndsTheOfferAtOnceAndOnlyOnce) {
  stats().SetHighScore(1000);
  // Enough for the price, so the save button below fails because the offer is closed, not for lack
  // of coins.
  stats().SetCoinsCount(5000);
  CrashAt(150);
  Seconds(1);
  ASSERT_TRUE(Press("NoThanksButton"));
  Seconds(0.05);
  EXPECT_FALSE(Shown(offer().offerPanel));
  EXPECT_TRUE(Shown(results().gameOverPanel));
  EXPECT_EQ(stats().CoinsCount(), 5000);
  EXPECT_FALSE(Press("SaveButton")) << "the offer is closed";
  offer().NoThanksCallBack();  // a second answer changes nothing
  Seconds(5);                  // the countdown it stopped never ends the offer a second time
  EXPECT_EQ(offer().stage(), ReviveOffer::Stage::Ended);
  EXPECT_TRUE(Shown(results().gameOverPanel));
}

TEST_F(GameOverTest, NoThanksDuringACoinReviveLeavesTheReviveAlone) {
  stats().SetHighScore(5000);
  stats().SetCoinsCount(5000);
  CrashAt(150);
  ASSERT_TRUE(Press("SaveButton"));
  // The coins are paid but the screen is still up for its short delay. In this gap a "no thanks"
  // must not end the offer, or she would have paid and still be sent to the results.
  ASSERT_TRUE(offer().reviving());
  offer().NoThanksCallBack();
  Seconds(0.6);
  EXPECT_EQ(MyGame::gameState, MyGame::GameState::Playing);
  EXPECT_EQ(GameManager::Instance()->currentState, ScreenState::HUDController);
}

namespace {
// A platform's sharing that says `said` afterwards (empty: the platform tells the player itself).
struct SharingThatSays : eng::RunSharing {
  explicit SharingThatSays(std::string s) : said(std::move(s)) {}
  bool ShareRun(std::string&) override {
    ++shares;
    return true;
  }
  std::string notice() const override { return said; }
  std::string said;
  // Counts the calls, so a press can be shown to share exactly once.
  int shares = 0;
};
}  // namespace

TEST_F(GameOverTest, ShareSaysWhatItDidForAMomentWhereThePlatformDoesNotSayItItself) {
  SharingThatSays desktop("Link copied: paste it to share"), page("");
  stats().SetHighScore(1000);  // no new best: the results come straight after the offer
  CrashAt(150);
  Seconds(5.2);
  ASSERT_TRUE(Shown(results().gameOverPanel));
  // The same screen serves both platforms in turn; the notice must show for the one with words and
  // stay hidden for the one that returns an empty string.
  for (SharingThatSays* sharing : {&desktop, &page}) {
    SCOPED_TRACE(sharing->said);
    world.services().sharing = sharing;
    ASSERT_TRUE(Press("ShareButton"));
    Seconds(0.1);
    EXPECT_EQ(sharing->shares, 1);
    EXPECT_EQ(Shown(results().shareNotice), !sharing->said.empty());
    if (!sharing->said.empty()) {
      EXPECT_EQ(TextOf(results().shareNoticeText), sharing->said);
    }
    Seconds(2.6);
    EXPECT_FALSE(Shown(results().shareNotice)) << "it goes by itself";
    EXPECT_TRUE(Shown(results().gameOverPanel));
  }
  // The world is a member of the fixture and outlives the two local sharings, so its pointer is
  // cleared before they are destroyed.
  world.services().sharing = nullptr;
}
