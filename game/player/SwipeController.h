#pragma once
#include "engine/Engine.h"

// An alternative swipe recogniser: fires while the finger is still moving, as soon as it has
// travelled more than 2 % of the screen width, by the stroke's dominant axis; once per touch.
// Has no screen or run-state test of its own.
class SwipeController : public eng::Component {
 public:
  static constexpr float kMinTravel = 0.02f;  // screen widths

  bool m_IsSwiping = false;      // a stroke is being tracked
  eng::Vec2 m_StartingTouch;     // pixels, where the tracked touch began

  void Tick() override;
};
