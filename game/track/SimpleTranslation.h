#pragma once
#include "engine/Engine.h"

// Constant world-space velocity, in scaled time.
class SimpleTranslation : public eng::Component {
 public:
  eng::Vec3 direction;  // world axis of the motion; default zero
  float speed = 1;      // units/s along direction; default 1

  void Tick() override;
};
