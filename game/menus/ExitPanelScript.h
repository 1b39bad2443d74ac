#pragma once
#include "game/menus/BaseMenu.h"

// The quit confirmation.
class ExitPanelScript : public BaseMenu {};
