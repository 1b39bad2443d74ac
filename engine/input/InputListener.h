#pragma once
#include <string_view>

#include "engine/core/Math.h"

namespace eng {

// One thing the shell handed to the world between frames: what a recording of the session keeps.
struct InputEvent {
  enum class Kind { Down, Move, Up, Back, Pause, Resume, Quit, Press, Screen, RemapKey };
  Kind kind = Kind::Down;
  Vec2 pos;                // Down/Move/Up: input pixels, origin at the bottom-left
  int finger = 0;          // Down/Move/Up
  int width = 0, height = 0;  // Screen: pixels
  std::string_view name;      // Press: the button asked for; RemapKey: the key; valid during the call only
};

// Told of every event the shell feeds the world between frames. What the game feeds itself during
// a frame (its autopilot's taps, its own quit) is left out: it happens again when the frame does.
class InputListener {
 public:
  virtual ~InputListener() = default;
  virtual void InputFed(const InputEvent& event) = 0;
};

}  // namespace eng
