#pragma once
#include "game/menus/BaseMenu.h"

// The power upgrade store.
class StoreManagers : public BaseMenu {};
