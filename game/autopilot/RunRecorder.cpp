/*
 * Gathers the totals of a session by comparing each frame's runner, run state and counters with
 * those kept from the frame before. A new runner id marks a new run, so LateTick first banks the
 * finished run, then settles crashes, revives and the run count, and last raises the current
 * figures. SummaryLine joins the totals into one line.
 */
#include "game/autopilot/RunRecorder.h"

#include <algorithm>

#include "game/flow/MyGame.h"
#include "game/menus/GamePlayGUI.h"
#include "game/player/PlayerScript.h"

eng::InstanceCache<RunRecorder> RunRecorder::instance_;

RunRecorder* RunRecorder::instance() { return instance_.Find(); }

void RunRecorder::Init() { instance_ = this; }

void RunRecorder::LateTick() {
  PlayerScript* runner = PlayerScript::instance();
  if (runner && runner->id() != runner_) {
    // A new play scene: the last run's figures are final.
    coinsBefore_ += runCoins_;
    distanceBefore_ += runDistance_;
    runCoins_ = 0;
    runDistance_ = 0;
    runner_ = runner->id();
    startZ_ = runner->object().position().z;
  }
  const int state = static_cast<int>(MyGame::gameState);
  const int over = static_cast<int>(MyGame::GameState::GameOver);
  const int playing = static_cast<int>(MyGame::GameState::Playing);
  // Play again also leaves GameOver for Playing, just before its reload: a revive is a run that
  // goes on with the same runner one frame later.
  if (leftGameOver_) {
    if (runner && runner->id() == leftGameOverRunner_ && state != over) revives_ += 1;
    leftGameOver_ = false;
  }
  // Counted on entering GameOver, so a hundred frames spent there are one crash.
  if (state == over && lastState_ != over) crashes_ += 1;
  if (state != over && lastState_ == over) {
    leftGameOver_ = true;
    leftGameOverRunner_ = runner ? runner->id() : eng::ComponentId{};
  }
  // Counted once per runner, so neither a revive nor the short Playing before a reload adds a run.
  if (state == playing && runner && runner->id() != countedRunner_) {
    countedRunner_ = runner->id();
    runs_ += 1;
  }
  lastState_ = state;
  // Distance never shrinks: start 10, then z 250 and 245, stays 240.
  if (runner) runDistance_ = std::max(runDistance_, runner->object().position().z - startZ_);
  if (GamePlayGUI* gui = GamePlayGUI::Instance()) {
    runCoins_ = std::max(runCoins_, gui->coinsCollected);
    bestScore_ = std::max(bestScore_, gui->score);
  }
}

std::string RunRecorder::SummaryLine() const {
  return "score=" + std::to_string(bestScore_) + " coins=" + std::to_string(coins()) +
         " distance=" + std::to_string(distance()) + " crashes=" + std::to_string(crashes_) +
         " revives=" + std::to_string(revives_) + " runs=" + std::to_string(runs_);
}
