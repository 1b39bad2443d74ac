#pragma once
#include <cstddef>

// Where a runner coming down from a jetpack flight can land. On the way down she can change lane
// but neither jump nor roll, so a row with a barricade in every lane is a wall she cannot pass:
// a flight does not end while such a row lies in the stretch she needs to come down and find her
// feet.
namespace track {

// A barricade as the check sees it.
struct LaneBarricade {
  int lane = 0;   // 0..2
  double z = 0;   // world z of its centre
};

inline constexpr double kLandingRoom = 25;           // units past the landing point kept clear too
inline constexpr double kLandingRecheckSeconds = 0.25;  // scaled seconds between two looks ahead
inline constexpr double kRowTolerance = 1;           // units: barricades this close in z share a row

// The forward distance, in units, from the end of a flight to the landing plus kLandingRoom, for
// a runner at `height` rising at `riseSpeed` and moving forward at `forwardSpeed`, under `gravity`.
double LandingStretch(double height, double riseSpeed, double forwardSpeed, double gravity);
// A row between fromZ and toZ (world z) holds a barricade in each of the three lanes.
bool WalledRowBetween(const LaneBarricade* bars, size_t count, double fromZ, double toZ);

}  // namespace track
