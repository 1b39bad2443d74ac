#pragma once
#include "engine/core/Handle.h"

namespace eng {
class World;
}

// The world behind the main menu: the street in one mesh and the runner standing on it in her
// picked look, shown by a MenuWorld until the run starts.
void BuildMenuBackdrop(eng::World& w, eng::ObjectId camera);
