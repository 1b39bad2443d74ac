#include "game/scenes/RunnerSetup.h"

#include "engine/Engine.h"

RunnerRig BuildRunner(eng::World& w) {
  RunnerRig rig;
  rig.camera = w.Create("Main Camera").id();
  auto& player = w.Create("Player");
  rig.player = player.id();
  auto& particle = w.Create("PlayerSaveParticle", player.id());
  particle.SetActive(false);
  rig.saveParticle = particle.id();
  return rig;
}
