#pragma once
#include <vector>

#include "engine/Engine.h"

// Keeps the power pickup templates the run screen places on a timer, and a flag that segment
// recycling sets.
class PowerUpGenerator : public eng::Component {
 public:
  // The live generator: set at Init, found in the scene when empty.
  static PowerUpGenerator* instance();

  std::vector<eng::TemplateId> powerUps;  // magnet, jetpack, double coins; set with the scene
  bool isPowerOnScreen = false;           // set at recycles, cleared by despawn and power ends

  // Called at every recycle with the new front of the track; places nothing.
  void GenerateRandomPower(const eng::Vec3& position);

  void Init() override;

 private:
  static eng::InstanceCache<PowerUpGenerator> instance_;
};
