#pragma once
#include "engine/Engine.h"

// The best runs screen over the main menu (BestRunsScreen): a page of runs, tabs for the pages.
eng::ObjectId BuildBestRunsScreen(eng::World& w);
