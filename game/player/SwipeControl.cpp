/*
 * Pairs a press with its release and decides there whether the stroke was a tap or a swipe. Tick
 * forwards pointer events only during a played run; Press records the start point and time, and
 * Release counts taps, measures the stroke and hands a swipe to Swiped. Swiped informs the
 * tutorial and then moves the runner. With instant swipes on, Release stops before that last step.
 */
#include "game/player/SwipeControl.h"

#include <cmath>
#include <string>

#include "game/flow/GameManager.h"
#include "game/flow/MyGame.h"
#include "game/options/PlayerOptions.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/TutorialManager.h"

namespace {
bool Playing() { return MyGame::gameState == MyGame::GameState::Playing; }
}  // namespace

void SwipeControl::Begin() { TapCount = 0; }

void SwipeControl::Disabled() { pressSeen_ = false; }

void SwipeControl::Tick() {
  GameManager* gm = GameManager::Instance();
  if (!gm || gm->currentState != ScreenState::HUDController || !Playing()) {
    // Dropping the press here makes Release ignore a pointer that comes up after a pause or screen
    // change.
    pressSeen_ = false;
    return;
  }
  const eng::Input& in = world().input();
  if (in.GetPointerDown())
    Press();
  else if (in.GetPointerUp())
    Release();
}

void SwipeControl::Press() {
  if (!Playing()) return;
  pressSeen_ = true;
  touchStartingTime = static_cast<float>(world().time().time);
  touchStartingPos = world().input().pointerPosition();
}

void SwipeControl::Release() {
  if (!Playing() || !pressSeen_) return;
  pressSeen_ = false;
  touchEndingPos = world().input().pointerPosition();
  touchEndingTime = static_cast<float>(world().time().time);
  timeOfSwipe = touchEndingTime - touchStartingTime;

  // With tap zones a tap steers (TapZoneControl) and two fingers spend the charge: two taps in a
  // row are two lane changes, not a double tap.
  const bool tapZones = player_options::TapZones();
  // A press from 10.000 to 10.016 s lasts 0.016 s and is not counted; one of 0.033 s is.
  if (timeOfSwipe >= kMinCountedPress && !tapZones) TapCount += 1;
  PlayerPowerManager* powers = PlayerPowerManager::instance();
  if (TapCount >= 2 && !(powers && powers->isVantrelRunPower)) {
    TapCount = 0;
    if (GameManager* gm = GameManager::Instance()) gm->VantrelActiveOnDoubleTap();
  }

  // A stroke of exactly the minimum length already goes on as a swipe.
  if (eng::Vec2::Distance(touchStartingPos, touchEndingPos) < MinSwipePixels()) return;
  TapCount = 0;
  // Instant swipes were applied while the finger moved (SwipeController); once is enough.
  if (player_options::InstantSwipes()) return;
  SwipeDirection dir;
  float angle = 0;
  bool found = DirectionOf(touchStartingPos, touchEndingPos, dir, angle);
  if (!found) {
    eng::Log::Error("Swipe angle in no sector: " + std::to_string(angle));
    return;
  }
  Swiped(dir);
}

float SwipeControl::MinSwipePixels() { return kMinSwipePixels * player_options::SwipeTravelScale(); }

// Negating dx puts 0 degrees at left and 180 at right, and fabs folds up and down together, so
// end.y has to tell them apart. A stroke of (10, 30) gives about 108 degrees and is Up; (-10, -20)
// gives about 63 and finds no direction.
bool SwipeControl::DirectionOf(eng::Vec2 start, eng::Vec2 end, SwipeDirection& out, float& angleDegrees) {
  constexpr double kDeg = 180.0 / 3.14159265358979323846;
  double dx = static_cast<double>(end.x) - start.x;
  double dy = static_cast<double>(end.y) - start.y;
  // Unsigned angle from the leftward direction (−1, 0), 0 to 180 degrees.
  double a = std::atan2(std::fabs(dy), -dx) * kDeg;
  angleDegrees = static_cast<float>(a);
  if (a < 45) {
    out = SwipeDirection::Left;
  } else if (a >= 135) {
    out = SwipeDirection::Right;
  } else if (end.y > start.y) {
    out = SwipeDirection::Up;
  } else if (a >= 67.5) {
    out = SwipeDirection::Down;
  } else {
    return false;
  }
  return true;
}

void SwipeControl::Swiped(SwipeDirection swipedDirection) {
  TapCount = 0;
  eng::Log::Info(SwipeDirectionName(swipedDirection));
  // The tutorial is told before the move, and even when the runner will refuse it, such as a left
  // swipe in the leftmost lane.
  if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->Gesture(swipedDirection);
  MoveRunner(swipedDirection);
}

void SwipeControl::MoveRunner(SwipeDirection d) {
  PlayerScript* runner = PlayerScript::instance();
  if (!runner) return;
  switch (d) {
    case SwipeDirection::Up: runner->UpSwiped(); break;
    case SwipeDirection::Left: runner->LeftSwiped(); break;
    case SwipeDirection::Right: runner->RightSwiped(); break;
    case SwipeDirection::Down: runner->DownSwiped(); break;
  }
}
