#pragma once
#include "engine/core/Handle.h"

namespace eng {
class World;
}

// The main menu screen's template.
eng::ObjectId BuildMainMenuScreen(eng::World& w);
