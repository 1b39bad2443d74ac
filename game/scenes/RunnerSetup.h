#pragma once
#include "engine/core/Handle.h"

namespace eng {
class World;
}

// The runner and what follows it in the play scene.
struct RunnerRig {
  eng::ObjectId player;        // the runner's root (character mover, contact handler, powers)
  eng::ObjectId camera;        // the main camera (swipe recogniser, follow script)
  eng::ObjectId sparkle;       // effect shown at pickups and revives
};

RunnerRig BuildRunner(eng::World& w);
