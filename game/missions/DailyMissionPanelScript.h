#pragma once
#include "game/menus/BaseMenu.h"

// The daily word challenge: today's word, the letters found and the reward ladder.
class DailyMissionPanelScript : public BaseMenu {};
