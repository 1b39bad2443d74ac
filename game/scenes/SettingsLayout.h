#pragma once
#include "engine/core/Handle.h"

namespace eng {
class World;
}

// The settings screen's template: a row for each entry of the settings table (SettingRowAt), on pages with tabs when
// there is more than one.
eng::ObjectId BuildSettingsScreen(eng::World& w);
