// A run's result counts however the run ends, and once: its best, its coins, the missions it
// unlocked and the analytics event of its end.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/MyGame.h"
#include "game/menus/GamePlayGUI.h"
#include "game/menus/HudController.h"
#include "game/menus/MainMenuScreen.h"
#include "game/menus/MenuOps.h"
#include "game/menus/RatePrompt.h"
#include "game/missions/MissionRules.h"
#include "game/player/PlayerScript.h"
#include "game/save/GameStats.h"
#include "support/GameWorld.h"

namespace {

// The tests put a run into a known state by writing the runner's position and the HUD's coin
// counters, leave it in one or two ways, then compare the saved prefs and the number of end events
// logged. Every case gets its own GameWorld, so nothing saved by one way out can satisfy the next.
// RunTo1500 has to come first and the log capture after it, so that only events from leaving are
// counted.
constexpr const char* kEndEvent = "Analytics: Above_2000_Meter";  // a run of 1,500

GameStats& Stats() { return *GameManager::Instance()->gameStats.get(); }

// A run paused at a score of 1,500 whose 30 coins (with their multipliers) paid the balance 10.
void RunTo1500(testsupport::GameWorld& game) {
  // Paused before the position is written, so the runner does not move on from it during the step
  // that follows.
  ASSERT_TRUE(game.StartRun());
  ASSERT_TRUE(game.Press(HudController::kPauseCallBack));
  PlayerScript& runner = *PlayerScript::instance();
  eng::Vec3 p = runner.object().position();
  // The HUD takes its score from the runner's z less this offset, so this z reads as exactly 1,500
  // once the world has stepped.
  p.z = 1500 + GamePlayGUI::kScoreOffset;
  runner.object().SetPosition(p);
  GamePlayGUI& gui = *GamePlayGUI::Instance();
  // 30 collected with 10 already banked leaves 20 owed. Paid once, the balance goes from 10 to 30;
  // unpaid it stays at 10, and paid twice it would be 50.
  gui.coinsCollected = 30;
  gui.coinsBanked = 10;
  Stats().SetCoinsCount(10);
  game.world().Step(1.0 / 60);
  ASSERT_EQ(gui.score, 1500);
}

struct Kept {
  int best, coins;
  std::string mission1;
};
// Reads the prefs, not the live stats, so it also works after a shutdown. A key that was never
// written comes back as 0 or empty and fails the comparison.
Kept WhatWasKept(testsupport::GameWorld& game) {
  return {game.prefs().GetInt("highScore", 0), game.prefs().GetInt("coins", 0), game.prefs().GetString("Mission1", "")};
}

}  // namespace

TEST(RunEndTest, EveryWayOutOfARunKeepsItsResultOnce) {
  struct Way {
    const char* name;
    void (*leave)(testsupport::GameWorld&);
    int endEvents;  // a hidden page may come back to the run: its end is still to come
  };
  const Way ways[] = {
      {"pause, home",
       [](testsupport::GameWorld& g) {
         ASSERT_TRUE(g.Press(menu_ops::kHomeCallBack));
         g.Seconds(1);
       },
       1},
      {"pause, play again",
       [](testsupport::GameWorld& g) {
         ASSERT_TRUE(g.Press(menu_ops::kReStart));
         ASSERT_TRUE(g.Press(HudController::kOnNoButtonClicked));
         g.Seconds(1);
       },
       1},
      {"a stop signal or a closed window", [](testsupport::GameWorld& g) { g.world().Shutdown(); }, 1},
      {"the page hidden", [](testsupport::GameWorld& g) { g.world().ApplicationPause(true); }, 0},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    testsupport::GameWorld game;
    RunTo1500(game);
    // A failed ASSERT inside RunTo1500 returns only from that helper, so the caller has to stop
    // here itself.
    if (HasFatalFailure()) return;
    eng::LogCapture log;
    way.leave(game);
    const Kept kept = WhatWasKept(game);
    EXPECT_EQ(kept.best, 1500);
    EXPECT_EQ(kept.coins, 30) << "the multipliers are paid";
    EXPECT_EQ(kept.mission1, "Unlocked") << "score 1000 in one run";
    EXPECT_EQ(log.Count(kEndEvent), way.endEvents);
  }
}

TEST(RunEndTest, HomeFromThePauseShowsTheBestAndTheWaitingMissionOnTheMenu) {
  testsupport::GameWorld game;
  RunTo1500(game);
  ASSERT_TRUE(game.Press(menu_ops::kHomeCallBack));
  game.Seconds(1);
  ASSERT_EQ(GameManager::Instance()->currentState, ScreenState::MainMenu);
  MainMenuScreen& menu = *MainMenuScreen::Instance();
  EXPECT_EQ(std::string(menu.highScoretext->text()), "1500");
  EXPECT_TRUE(mission_rules::AnyWaiting(game.prefs())) << "mission 1 waits to be claimed";
}

TEST(RunEndTest, WhereTwoWaysOutMeetTheRunCountsOnce) {
  struct Meeting {
    const char* name;
    void (*leave)(testsupport::GameWorld&);
  };
  const Meeting meetings[] = {
      {"hidden, back, then home",
       [](testsupport::GameWorld& g) {
         // Hiding the page already saves the result but logs no end; going home must then log the
         // one event without paying the coins again.
         g.world().ApplicationPause(true);
         g.world().ApplicationPause(false);
         ASSERT_TRUE(g.Press(menu_ops::kHomeCallBack));
         g.Seconds(1);
       }},
      {"home, then a stop signal under its overlay",
       [](testsupport::GameWorld& g) {
         ASSERT_TRUE(g.Press(menu_ops::kHomeCallBack));
         // No step in between: the shutdown comes while the way home is still under way.
         g.world().Shutdown();
       }},
      {"the game over, then its home",
       [](testsupport::GameWorld& g) {
         ASSERT_TRUE(g.Press(menu_ops::kResumeCallBack));
         GamePlayManager::Instance()->GameIsOver();
         g.Seconds(1.1 + 5.1 + 4.6);  // the screen, the countdown, the high-score screen
         // Not asserted, as the rating prompt need not be showing; if it is, it must be closed
         // before the home button is pressed.
         g.Press(RatePrompt::kRateUsNoCallBack);
         ASSERT_TRUE(g.Press("HomeButton"));
         g.Seconds(1);
         g.world().Shutdown();
       }},
  };
  for (const Meeting& m : meetings) {
    SCOPED_TRACE(m.name);
    testsupport::GameWorld game;
    RunTo1500(game);
    if (HasFatalFailure()) return;
    eng::LogCapture log;
    m.leave(game);
    const Kept kept = WhatWasKept(game);
    // At least, not exactly: the last case resumes the run, so the score may pass 1,500 before it
    // ends.
    EXPECT_GE(kept.best, 1500);
    EXPECT_EQ(kept.coins, 30) << "paid once";
    // Matches on the prefix, so an end event for any distance counts and a second one cannot slip
    // by under another name.
    EXPECT_EQ(log.Count("Analytics: Above_"), 1) << "one end event";
  }
}
