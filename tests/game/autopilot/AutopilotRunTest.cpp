// Whole runs of the real play scene, quick-started: without a player the first train ends the
// run; the autopilot, swiping like a player, keeps going through the speed steps.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/autopilot/Autopilot.h"
#include "game/autopilot/QuickStart.h"
#include "game/autopilot/RunRecorder.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/menus/MenuOps.h"
#include "game/save/GameStats.h"
#include "game/flow/MyGame.h"
#include "game/menus/GameOverMenu.h"
#include "game/menus/GamePlayGUI.h"
#include "game/player/PlayerScript.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/ScreenTemplates.h"
#include "game/scenes/UiKit.h"
#include "game/track/BlockManager.h"
#include "game/track/PlatformManager.h"

using namespace eng;

namespace {

// Each test builds a Session, which seeds a world and quick-starts a run, then steps it at a fixed
// 1/60 s so that frame counts stand for simulated seconds. The checks read singletons and the
// static run state, not values handed back by the session. To reach the game-over flow at a chosen
// moment, tests switch the autopilot off until the run crashes, then on again to watch what it
// does. The counter below is shared by the whole process, so a test that uses it has to zero it
// first.
int gPlayAgains = 0;

// A game-over screen with just a play-again control, standing in for the real one.
struct PlayAgainCounter : Component {
  // Answers the same op the real screen's control uses but only counts, so a press here starts no
  // new run and the game-over screen stays up.
  PlayAgainCounter() { RegisterOp(menu_ops::kReStart, [] { ++gPlayAgains; }); }
};
ObjectId BuildGameOverStandIn(World& w) {
  auto& root = ui::Node(w, "GameOver", {});
  auto& screen = root.Add<GameOverMenu>();
  screen.state = ScreenState::GameOver;
  screen.isPopup = true;
  auto& counter = root.Add<PlayAgainCounter>();
  ui::MakeButton(w, "ReStartButton", root.id(), "Play again", &counter, menu_ops::kReStart);
  return root.id();
}

struct Session {
  explicit Session(uint64_t seed, bool pilot, bool playAgainScreen = false) : world(WorldConfig{.seed = seed}) {
    MyGame::gameState = MyGame::GameState::None;
    RegisterGame(world);
    if (playAgainScreen) world.templates().Register(ScreenTemplateName(ScreenState::GameOver), BuildGameOverStandIn);
    autopilot::AddSessionObjects(world, pilot);
    autopilot::QuickStart(world);
  }
  // Steps until the run state is GameOver or `frames` have passed; returns the frames stepped.
  int RunUntilCrash(int frames) {
    // A crash on the first step returns 1. A result equal to `frames` can mean no crash or one on
    // the very last step, which is why callers that need a crash also assert the state.
    for (int i = 0; i < frames; ++i) {
      world.Step(1.0 / 60);
      if (MyGame::gameState == MyGame::GameState::GameOver) return i + 1;
    }
    return frames;
  }
  World world;
};

TEST(AutopilotRunTest, WithoutAPlayerTheFirstBlocksEndTheRunAndGameOverFollowsASecondLater) {
  Session s(3, false);
  const int crashFrame = s.RunUntilCrash(60 * 60);
  ASSERT_EQ(MyGame::gameState, MyGame::GameState::GameOver);
  PlayerScript* runner = PlayerScript::instance();
  ASSERT_NE(runner, nullptr);
  EXPECT_LT(runner->object().position().z, 2 * 150.0);  // within the first blocks
  EXPECT_GT(crashFrame, 60);
  GameManager* gm = GameManager::Instance();
  // 59 steps are 0.983 s, just short of the second; the two steps after the check reach 1.017 s,
  // leaving a frame for rounding in the summed step times.
  for (int i = 0; i < 59; ++i) s.world.Step(1.0 / 60);
  EXPECT_NE(gm->currentState, ScreenState::GameOver);
  s.world.Step(1.0 / 60);
  s.world.Step(1.0 / 60);
  EXPECT_EQ(gm->currentState, ScreenState::GameOver);
  EXPECT_EQ(RunRecorder::instance()->crashes(), 1);
}

TEST(AutopilotRunTest, QuickStartLaysTheTrackWithTheFirstBlock) {
  Session s(5, false);
  s.world.Step(1.0 / 60);
  PlatformManager* track = PlatformManager::instance();
  ASSERT_NE(track, nullptr);
  EXPECT_EQ(track->segments().size(), 1u);
  // One step in, a single segment is down; the other three follow within the next second.
  for (int i = 0; i < 60; ++i) s.world.Step(1.0 / 60);
  EXPECT_EQ(track->segments().size(), 4u);
  EXPECT_FALSE(BlockManager::instance()->isFirstBlock);
  EXPECT_EQ(MyGame::gameState, MyGame::GameState::Playing);
}

TEST(AutopilotRunTest, AfterACrashTheAutopilotPressesPlayAgainOnTheGameOverScreen) {
  gPlayAgains = 0;
  Session s(3, true, true);
  // Crash it: the autopilot cannot dodge while it is switched off.
  Autopilot* pilot = Autopilot::instance();
  pilot->SetEnabled(false);
  s.RunUntilCrash(60 * 60);
  ASSERT_EQ(MyGame::gameState, MyGame::GameState::GameOver);
  pilot->SetEnabled(true);
  // About one second goes to the screen's delay, the rest is for the autopilot to find the button
  // and press it.
  for (int i = 0; i < 60 * 3; ++i) s.world.Step(1.0 / 60);
  EXPECT_EQ(GameManager::Instance()->currentState, ScreenState::GameOver);
  EXPECT_GE(gPlayAgains, 1);
  // The autopilot's own tally must match the ops that arrived: each press it claims reached the
  // button.
  EXPECT_EQ(pilot->playAgainPresses(), gPlayAgains);
  EXPECT_EQ(s.world.prefs().GetInt("ConsentValue", 0), 0);  // no consent popup ever covered the run
}

TEST(AutopilotRunTest, TheAutopilotRevivesWithCoinsTwiceARunThenPlaysAgain) {
  Session s(3, true);
  Autopilot* pilot = Autopilot::instance();
  pilot->SetEnabled(false);
  s.RunUntilCrash(60 * 60);
  ASSERT_EQ(MyGame::gameState, MyGame::GameState::GameOver);
  GameStats& stats = *GameManager::Instance()->gameStats.get();
  // Set between the crash and switching the autopilot on, so the coins are there when it first
  // looks at the game-over choices.
  stats.SetCoinsCount(10000);
  stats.SetHighScore(1000000);  // no high-score screen in the way
  pilot->SetEnabled(true);
  const ComponentId firstRunner = PlayerScript::instance()->id();
  auto seconds = [&](double t) {
    for (int i = 0; i < static_cast<int>(t * 60); ++i) s.world.Step(1.0 / 60);
  };
  // Each pass begins with a crashed run and ends by forcing the next crash, so the loop leaves a
  // third game over with two revives spent.
  for (int revive = 1; revive <= 2; ++revive) {
    seconds(3);
    EXPECT_EQ(MyGame::gameState, MyGame::GameState::Playing) << "revive " << revive;
    EXPECT_EQ(RunRecorder::instance()->revives(), revive);
    seconds(2);  // out of the grace
    GamePlayManager::Instance()->GameIsOver();
  }
  // The same wait that was enough for each revive must now change nothing.
  seconds(3);
  EXPECT_EQ(MyGame::gameState, MyGame::GameState::GameOver) << "two revives a run at most";
  seconds(12);  // the countdown, play again and "no", the loading overlay
  EXPECT_NE(PlayerScript::instance()->id(), firstRunner) << "a new run";
  EXPECT_EQ(MyGame::gameState, MyGame::GameState::Playing);
  EXPECT_EQ(pilot->playAgainPresses(), 1);
  EXPECT_EQ(RunRecorder::instance()->runs(), 2);
  // One real collision plus the two forced game overs; the new run has added none.
  EXPECT_EQ(RunRecorder::instance()->crashes(), 3);
  EXPECT_EQ(RunRecorder::instance()->revives(), 2) << "play again is not a revive";
}

// The parameter is the world's seed, so each value gives a separately reported run.
class AutopilotSeeds : public ::testing::TestWithParam<uint64_t> {};

TEST_P(AutopilotSeeds, SurvivesTwoMinutesThroughTheFirstSpeedStep) {
  Session s(GetParam(), true);
  // 120 * 60 = 7,200 frames; a smaller result is the frame of the crash, and the message below
  // gives where it happened.
  const int frames = s.RunUntilCrash(120 * 60);
  PlayerScript* runner = PlayerScript::instance();
  ASSERT_NE(runner, nullptr);
  EXPECT_EQ(frames, 120 * 60) << "crashed at z " << runner->object().position().z;
  EXPECT_GT(Autopilot::instance()->swipesSent(), 20);
  EXPECT_GT(GamePlayGUI::Instance()->score, 2000);
  EXPECT_GT(PlatformManager::instance()->recycleCount(), 20);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutopilotSeeds, ::testing::Values(1u, 2u, 3u));

}  // namespace
