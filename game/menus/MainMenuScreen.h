#pragma once
#include "game/menus/BaseMenu.h"

// The main menu: starts runs and leads to every other screen.
class MainMenuScreen : public BaseMenu {};
