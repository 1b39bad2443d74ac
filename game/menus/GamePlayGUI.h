#pragma once
#include "engine/Engine.h"

// The run screen's score and coin counters and the push of the game-over screen.
class GamePlayGUI : public eng::Component {
 public:
  GamePlayGUI();
  static GamePlayGUI* Instance();

  int score = 0;           // the run's score
  int coinsCollected = 0;  // the run's collected coins with their multipliers

  // Scheduled by the run coordinator 1 s after a crash: pushes the game-over screen.
  void ShowGameOverPopup();

  void Init() override;

 private:
  static eng::Ref<GamePlayGUI> instance_;
};
