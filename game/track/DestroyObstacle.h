#pragma once
#include "engine/Engine.h"

// On a direct child of a pooled obstacle: once the main camera is beyond it, the obstacle is
// switched off, which gives it back to its pool.
class DestroyObstacle : public eng::Component {
 public:
  static constexpr double kFirstCheck = 1;     // scaled seconds after each switch-on
  static constexpr double kCheckInterval = 2;  // scaled seconds between checks

  DestroyObstacle();
  void CheckForCameraPosition();
  void Enabled() override;
};
