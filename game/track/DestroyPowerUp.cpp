/*
 * Clears PowerUpGenerator's isPowerOnScreen flag on both ways out: when the camera check finds the
 * pickup passed, and when something else switches its parent off.
 */
#include "game/track/DestroyPowerUp.h"

#include "game/track/PowerUpGenerator.h"
#include "game/track/TrackQueries.h"

namespace {
const eng::Name& CheckOp() {
  static const eng::Name n(track::kCameraCheckOp);
  return n;
}
}  // namespace

DestroyPowerUp::DestroyPowerUp() { RegisterOp(CheckOp(), [this] { CheckForCameraPosition(); }); }

void DestroyPowerUp::Enabled() { InvokeRepeating(CheckOp(), kCheckInterval, kCheckInterval); }

void DestroyPowerUp::CheckForCameraPosition() {
  double camZ = 0;
  if (!track::MainCameraZ(camZ)) return;
  if (object().position().z >= camZ) return;
  if (PowerUpGenerator* power = PowerUpGenerator::instance()) power->isPowerOnScreen = false;
  if (eng::SceneObject* parent = object().parentObject()) parent->SetActive(false);
}

void DestroyPowerUp::Disabled() {
  eng::SceneObject* parent = object().parentObject();
  // Disabled also runs when an object higher up goes off; then the parent's own flag is still on
  // and isPowerOnScreen is left alone.
  if (parent && !parent->activeSelf() && !parent->IsPendingDestroy())
    if (PowerUpGenerator* power = PowerUpGenerator::instance()) power->isPowerOnScreen = false;
}
