#pragma once
#include <array>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"
#include "game/autopilot/LaneScan.h"
#include "game/autopilot/PilotPlanner.h"

class Consent;
class GameOverPannel;

// Plays the game the way a player would: it looks at the lanes ahead and sends swipes through the
// input, so every move goes through the gesture recogniser. After a crash it takes the game-over
// screen's play-again path (its play-again control, then "no" to the double-reward offer), and it
// declines the consent popup when one covers the screen. Its object is kept alive across reloads
// of the play scene.
class Autopilot : public eng::Component {
 public:
  static constexpr float kSwipePixels = 160;   // length of a swipe, well above the 20-pixel tap limit
  static constexpr double kPressDelay = 0.8;    // real seconds between button taps

  static Autopilot* instance();

  int swipesSent() const { return swipes_; }
  int playAgainPresses() const { return playAgains_; }
  PilotPlanner::Gesture lastGesture() const { return last_; }

  // One frame of the autopilot: feeds the gestures that are due and decides the next. LateTick
  // runs it; a benchmark that measures the game alone switches the component off and calls it
  // between frames.
  void Drive();

  void Init() override;
  void LateTick() override { Drive(); }

 private:
  struct Pending {
    enum Kind { Down, Move, Up } kind;
    eng::Vec2 pos;
    int64_t frame;  // fed in the LateTick of this frame, so it counts at the next one
  };
  void Swipe(PilotPlanner::Gesture g);
  void Tap(eng::Vec2 pos);
  void FeedDue();
  void Play();
  // Taps the visible button under `within` bound to `op`, at most once per kPressDelay.
  bool PressVisible(eng::Name op, eng::ObjectId within);
  eng::Vec2 SwipeStart() const;

  static eng::InstanceCache<Autopilot> instance_;
  eng::InstanceCache<Consent> consent_;          // mostly absent: a remembered miss costs nothing
  eng::InstanceCache<GameOverPannel> gameOver_;
  LaneScan scan_;
  std::array<Pending, 8> pending_{};
  int pendingCount_ = 0;
  int64_t busyUntil_ = 0;       // frame before which no new gesture starts
  double nextPressAt_ = 0;      // real time before which no button is tapped
  int swipes_ = 0;
  int playAgains_ = 0;
  PilotPlanner::Gesture last_ = PilotPlanner::Gesture::None;
  std::vector<eng::ButtonInfo> buttons_;  // scratch
};
