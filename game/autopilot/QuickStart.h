#pragma once
namespace eng {
class World;
}

// Session helpers of the headless shell.
namespace autopilot {

// Loads the play scene now and starts a run at once, as the play-again reload does.
void QuickStart(eng::World& world);
// Adds the kept-alive session objects: the run recorder always, the autopilot when asked.
void AddSessionObjects(eng::World& world, bool withAutopilot);

}  // namespace autopilot
