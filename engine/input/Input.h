#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/input/InputListener.h"
#include "engine/input/KeyMap.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;       // pixels, origin at the bottom-left of the screen
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;    // quick taps at about the same place, counted by the platform
};

// Input state of the current frame. The shells (and scripted input) feed events between frames;
// the game reads the state during the frame. Screen positions are pixels with the origin at the
// bottom-left, so "higher on the screen" is a larger y.
class Input {
 public:
  static constexpr int kMaxTouches = 10;

  // ---- fed by the shell
  void SetScreenSize(int width, int height);
  void FeedPointerDown(Vec2 pos, int fingerId = 0);
  void FeedPointerMove(Vec2 pos, int fingerId = 0);
  void FeedPointerUp(Vec2 pos, int fingerId = 0);
  void FeedBackKey();
  // A button pressed by name (scripted input), reported so a recording can press it again.
  void ReportPress(std::string_view name);
  // The key that finished a remap of the key map, reported so a recording finishes it too.
  void ReportRemapKey(std::string_view key);
  // Shell events outside Input (pause, resume, quit) reach the listener through here.
  void Report(const InputEvent& event) {
    if (listener_ && !inFrame_) listener_->InputFed(event);
  }
  // Null for none (the default). The listener must outlive the world or be cleared first.
  void SetListener(InputListener* listener) { listener_ = listener; }
  // Set by the world while a frame runs: feeds then come from the game itself.
  void SetInFrame(bool inFrame) { inFrame_ = inFrame; }
  // Real seconds now, for the platform's tap counting.
  void SetClock(double realSeconds) { now_ = realSeconds; }

  // Called by the world at the start of a frame: the fed events become this frame's state.
  void BeginFrame();

  // ---- read by the game
  int screenWidth() const { return width_; }    // pixels, default 720
  int screenHeight() const { return height_; }  // pixels, default 1280
  bool GetPointerDown() const { return pointerDown_; }  // the primary pointer went down this frame
  bool GetPointerUp() const { return pointerUp_; }      // ... went up this frame
  bool GetPointer() const { return pointerHeld_; }      // ... is down
  Vec2 pointerPosition() const { return pointerPos_; }
  int touchCount() const { return touchCount_; }
  const Touch& GetTouch(int i) const { return touches_[static_cast<size_t>(i)]; }
  bool GetBackKeyDown() const { return backDown_; }
  // What the keys and gamepad buttons stand for; the settings' remap rows change it, the shell reads it.
  KeyMap& keys() { return keys_; }
  const KeyMap& keys() const { return keys_; }

 private:
  struct Pending {
    enum Kind { Down, Move, Up } kind;
    Vec2 pos;
    int finger;
  };
  static constexpr int kMaxPending = 64;
  std::array<Pending, kMaxPending> pending_{};
  int pendingCount_ = 0;
  bool backPending_ = false;
  InputListener* listener_ = nullptr;
  bool inFrame_ = false;

  int width_ = 720, height_ = 1280;
  bool pointerDown_ = false, pointerUp_ = false, pointerHeld_ = false;
  Vec2 pointerPos_;
  bool backDown_ = false;
  std::array<Touch, kMaxTouches> touches_{};
  int touchCount_ = 0;
  double now_ = 0;
  double lastTapTime_ = -10;
  Vec2 lastTapPos_;
  int lastTapCount_ = 0;
  KeyMap keys_;
};

}  // namespace eng
