#pragma once
#include <vector>

#include "engine/Engine.h"
#include "game/track/TemplatePool.h"

// Keeps the power pickup templates the run screen places on a timer, one ready copy of each, and
// a flag that segment recycling sets.
class PowerUpGenerator : public eng::Component {
 public:
  // The live generator: set at Init, found in the scene when empty.
  static PowerUpGenerator* instance();

  std::vector<eng::TemplateId> powerUps;  // magnet, jetpack, double coins; set with the scene
  bool isPowerOnScreen = false;           // set at recycles, cleared by despawn and power ends

  // Called at every recycle with the new front of the track; places nothing.
  void GenerateRandomPower(const eng::Vec3& position);
  // A switched-off pickup of powerUps[index] for the caller to place and switch on: one that is
  // done with (taken or passed), or a new one when all of them lie on the track; nullptr for an
  // index outside powerUps.
  eng::SceneObject* TakePickup(size_t index);

  void Init() override;
  // Makes one switched-off pickup of every template, so a run's spawns build none.
  void Begin() override;

 private:
  TemplatePool pickups_;
  static eng::InstanceCache<PowerUpGenerator> instance_;
};
