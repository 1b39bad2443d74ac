#pragma once
#include "engine/Engine.h"
#include "engine/ui/Text.h"

// The run screen's score and coin counters and their texts, the new-best label, the three speed
// steps of a run and the push of the game-over screen.
class GamePlayGUI : public eng::Component {
 public:
  static constexpr const char* kShowGameOverPopup = "ShowGameOverPopup";  // scheduled by the run coordinator

  static constexpr double kHighScoreLabelSeconds = 1.5;
  // Score above which each speed step applies, its speed (units/s) and camera far plane (units).
  static constexpr int kStep1Score = 2000, kStep2Score = 5000, kStep3Score = 10000;
  static constexpr float kStep1Speed = 40, kStep2Speed = 47, kStep3Speed = 52;
  static constexpr float kStep1FarClip = 180, kStep2FarClip = 170, kStep3FarClip = 160;
  static constexpr float kStep3FogStart = 100.6f, kStep3FogEnd = 145.6f;
  static constexpr double kScoreOffset = 2;  // the runner starts this far along z

  GamePlayGUI();
  // The live component, stored at Init; found in the scene when empty.
  static GamePlayGUI* Instance();

  // ---- fields, in declaration order
  int score = 0;                          // the run's score, recomputed every frame
  int coinsCollected = 0;                 // the run's coins with their multipliers
  int coinsBanked = 0;                    // of coinsCollected, what the balance has been paid so far
  eng::ObjRef highScoreText;              // the new-best label; set with the layout
  eng::Ref<eng::Text> scoreText;          // score in decimal; set with the layout
  eng::Ref<eng::Text> coinText;           // coinsCollected in decimal; set with the layout
  eng::ObjRef videoAdsPopUp;              // notice about video ads; set with the layout
  bool oneTimeShowHighScoreText = false;  // the new-best label has shown in this run
  bool speedCheck1 = false, speedCheck2 = false, speedCheck3 = false;  // speed steps applied

  void OnCoinCollected();    // counts one coin with the powers' and character's multipliers
  void DoubleCoinsCollected();  // a double-coins reward: the run's count and the HUD's counter doubled
  void ShowGameOverPopup();  // scheduled 1 s after a crash: pushes the game-over screen
  void highScoreShow();      // scheduled: hides the new-best label for the rest of the run
  void disableAdsPopUp();    // hides videoAdsPopUp

  void Init() override;
  void Tick() override;

 private:
  void ApplySpeedSteps();

  static eng::InstanceCache<GamePlayGUI> instance;
};
