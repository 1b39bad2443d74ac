#include "game/track/PowerUpGenerator.h"

eng::Ref<PowerUpGenerator> PowerUpGenerator::instance_;

PowerUpGenerator* PowerUpGenerator::instance() { return eng::FindCached(instance_); }

void PowerUpGenerator::Init() { instance_ = this; }

void PowerUpGenerator::GenerateRandomPower(const eng::Vec3&) {
  if (!isPowerOnScreen) isPowerOnScreen = true;
}
