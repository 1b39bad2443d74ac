#pragma once
#include "engine/Engine.h"

// On a direct child of a power pickup: once the main camera is beyond it, a new pickup may come
// and this one is destroyed (pickups are not pooled). A pickup switched off instead (an obstacle
// clears pickups lying inside it) is destroyed at once too: nothing switches it on again, and
// switched off it would never pass its check and stay for the whole run.
class DestroyPowerUp : public eng::Component {
 public:
  static constexpr double kCheckInterval = 1;  // scaled seconds, also the first delay

  DestroyPowerUp();
  void CheckForCameraPosition();
  void Begin() override;
  void Disabled() override;
};
