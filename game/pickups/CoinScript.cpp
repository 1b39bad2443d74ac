/*
 * Spins a coin each frame and, once the magnet has caught it, moves it towards the runner. Contact
 * sets the flag that LateTick acts on.
 */
#include "game/pickups/CoinScript.h"

#include "game/pickups/PlayerPowerManager.h"
#include "game/player/PlayerScript.h"
#include "game/track/TrackTags.h"

void CoinScript::Begin() { moveCoinTowardsPlayer = false; }
void CoinScript::Disabled() {
  // Cleared here too, so a reused coin does not start out in flight.
  moveCoinTowardsPlayer = false;
  ++timesSwitchedOff;
}

void CoinScript::LateTick() {
  const double dt = world().time().delta;
  eng::SceneObject& self = object();
  self.SetLocalRotation(self.localRotation() *
                        eng::Quat::AngleAxis(kSpinDegreesPerSecond * dt, eng::Vec3::Up()));
  if (!moveCoinTowardsPlayer) return;
  PlayerScript* runner = PlayerScript::instance();
  if (!runner) return;
  // World positions: coins sit under track segments and pools, the runner at the root, so their
  // local frames differ.
  self.SetPosition(eng::Vec3::MoveTowards(self.position(), runner->object().position(), speed * dt));
}

void CoinScript::Contact(const eng::ContactInfo& info) {
  static const eng::Name kCollector(track::kCoinCollectorTag);
  if (info.otherTag != kCollector) return;
  // The magnet is looked at only on contact, so a coin already caught keeps flying after it ends.
  PlayerPowerManager* powers = PlayerPowerManager::instance();
  if (powers && powers->isMagnetEnabled) moveCoinTowardsPlayer = true;
}
