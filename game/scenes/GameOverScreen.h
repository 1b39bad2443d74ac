#pragma once
#include "engine/Engine.h"

// The screens at the end of a run: the game-over screen (revive offer, results, rate prompt,
// loading overlay) and the new-best-score screen.
eng::ObjectId BuildGameOverScreen(eng::World& w);
eng::ObjectId BuildHighScoreScreen(eng::World& w);
