#pragma once
#include "engine/core/Handle.h"

namespace eng {
class World;
}

// The power store's template.
eng::ObjectId BuildStoreScreen(eng::World& w);
// Character selection's template.
eng::ObjectId BuildCharacterScreen(eng::World& w);
