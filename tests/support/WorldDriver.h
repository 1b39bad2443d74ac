#pragma once
// Small drivers for scenario tests: step logic seconds, press a visible button as a player would.
#include <string_view>

namespace eng {
class World;
}

namespace testsupport {

// Steps fixed 1/60 s frames for about `seconds` logic seconds.
void StepSeconds(eng::World& world, double seconds);
// Presses the visible, interactable button whose object is named `name`, or else the first one
// whose click runs the operation `name`; false when there is none.
bool PressVisible(eng::World& world, std::string_view name);

}  // namespace testsupport
