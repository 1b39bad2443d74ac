#pragma once
#include "engine/core/Handle.h"

// The track pieces the runner's components reach: the pickup spawner's on-screen flag and the
// coin pool.
namespace runner_track {

// A power pickup may be spawned again (the magnet or the jetpack has ended).
void ClearPowerOnScreen();
// A free, switched-off coin of the coin pool (made when none is free); empty without a pool.
eng::ObjectId TakeCoin();
// The runner, at `height` rising at `riseSpeed` and going forward at `forwardSpeed` from z, would
// come down into a row barred in every lane if her flight ended now.
bool LandingBarred(double z, double height, double riseSpeed, double forwardSpeed, double gravity);

}  // namespace runner_track
