#pragma once
#include "engine/core/Handle.h"

namespace eng {
class World;
}

// The run screen's template: HUD, score and coin counters, power bars, pause panel.
eng::ObjectId BuildHudScreen(eng::World& w);
