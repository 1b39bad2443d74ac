#include "game/track/PowerUpGenerator.h"

eng::InstanceCache<PowerUpGenerator> PowerUpGenerator::instance_;

PowerUpGenerator* PowerUpGenerator::instance() { return instance_.Find(); }

void PowerUpGenerator::Init() { instance_ = this; }

void PowerUpGenerator::Begin() {
  pickups_.Reserve(powerUps.size() * 2);
  for (eng::TemplateId tpl : powerUps) pickups_.Prepare(world(), tpl, {});
}

void PowerUpGenerator::GenerateRandomPower(const eng::Vec3&) {
  if (!isPowerOnScreen) isPowerOnScreen = true;
}

eng::SceneObject* PowerUpGenerator::TakePickup(size_t index) {
  if (index >= powerUps.size()) return nullptr;
  return pickups_.Take(world(), powerUps[index], {});
}
