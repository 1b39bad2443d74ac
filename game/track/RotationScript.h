#pragma once
#include "engine/Engine.h"

// Turns the object about its own z axis, stepped with physics.
class RotationScript : public eng::Component {
 public:
  bool rotate = false;  // motion on; default false
  float speed = 1;      // degrees per physics step; default 1

  void PhysicsTick() override;
};
