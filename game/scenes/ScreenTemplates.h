#pragma once
#include <string>

#include "game/flow/GameStateId.h"

namespace eng {
class World;
}

// Registers the template of every screen the play scene's MenuManager holds.
void RegisterScreenTemplates(eng::World& w);
// The template name of a screen state ("Screen MainMenu", ...).
std::string ScreenTemplateName(ScreenState s);
// The states that have a screen, in registration order.
const ScreenState* RegisteredScreens(int& count);
