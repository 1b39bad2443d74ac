#pragma once
#include "game/menus/BaseMenu.h"

// The run HUD: power bars, the Vantrel charges, the pause panel, home and play again.
class HudController : public BaseMenu {};
