#pragma once
#include "engine/core/Handle.h"

namespace eng {
class World;
}

// The main menu screen's template.
eng::ObjectId BuildMainMenuScreen(eng::World& w);
// The canvas above the screens where claimed rewards fly to their counters (a RewardFlight).
void BuildRewardFlight(eng::World& w);
