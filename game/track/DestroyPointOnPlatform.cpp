/*
 * Polls the camera from Begin on and hands the parent segment to PlatformManager::RePosition once
 * this marker is behind it.
 */
#include "game/track/DestroyPointOnPlatform.h"

#include "game/track/PlatformManager.h"
#include "game/track/TrackQueries.h"

namespace {
const eng::Name& CheckOp() {
  static const eng::Name n(track::kCameraCheckOp);
  return n;
}
}  // namespace

DestroyPointOnPlatform::DestroyPointOnPlatform() {
  RegisterOp(CheckOp(), [this] { CheckForCameraPosition(); });
}

void DestroyPointOnPlatform::Begin() { InvokeRepeating(CheckOp(), kCheckInterval, kCheckInterval); }

void DestroyPointOnPlatform::CheckForCameraPosition() {
  double camZ = 0;
  if (!track::MainCameraZ(camZ)) return;
  if (object().position().z < camZ) {
    PlatformManager* pm = PlatformManager::instance();
    eng::ObjectId segment = object().parent();
    // The marker moves with its segment, so the same repeating check serves every later pass
    // without being started again.
    if (pm && !segment.IsNull()) pm->RePosition(segment);
  }
}
