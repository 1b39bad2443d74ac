#pragma once
#include "engine/Engine.h"

// The recycle marker of a track segment (a direct child of its root): once the main camera is
// beyond it, the segment is moved to the front of the track.
class DestroyPointOnPlatform : public eng::Component {
 public:
  static constexpr double kCheckInterval = 1;  // scaled seconds between checks

  DestroyPointOnPlatform();
  void CheckForCameraPosition();
  void Begin() override;
};
