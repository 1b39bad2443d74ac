#pragma once
#include "game/menus/BaseMenu.h"

// Game over: the countdown, the revive offers and the run's rewards.
class GameOverPannel : public BaseMenu {};
