/*
 * Looks up the main camera through the current world; without either it returns false and leaves z
 * untouched, so check the result first.
 */
#include "game/track/TrackQueries.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace track {

bool MainCameraZ(double& z) {
  eng::World* w = eng::World::CurrentOrNull();
  eng::Camera* cam = w ? eng::Camera::Main(*w) : nullptr;
  if (!cam) return false;
  z = cam->object().position().z;
  return true;
}

}  // namespace track
