#pragma once
// The moments a player feels, as short pulses of the device's motor while the player's vibration
// setting is on. Each does nothing without a motor.
namespace haptic_cue {

inline constexpr float kCrashSeconds = 0.25f;   // a run-ending crash: long and full
inline constexpr float kPickupSeconds = 0.04f;  // a power or letter taken: a tick
inline constexpr float kSaveSeconds = 0.12f;    // a crash the Vantrel run absorbed

void Crash();
void Pickup();
void VantrelSave();

}  // namespace haptic_cue
