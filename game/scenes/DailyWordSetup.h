#pragma once
#include "engine/core/Handle.h"

namespace eng {
class World;
}

// The daily word screen's template.
eng::ObjectId BuildDailyWordScreen(eng::World& w);
// The daily word's managers in the play scene.
void BuildDailyWord(eng::World& w);
