/*
 * Turns each cue into one motor pulse of its own length and strength, all through the same gate.
 */
#include "game/options/HapticCue.h"

#include "engine/Engine.h"
#include "engine/services/Haptics.h"
#include "game/options/PlayerOptions.h"

namespace haptic_cue {
namespace {

void Pulse(float seconds, float strength) {
  eng::World* w = eng::World::CurrentOrNull();
  eng::Haptics* motor = w ? w->services().haptics : nullptr;
  // The motor is tested before the saved setting is read; failing either drops the pulse.
  if (!motor || !motor->Available() || !player_options::Haptics()) return;
  motor->Pulse(seconds, strength);
}

}  // namespace

void Crash() { Pulse(kCrashSeconds, 1); }
void Pickup() { Pulse(kPickupSeconds, 0.5f); }
void VantrelSave() { Pulse(kSaveSeconds, 0.8f); }

}  // namespace haptic_cue
