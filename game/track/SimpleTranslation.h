#pragma once
#include "engine/Engine.h"

// Constant world-space velocity, in scaled time; with a loop length it starts over from where it
// began each time it has gone that far (traffic that keeps coming by).
class SimpleTranslation : public eng::Component {
 public:
  eng::Vec3 direction;   // world axis of the motion; default zero
  float speed = 1;       // units/s along direction; default 1
  float loopLength = 0;  // units gone before it starts over; 0 (default) never

  void Tick() override;

 private:
  double gone_ = 0;  // units along direction since the start or the last start-over
};
