#pragma once
// For long autopilot sessions that must see what a player meets, which the autopilot alone rarely
// does: a jetpack flight every 20 s and, every 23 s, a red train dropped just ahead of her in her
// lane, so the run crashes head on and the autopilot revives (coins are kept topped up) or plays
// again. Call once before each frame's step.
namespace testsupport {

void StirAutopilotSession(int frame);

}  // namespace testsupport
