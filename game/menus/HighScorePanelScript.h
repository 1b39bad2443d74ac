#pragma once
#include "game/menus/BaseMenu.h"

// The new high score panel.
class HighScorePanelScript : public BaseMenu {};
