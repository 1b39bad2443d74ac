/*
 * Turns the game's landing check into a rule that pushes a flight's end forward while a fully
 * walled row lies in the landing stretch.
 */
#include "fairness/lib/FlightEnd.h"

#include <vector>

#include "game/track/LandingCheck.h"

namespace fairness {

FlightEndRule GameFlightEnd(const Motion& m) {
  return [m](const Course& course, double z, double speed) {
    std::vector<track::LaneBarricade> bars;
    for (const Obstacle& o : course.obstacles())
      if (o.kind == Kind::SmallBar || o.kind == Kind::LargeBar) bars.push_back({o.lane, o.z});
    const double forward = m.jetpackBoost * speed;
    const double stretch = track::LandingStretch(m.ceiling, m.jetpackRise * forward, forward, m.gravity);
    // The cap of 1000 looks ends the loop even on a track walled without a break.
    for (int looks = 0; looks < 1000 && track::WalledRowBetween(bars.data(), bars.size(), z, z + stretch); ++looks)
      z += forward * track::kLandingRecheckSeconds;
    return z;
  };
}

}  // namespace fairness
