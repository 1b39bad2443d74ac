#pragma once
#include "game/menus/BaseMenu.h"

// The pause screen registered for PAUSEMENU (no flow pushes it; the HUD has its own pause panel).
class PauseMenuScript : public BaseMenu {};
