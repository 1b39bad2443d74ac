/*
 * Drives a world directly through its Step and UI Press calls, with no clock or pointer input.
 */
#include "support/WorldDriver.h"

#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"

namespace testsupport {

void StepSeconds(eng::World& world, double seconds) {
  // Adding 0.5 rounds to the nearest frame: 0.02 s gives 1.7, so one step.
  for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) world.Step(1.0 / 60);
}

bool PressVisible(eng::World& world, std::string_view name) {
  std::vector<eng::ButtonInfo> buttons;
  world.ui().CollectVisibleButtons(buttons);
  for (auto& b : buttons)
    if (b.name == name) return world.ui().Press(b.button);
  // Separate pass, so a name match later in the list still beats an earlier operation match.
  for (auto& b : buttons)
    if (b.operation == name) return world.ui().Press(b.button);
  return false;
}

}  // namespace testsupport
