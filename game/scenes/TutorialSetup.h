#pragma once
#include "engine/core/Handle.h"

namespace eng {
class World;
}

// The first runs' gesture prompts: their canvas over the track, the tutorial manager, and the
// lookout volume running ahead of the runner `player` that tells it what is coming.
void BuildTutorial(eng::World& w, eng::ObjectId player);
