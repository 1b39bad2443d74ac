#pragma once
#include "game/menus/BaseMenu.h"

// The ten missions and their rewards.
class MissionsPanel : public BaseMenu {};
