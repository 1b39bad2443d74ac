/*
 * Answers questions about the live scene for other track code: where the camera is, which lane an
 * x belongs to, and whether a full row of barricades lies ahead. The last gathers bars from the
 * pools, uses NearestLane to sort them into lanes and leaves the verdict to WalledRowBetween.
 */
#include "game/track/TrackQueries.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "game/flow/GameManager.h"
#include "game/track/LandingCheck.h"
#include "game/track/ObjectPoolingManager.h"

namespace track {

bool MainCameraZ(double& z) {
  eng::World* w = eng::World::CurrentOrNull();
  eng::Camera* cam = w ? eng::Camera::Main(*w) : nullptr;
  if (!cam) return false;
  z = cam->object().position().z;
  return true;
}

int NearestLane(double x) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return 1;
  int best = 0;
  // The strict comparison gives an x midway between two lanes to the lower index.
  for (int i = 1; i < 3; ++i)
    if (std::fabs(x - gm->lanePositions[static_cast<size_t>(i)]) <
        std::fabs(x - gm->lanePositions[static_cast<size_t>(best)]))
      best = i;
  return best;
}

bool WalledRowAhead(double fromZ, double toZ) {
  ObjectPoolingManager* pools = ObjectPoolingManager::instance();
  // Without a GameManager, NearestLane would put every bar in lane 1 and no row could ever count
  // as walled.
  if (!pools || !GameManager::Instance()) return false;
  // Looked at once when a flight is due to end, so walking the two barricade pools is cheap;
  // a fixed buffer keeps it free of allocations.
  constexpr size_t kMaxBars = 96;
  LaneBarricade bars[kMaxBars];
  size_t count = 0;
  for (const eng::Ref<ObjectPooling>* pool : {&pools->smallBarricadePool, &pools->largeBarricadePool}) {
    ObjectPooling* p = pool->get();
    if (!p) continue;
    for (eng::ObjectId id : p->objectArrayList) {
      eng::SceneObject* o = p->world().Get(id);
      if (!o || !o->activeInHierarchy()) continue;
      const eng::Vec3 at = o->position();
      // The margin keeps a bar just outside the stretch that completes a row whose other bars lie
      // just inside.
      if (at.z < fromZ - kRowTolerance || at.z > toZ + kRowTolerance || count >= kMaxBars) continue;
      bars[count++] = {NearestLane(at.x), at.z};
    }
  }
  return WalledRowBetween(bars, count, fromZ, toZ);
}

}  // namespace track
