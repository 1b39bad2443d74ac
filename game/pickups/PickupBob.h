#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// Makes a power pickup read as something to take: its object bobs gently about where it was
// placed (the pickup's volume, at the runner's reach), `spinner` turns about the vertical and
// `glow` breathes. Cosmetic only: the volume itself never moves.
class PickupBob : public eng::Component {
 public:
  eng::ObjRef spinner;           // turned about y; default none
  eng::ObjRef glow;              // scaled in and out; default none
  float amplitude = 0.3f;        // world units up and down, default 0.3
  float frequency = 0.8f;        // bobs per second, default 0.8
  float spinDegrees = 90;        // degrees per second, default 90
  float glowScale = 1.9f;        // the glow's scale at rest, default 1.9
  float glowBreath = 0.15f;      // its scale goes up and down by this share, default 0.15

  void Begin() override;
  void Tick() override;
  // Back in its pool: at rest, as a new pickup is, so the next showing starts afresh.
  void Disabled() override;

 private:
  void Pose();
  eng::Vec3 rest_;  // local position at Begin
  double age_ = 0;  // scaled seconds of this showing
  bool begun_ = false;
};
