/*
 * Turns the object by a fixed angle per physics step while rotate is set; at the default speed a
 * full turn takes 360 steps.
 */
#include "game/track/RotationScript.h"

void RotationScript::PhysicsTick() {
  if (!rotate) return;
  object().SetLocalRotation(object().localRotation() * eng::Quat::AngleAxis(speed, {0, 0, 1}));
}
