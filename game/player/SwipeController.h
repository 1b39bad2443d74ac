#pragma once
#include "engine/Engine.h"

// An alternative swipe recogniser: fires while the finger is still moving, as soon as it has
// travelled more than 2 % of the screen width, by the stroke's dominant axis; once per touch.
// Has no screen or run-state test of its own unless `onlyWhenChosen` gives it the game's: the
// play scene attaches it beside SwipeControl that way, for players who choose instant swipes.
class SwipeController : public eng::Component {
 public:
  static constexpr float kMinTravel = 0.02f;  // screen widths, at normal sensitivity

  bool m_IsSwiping = false;      // a stroke is being tracked
  eng::Vec2 m_StartingTouch;     // pixels, where the tracked touch began
  // Acts only when the player chose instant swipes, on the run screen while a run is played, at
  // the player's swipe sensitivity, and through SwipeControl's Swiped (the tutorial sees it); default false.
  bool onlyWhenChosen = false;

  void Tick() override;
};
