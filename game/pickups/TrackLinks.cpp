/*
 * Reaches the pickup spawner, the coin pool and the track's row query for the runner's components,
 * giving a harmless result when a spawner or pool is absent.
 */
#include "game/pickups/TrackLinks.h"

#include "game/track/LandingCheck.h"
#include "game/track/ObjectPoolingManager.h"
#include "game/track/PowerUpGenerator.h"
#include "game/track/TrackQueries.h"

namespace runner_track {

void ClearPowerOnScreen() {
  if (PowerUpGenerator* gen = PowerUpGenerator::instance()) gen->isPowerOnScreen = false;
}

eng::ObjectId TakeCoin() {
  ObjectPoolingManager* pools = ObjectPoolingManager::instance();
  ObjectPooling* coins = pools ? pools->coinPool.get() : nullptr;
  eng::SceneObject* coin = coins ? coins->GetObject() : nullptr;
  return coin ? coin->id() : eng::ObjectId{};
}

// Looks only at the stretch she would cover while falling: at z 100 with a stretch of 30, rows
// from 100 to 130.
bool LandingBarred(double z, double height, double riseSpeed, double forwardSpeed, double gravity) {
  return track::WalledRowAhead(z, z + track::LandingStretch(height, riseSpeed, forwardSpeed, gravity));
}

}  // namespace runner_track
