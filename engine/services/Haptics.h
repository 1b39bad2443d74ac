#pragma once

namespace eng {

// The device's vibration motor (a phone's, or a gamepad's rumble). The game asks for short pulses
// on moments a player should feel; a device without one says so and ignores them.
class Haptics {
 public:
  virtual ~Haptics() = default;
  // The device can vibrate now (a gamepad may come and go).
  virtual bool Available() const = 0;
  // One pulse of `seconds` at `strength` 0..1; a device that cannot vary its strength uses full.
  virtual void Pulse(float seconds, float strength) = 0;
};

}  // namespace eng
