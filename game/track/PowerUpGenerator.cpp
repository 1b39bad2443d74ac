#include "game/track/PowerUpGenerator.h"

eng::InstanceCache<PowerUpGenerator> PowerUpGenerator::instance_;

PowerUpGenerator* PowerUpGenerator::instance() { return instance_.Find(); }

void PowerUpGenerator::Init() { instance_ = this; }

void PowerUpGenerator::GenerateRandomPower(const eng::Vec3&) {
  if (!isPowerOnScreen) isPowerOnScreen = true;
}
