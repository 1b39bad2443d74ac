#pragma once
#include "engine/Engine.h"
#include "game/player/SwipeDirection.h"

// The gesture recogniser the rest of the game knows: reads the primary pointer's press and release,
// turns a release far enough from its press into a swipe by the stroke's angle, and counts
// releases toward the double tap that starts the Vantrel run. Acts only on the run screen while a
// run is being played. Sits on the main camera. With instant swipes a stroke's direction is left
// to SwipeController; with tap zones taps are left to TapZoneControl and do not count.
class SwipeControl : public eng::Component {
 public:
  static constexpr float kMinSwipePixels = 20;      // shorter strokes are taps, at normal sensitivity
  static constexpr float kMinCountedPress = 0.021f;  // seconds; shorter presses are not counted

  float timeOfSwipe = 0;          // seconds the last press lasted
  int TapCount = 0;               // counted releases toward a double tap; 0 at Begin
  float touchStartingTime = 0;    // scaled seconds since the world started, at the press
  float touchEndingTime = 0;      // scaled seconds since the world started, at the release
  eng::Vec2 touchStartingPos;     // pixels, bottom-left origin, at the press
  eng::Vec2 touchEndingPos;       // pixels, bottom-left origin, at the release

  // The runner's operation for a direction (UpSwiped, LeftSwiped, ...), without a recogniser's bookkeeping.
  static void MoveRunner(SwipeDirection d);
  // The shortest stroke that swipes at the player's sensitivity: 40, 20 or 10 pixels.
  static float MinSwipePixels();

  // Resets TapCount, logs the direction's name and calls the runner's matching operation.
  void Swiped(SwipeDirection swipedDirection);

  // The direction of a stroke from `start` to `end` (pixels), or false for the dead sector of a
  // downward stroke between 45 and 67.5 degrees from the left direction.
  static bool DirectionOf(eng::Vec2 start, eng::Vec2 end, SwipeDirection& out, float& angleDegrees);

  void Begin() override;
  void Tick() override;
  void Disabled() override;

 private:
  void Press();
  void Release();
  // A press this recogniser saw while the run was played, not yet released: only such a press
  // pairs with a release (a release from a pause panel's button must not pair with the press on
  // the pause button).
  bool pressSeen_ = false;
};
