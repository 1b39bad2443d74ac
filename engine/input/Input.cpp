/*
 * Turns pointer and back-key events fed between frames into the state the game reads during one. A
 * feed goes to the listener at once through Report, and a pointer event also joins a fixed queue.
 * BeginFrame first ages last frame's touches, then replays the queue in arrival order, so the
 * clock must be set before it for tap counting. Finger 0 doubles as the primary pointer.
 */
#include "engine/input/Input.h"

namespace eng {
namespace {
constexpr double kTapInterval = 0.3;   // seconds between taps that count as one sequence
constexpr float kTapRadius = 40.0f;    // pixels
}  // namespace

void Input::SetScreenSize(int width, int height) {
  // The size starts at 720 x 1280, so a first call with those numbers reports nothing either.
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  InputEvent e;
  e.kind = InputEvent::Kind::Screen;
  e.width = width;
  e.height = height;
  Report(e);
}

void Input::FeedBackKey() {
  // Held until the next BeginFrame; two presses before it show as one.
  backPending_ = true;
  InputEvent e;
  e.kind = InputEvent::Kind::Back;
  Report(e);
}

void Input::ReportPress(std::string_view name) {
  InputEvent e;
  e.kind = InputEvent::Kind::Press;
  e.name = name;
  Report(e);
}

void Input::ReportRemapKey(std::string_view key) {
  InputEvent e;
  e.kind = InputEvent::Kind::RemapKey;
  e.name = key;
  Report(e);
}

void Input::FeedPointerDown(Vec2 pos, int fingerId) {
  Report({InputEvent::Kind::Down, pos, fingerId, 0, 0, {}});
  if (pendingCount_ < kMaxPending) pending_[pendingCount_++] = {Pending::Down, pos, fingerId};
}
void Input::FeedPointerMove(Vec2 pos, int fingerId) {
  Report({InputEvent::Kind::Move, pos, fingerId, 0, 0, {}});
  if (pendingCount_ < kMaxPending) pending_[pendingCount_++] = {Pending::Move, pos, fingerId};
}
void Input::FeedPointerUp(Vec2 pos, int fingerId) {
  Report({InputEvent::Kind::Up, pos, fingerId, 0, 0, {}});
  if (pendingCount_ < kMaxPending) pending_[pendingCount_++] = {Pending::Up, pos, fingerId};
}

void Input::BeginFrame() {
  pointerDown_ = pointerUp_ = false;
  backDown_ = backPending_;
  backPending_ = false;

  // Touches that ended last frame are gone now; the rest become stationary until they move.
  int w = 0;
  // Compacts in place: w never passes i, so no unread touch is overwritten. An Ended touch has
  // been readable for one frame by now.
  for (int i = 0; i < touchCount_; ++i) {
    Touch t = touches_[static_cast<size_t>(i)];
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
    t.phase = TouchPhase::Stationary;
    touches_[static_cast<size_t>(w++)] = t;
  }
  touchCount_ = w;

  for (int p = 0; p < pendingCount_; ++p) {
    const Pending& e = pending_[static_cast<size_t>(p)];
    int idx = -1;
    for (int i = 0; i < touchCount_; ++i)
      if (touches_[static_cast<size_t>(i)].fingerId == e.finger) idx = i;
    switch (e.kind) {
      case Pending::Down: {
        // A finger already tracked reuses its slot. With all slots taken the Down is dropped,
        // pointer flags included.
        if (idx < 0 && touchCount_ < kMaxTouches) idx = touchCount_++;
        if (idx < 0) break;
        // Time runs from the last Up to this Down: after an Up at 5.0 s with count 1, a Down 30
        // pixels away at 5.2 s counts 2, at 5.4 s it counts 1.
        bool chained = now_ - lastTapTime_ <= kTapInterval && Vec2::Distance(e.pos, lastTapPos_) <= kTapRadius;
        int tapCount = chained ? lastTapCount_ + 1 : 1;
        touches_[static_cast<size_t>(idx)] = {e.finger, e.pos, TouchPhase::Began, tapCount};
        if (e.finger == 0) {
          pointerDown_ = true;
          pointerHeld_ = true;
          pointerPos_ = e.pos;
        }
        break;
      }
      case Pending::Move:
        if (idx >= 0) {
          Touch& t = touches_[static_cast<size_t>(idx)];
          t.position = e.pos;
          // Began outlasts a move in the same frame, or the game would miss the touch's start.
          if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
        }
        if (e.finger == 0) pointerPos_ = e.pos;
        break;
      case Pending::Up:
        if (idx >= 0) {
          Touch& t = touches_[static_cast<size_t>(idx)];
          t.position = e.pos;
          t.phase = TouchPhase::Ended;
          lastTapTime_ = now_;
          lastTapPos_ = e.pos;
          lastTapCount_ = t.tapCount;
        }
        // A Down and Up within one frame leave both flags set and the pointer not held.
        if (e.finger == 0) {
          pointerUp_ = true;
          pointerHeld_ = false;
          pointerPos_ = e.pos;
        }
        break;
    }
  }
  pendingCount_ = 0;
}

}  // namespace eng
