/*
 * Repeats the camera check after each switch-on, and once the obstacle is behind the camera
 * switches off the parent, which takes this child and its siblings out with it.
 */
#include "game/track/DestroyObstacle.h"

#include "game/track/TrackQueries.h"

namespace {
const eng::Name& CheckOp() {
  static const eng::Name n(track::kCameraCheckOp);
  return n;
}
}  // namespace

DestroyObstacle::DestroyObstacle() { RegisterOp(CheckOp(), [this] { CheckForCameraPosition(); }); }

void DestroyObstacle::Enabled() { InvokeRepeating(CheckOp(), kFirstCheck, kCheckInterval); }

void DestroyObstacle::CheckForCameraPosition() {
  double camZ = 0;
  if (!track::MainCameraZ(camZ)) return;
  if (object().position().z < camZ)
    if (eng::SceneObject* parent = object().parentObject()) parent->SetActive(false);
}
