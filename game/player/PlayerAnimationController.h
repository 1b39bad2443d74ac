#pragma once
#include "engine/Engine.h"

// Returns the runner model to its running clip after a jump, roll or lane change, ends a roll, and
// restores the run clip when the HUD's Vantrel save ends the Vantrel run. Sits on the runner model.
class PlayerAnimationController : public eng::Component {
 public:
  static constexpr const char* kPlayRunAnimation = "PlayRunAnimation";  // operation, spelt as its controls call it
  PlayerAnimationController();
  // The live component: set at Init, found in the scene when empty.
  static PlayerAnimationController* instance();

  // Ends a roll in every run state; replays the run clip while a run is played and the jetpack is off.
  // Also an operation by this name.
  void PlayRunAnimation();
  // Called by the HUD's Vantrel save.
  void OnVantrelRunDisable();

  void Init() override;

 private:
  static eng::InstanceCache<PlayerAnimationController> instance_;
};
