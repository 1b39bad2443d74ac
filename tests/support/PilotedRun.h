#pragma once
// A run played through swipes as a player's touches are recorded: the autopilot switched off and
// driven between frames, so its swipes reach the recorder as the shell's input would.
#include <cstdint>
#include <string>

namespace testsupport {

// The recorded run of `seconds` on track `seed`, as a replay file's text.
std::string PilotedRunReplay(uint64_t seed, int seconds);

}  // namespace testsupport
