#pragma once
#include <string>

#include "engine/Engine.h"

// Keeps the figures of a session of runs for the headless summary: the best score, the coins and
// the distance of all runs together, the crashes, the revives and the runs played. Its object is kept alive, so it
// follows the play scene through its reloads.
class RunRecorder : public eng::Component {
 public:
  static RunRecorder* instance();

  int bestScore() const { return bestScore_; }
  int coins() const { return coinsBefore_ + runCoins_; }
  int distance() const { return static_cast<int>(distanceBefore_ + runDistance_); }
  int crashes() const { return crashes_; }
  int revives() const { return revives_; }
  int runs() const { return runs_; }
  // "score=<int> coins=<int> distance=<int> crashes=<int> revives=<int> runs=<int>"
  std::string SummaryLine() const;

  void Init() override;
  void LateTick() override;

 private:
  static eng::InstanceCache<RunRecorder> instance_;
  eng::ComponentId runner_;       // the runner of the run being recorded
  double startZ_ = 0;             // where that runner started
  int runCoins_ = 0;              // this run's coins so far
  double runDistance_ = 0;        // this run's distance so far, units
  int coinsBefore_ = 0;           // earlier runs' coins
  double distanceBefore_ = 0;     // earlier runs' distance
  int bestScore_ = 0;
  int crashes_ = 0;
  int revives_ = 0;
  int runs_ = 0;
  int lastState_ = 0;             // the run state at the last frame
  bool leftGameOver_ = false;     // the last frame left GameOver
  eng::ComponentId leftGameOverRunner_;  // the runner at that moment
  eng::ComponentId countedRunner_;       // the runner whose run was counted last
};
