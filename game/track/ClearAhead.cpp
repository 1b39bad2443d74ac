#include "game/track/ClearAhead.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "game/track/ObjectPoolingManager.h"
#include "game/track/TrackLayout.h"

namespace track {
namespace {

struct Footprint {
  double halfWidth;  // x either side of the root
  double back;       // z behind the root
  double front;      // z ahead of the root
};

// Trains are rooted at their front and run forward; barricades are centred on their row.
constexpr Footprint kTrain{kTrainWidth / 2, 0, kTrainLength};
constexpr Footprint kBarricade{kBarricadeWidth / 2, kBarricadeDepth / 2, kBarricadeDepth / 2};
constexpr double kStandingSlack = 0.3;  // units below a roof that still count as standing on it

}  // namespace

int ClearAhead(const ClearCorridor& c, eng::Vec3* nearest) {
  ObjectPoolingManager* pools = ObjectPoolingManager::instance();
  if (!pools) return 0;
  eng::World* w = eng::World::CurrentOrNull();
  if (!w) return 0;
  const double minX = std::min(c.fromX, c.toX), maxX = std::max(c.fromX, c.toX);
  int cleared = 0;
  double nearestZ = std::numeric_limits<double>::max();
  auto clear = [&](const eng::Ref<ObjectPooling>& pool, const Footprint& f) {
    ObjectPooling* p = pool.get();
    if (!p) return;
    for (eng::ObjectId id : p->objectArrayList) {
      eng::SceneObject* o = w->Get(id);
      if (!o || !o->activeSelf()) continue;
      const eng::Vec3 at = o->position();
      if (at.x + f.halfWidth < minX || at.x - f.halfWidth > maxX) continue;
      if (at.z + f.front < c.fromZ || at.z - f.back > c.toZ) continue;
      const bool underHer = f.front == kTrain.front && c.feetY >= at.y + kTrainHeight - kStandingSlack &&
                            c.atZ >= at.z && c.atZ <= at.z + f.front;
      if (underHer) continue;
      o->SetActive(false);
      ++cleared;
      const double z = std::max(at.z - f.back, c.fromZ);
      if (z < nearestZ) {
        nearestZ = z;
        if (nearest) *nearest = {at.x, at.y, z};
      }
    }
  };
  clear(pools->redTrainPool, kTrain);
  clear(pools->greenTrainPool, kTrain);
  clear(pools->slantTrainPool, kTrain);
  clear(pools->smallBarricadePool, kBarricade);
  clear(pools->largeBarricadePool, kBarricade);
  return cleared;
}

}  // namespace track
