#pragma once
#include <string_view>

namespace platform {

// Gamepad buttons by the names the key map binds (eng::KeyMap), the same in every shell: SDL's
// game controllers on the desktop and the browser's standard gamepad layout on the web.
namespace pad {
inline constexpr std::string_view kA = "Pad A", kB = "Pad B", kX = "Pad X", kY = "Pad Y";
inline constexpr std::string_view kBack = "Pad Back", kStart = "Pad Start";
inline constexpr std::string_view kLeftShoulder = "Pad LB", kRightShoulder = "Pad RB";
inline constexpr std::string_view kUp = "Pad Up", kDown = "Pad Down", kLeft = "Pad Left", kRight = "Pad Right";
}  // namespace pad

// A stick as four buttons: pushed past most of its travel it presses the direction it leans
// most, and it must come most of the way back before it presses again, so a wobble is one press.
class StickDirections {
 public:
  static constexpr float kPress = 0.6f;    // share of the travel that presses
  static constexpr float kRelease = 0.3f;  // share of the travel under which it is back

  // The stick at (x, y), each -1..1, x to the right and y downwards (as pads report it). Returns
  // the direction pressed by this reading, or an empty name.
  std::string_view Update(float x, float y) {
    const float ax = x < 0 ? -x : x, ay = y < 0 ? -y : y;
    if (held_) {
      if (ax < kRelease && ay < kRelease) held_ = false;
      return {};
    }
    if (ax < kPress && ay < kPress) return {};
    held_ = true;
    if (ax >= ay) return x < 0 ? pad::kLeft : pad::kRight;
    return y < 0 ? pad::kUp : pad::kDown;
  }

 private:
  bool held_ = false;  // pressed, not yet back
};

}  // namespace platform
