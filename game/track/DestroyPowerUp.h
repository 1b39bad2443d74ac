#pragma once
#include "engine/Engine.h"

// On a direct child of a power pickup or a letter: once the main camera is beyond it, a new pickup
// may come and this one is switched off, which gives it back to its pool. However it goes (taken
// by the runner, cleared by an obstacle it lay in, passed), it is no longer on screen.
class DestroyPowerUp : public eng::Component {
 public:
  static constexpr double kCheckInterval = 1;  // scaled seconds, also the first delay after each switch-on

  DestroyPowerUp();
  void CheckForCameraPosition();
  // Each showing is checked afresh (switching off cancelled the checks of the last one).
  void Enabled() override;
  void Disabled() override;
};
