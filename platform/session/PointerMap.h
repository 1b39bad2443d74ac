#pragma once
#include <array>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace platform {

// A shell's pointer position (origin top-left, in its own units: window points, CSS pixels) to the
// game's pixels (origin bottom-left of the viewport the game is drawn in).
struct PointerMap {
  double scaleX = 1, scaleY = 1;  // drawable pixels per shell unit
  int drawableHeight = 0;         // pixels
  int viewX = 0, viewY = 0;       // the viewport's bottom-left corner in the drawable, pixels

  eng::Vec2 ToGame(double x, double y) const {
    return {static_cast<float>(x * scaleX - viewX), static_cast<float>(drawableHeight - y * scaleY - viewY)};
  }
};

// The platform's touch identifiers to the game's finger slots: the first finger down takes slot 0
// (the primary pointer) whatever number the platform gave it, and a slot is free again when its
// finger lifts. Fingers beyond the slots are not followed.
class TouchSlots {
 public:
  // The slot of a finger going down: its own if already down, else the first free one; -1 when full.
  int Down(long long id) {
    if (const int slot = Find(id); slot >= 0) return slot;
    for (int slot = 0; slot < eng::Input::kMaxTouches; ++slot)
      if (!used_[static_cast<size_t>(slot)]) {
        used_[static_cast<size_t>(slot)] = true;
        ids_[static_cast<size_t>(slot)] = id;
        return slot;
      }
    return -1;
  }
  // The slot of a finger already down; -1 when it is not followed.
  int Find(long long id) const {
    for (int slot = 0; slot < eng::Input::kMaxTouches; ++slot)
      if (used_[static_cast<size_t>(slot)] && ids_[static_cast<size_t>(slot)] == id) return slot;
    return -1;
  }
  // The finger lifted: its slot is free (returns it; -1 when it was not followed).
  int Up(long long id) {
    const int slot = Find(id);
    if (slot >= 0) used_[static_cast<size_t>(slot)] = false;
    return slot;
  }

 private:
  std::array<long long, eng::Input::kMaxTouches> ids_{};  // the platform's id, where used
  std::array<bool, eng::Input::kMaxTouches> used_{};
};

}  // namespace platform
