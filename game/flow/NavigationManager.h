#pragma once
#include <map>
#include <stack>
#include <string>

#include "game/flow/GameStateId.h"

// Saved navigation stacks per scene name. The menu registry takes a scene's saved stack when the
// scene begins and drops it when the stack is purged; nothing stores one today, so every scene
// begins with a new stack.
class NavigationManager {
 public:
  std::map<std::string, std::stack<ScreenState>> navigationStacks;
};
