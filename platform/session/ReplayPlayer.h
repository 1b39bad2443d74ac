#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/session/Replay.h"
#include "platform/session/SampledClock.h"

namespace eng {
class World;
}

namespace platform {

// Feeds a replay's events back into a world before the frames they were recorded at, and sets
// the session's clock from its readings.
class ReplayPlayer {
 public:
  ReplayPlayer(Replay replay, SampledClock& clock) : replay_(std::move(replay)), clock_(clock) {}

  // `frame`: frames stepped so far.
  void BeforeFrame(eng::World& world, int64_t frame);
  // The recorded session's length is reached (its end line, or past its last event when cut short).
  bool finished(int64_t frame) const;
  const Replay& replay() const { return replay_; }

 private:
  Replay replay_;
  SampledClock& clock_;
  size_t next_ = 0;
};

}  // namespace platform
