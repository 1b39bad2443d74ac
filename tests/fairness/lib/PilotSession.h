#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {
class World;
}

// A long autopilot session without revives, run in this process (one at a time: the game keeps
// its run state in statics), with a row for every crash.
namespace fairness {

struct CrashRow {
  uint64_t seed = 0;
  double seconds = 0;     // session time of the crash
  double z = 0;           // the runner's z
  double speed = 0;       // her forward speed, units/s
  std::string block;      // the block whose rows she was in
  std::string cause;      // what she ran into, and how she was moving
};

struct SessionResult {
  std::vector<CrashRow> crashes;
  int runs = 0;
  double distance = 0;    // all runs together, units
};

// With `traceFrom` >= 0, a line per frame from that session time on: the runner, the autopilot's
// last gesture and the obstacles near her lane (for looking into a crash).
// `eachFrame`, when given, is called after every frame.
SessionResult RunPilotSession(uint64_t seed, double seconds, double traceFrom = -1,
                              const std::function<void(eng::World&)>& eachFrame = {});

}  // namespace fairness
