#pragma once
#include "engine/core/Handle.h"

namespace eng {
class World;
}

// The mission panel's template: a card with a row per mission and the way back to the menu.
eng::ObjectId BuildMissionsScreen(eng::World& w);
