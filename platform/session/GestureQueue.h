#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Math.h"

namespace eng {
class Input;
}

namespace platform {

// Keys as gestures: a key press becomes the pointer events a finger would make (a swipe over a few
// frames, or two quick taps), fed to Input frame by frame, exactly as scripted gestures are. Used by
// the desktop and web shells. Fixed capacity: a burst of keys beyond it is dropped, never grown.
class GestureQueue {
 public:
  enum class Swipe { Left, Right, Up, Down };
  static constexpr int kSwipeFrames = 4;        // frames a swipe moves over, then lifts
  static constexpr float kSwipeShare = 0.19f;   // distance as a share of the screen height
  static constexpr int kTapUpFrames = 2;
  static constexpr int kDoubleTapGap = 6;       // frames between the two downs

  // `frame` is the next frame to be stepped; `width` x `height` the game's screen in pixels.
  void AddSwipe(Swipe dir, int64_t frame, int width, int height);
  void AddDoubleTap(int64_t frame, int width, int height);
  // Two fingers down together and lifted: the charge for a player who steers by tap zones.
  void AddTwoFingerTap(int64_t frame, int width, int height);
  // One tap at `pos` (game pixels): a control pressed from the keyboard or a gamepad.
  void AddTap(eng::Vec2 pos, int64_t frame);
  // Feeds the events due by `frame`; call before each World::Step.
  void BeforeFrame(eng::Input& input, int64_t frame);
  bool empty() const { return count_ == 0; }
  // Whether a gesture is still being fed at `frame` (a new one waits for it to finish).
  int64_t busyUntil() const { return busyUntil_; }

 private:
  struct Event {
    int64_t frame;
    enum Kind : uint8_t { Down, Move, Up } kind;
    eng::Vec2 pos;
    int finger = 0;
  };
  static constexpr int kCapacity = 96;
  void Push(int64_t frame, Event::Kind kind, eng::Vec2 pos, int finger = 0);

  std::array<Event, kCapacity> events_{};
  int count_ = 0;  // kept in frame order
  int64_t busyUntil_ = 0;
};

}  // namespace platform
