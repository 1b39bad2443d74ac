/*
 * Prepares one switched-off pickup per template at Begin and hands pickups out by index through
 * TakePickup, leaving reuse to the pool. Recycling only raises a flag here; placing is up to
 * whoever takes a pickup.
 */
#include "game/track/PowerUpGenerator.h"

#include "game/track/TrackLayout.h"

eng::InstanceCache<PowerUpGenerator> PowerUpGenerator::instance_;

PowerUpGenerator* PowerUpGenerator::instance() { return instance_.Find(); }

void PowerUpGenerator::Init() { instance_ = this; }

void PowerUpGenerator::Begin() {
  // Room for two copies of each template: three templates give six entries before the list has to
  // grow.
  pickups_.Reserve(powerUps.size() * 2);
  for (eng::TemplateId tpl : powerUps) pickups_.Prepare(world(), tpl, {});
}

void PowerUpGenerator::GenerateRandomPower(const eng::Vec3&) {
  if (!isPowerOnScreen) isPowerOnScreen = true;
}

eng::SceneObject* PowerUpGenerator::TakePickup(size_t index) {
  if (index >= powerUps.size()) return nullptr;
  eng::SceneObject* pickup = pickups_.Take(world(), powerUps[index], {});
  // Handed out whole: a jetpack pickup taken on an earlier showing had its model hidden.
  if (pickup)
    if (eng::SceneObject* model = pickup->FindChild(track::kPickupModelName)) model->SetActive(true);
  return pickup;
}
