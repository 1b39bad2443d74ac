#pragma once
#include "game/menus/BaseMenu.h"

// Character selection: browse, buy and choose a runner look.
class Character_Selection : public BaseMenu {};
