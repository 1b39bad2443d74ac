/*
 * Works out the whole pose from the age of the showing, not from the last pose, so nothing drifts
 * and age zero is the rest pose.
 */
#include "game/pickups/PickupBob.h"

#include <cmath>

#include "engine/scene/World.h"

void PickupBob::Begin() {
  rest_ = object().localPosition();
  begun_ = true;
  age_ = 0;
  Tick();
}

void PickupBob::Tick() {
  age_ += world().time().delta;
  Pose();
}

void PickupBob::Disabled() {
  // Before Begin has run, rest_ holds no placed position, and posing would move the object away
  // from where it was put.
  if (!begun_) return;
  age_ = 0;
  Pose();
}

void PickupBob::Pose() {
  constexpr double kTau = 6.283185307179586;
  object().SetLocalPosition(rest_ + eng::Vec3{0, amplitude * std::sin(kTau * frequency * age_), 0});
  if (eng::SceneObject* s = spinner.get()) s->SetLocalRotation(eng::Quat::Euler(0, spinDegrees * age_, 0));
  if (eng::SceneObject* g = glow.get()) {
    const double k = glowScale * (1 + glowBreath * std::sin(kTau * frequency * 1.5 * age_));
    g->SetLocalScale({k, k, 1});
  }
}
