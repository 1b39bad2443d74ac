#include "game/track/LandingCheck.h"

#include <algorithm>
#include <cmath>

namespace track {

double LandingStretch(double height, double riseSpeed, double forwardSpeed, double gravity) {
  if (gravity <= 0) return kLandingRoom;
  const double rise = std::max(0.0, riseSpeed) / gravity;  // still pressed against the ceiling
  const double fall = std::sqrt(2 * std::max(0.0, height) / gravity);
  return forwardSpeed * (rise + fall) + kLandingRoom;
}

bool WalledRowBetween(const LaneBarricade* bars, size_t count, double fromZ, double toZ) {
  // Few barricades are ahead at once (a few blocks' worth), so pairs are cheap to compare.
  for (size_t i = 0; i < count; ++i) {
    const LaneBarricade& a = bars[i];
    if (a.z < fromZ || a.z > toZ) continue;
    bool lanes[3] = {false, false, false};
    for (size_t j = 0; j < count; ++j)
      if (std::fabs(bars[j].z - a.z) <= kRowTolerance && bars[j].lane >= 0 && bars[j].lane < 3)
        lanes[bars[j].lane] = true;
    if (lanes[0] && lanes[1] && lanes[2]) return true;
  }
  return false;
}

}  // namespace track
