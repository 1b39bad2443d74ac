#pragma once
#include "engine/core/Handle.h"

namespace eng {
class World;
}

// The other ways to steer, beside the swipes of the main camera `camera`'s SwipeControl: instant
// swipes (a SwipeController that acts when the player chose it) and tap zones, with the faint
// overlay that shows the zones once.
void BuildSteering(eng::World& w, eng::ObjectId camera);
