#include "game/track/LandingCheck.h"

#include <gtest/gtest.h>

#include <vector>

using track::LaneBarricade;

TEST(LandingCheckTest, ARowIsAWallOnlyWithABarricadeInEveryLaneWithinTheStretch) {
  struct Row {
    std::vector<LaneBarricade> bars;
    double from, to;
    bool walled;
  };
  const Row rows[] = {
      {{{0, 100}, {1, 100}, {2, 100}}, 50, 150, true},
      {{{0, 100}, {1, 100.5}, {2, 99.5}}, 50, 150, true},   // a row's barricades need not line up exactly
      {{{0, 100}, {1, 100}}, 50, 150, false},               // a free lane
      {{{0, 100}, {1, 100}, {2, 125}}, 50, 150, false},     // the third is in another row
      {{{0, 100}, {1, 100}, {2, 100}}, 101, 150, false},    // behind the stretch
      {{{0, 100}, {1, 100}, {2, 100}}, 20, 99, false},      // beyond it
      {{}, 0, 1000, false},
  };
  for (const Row& r : rows)
    EXPECT_EQ(track::WalledRowBetween(r.bars.data(), r.bars.size(), r.from, r.to), r.walled)
        << r.bars.size() << " bars, " << r.from << ".." << r.to;
}

TEST(LandingCheckTest, TheStretchCoversTheRiseTheFallAndRoomToLand) {
  // Pressed to the ceiling at 30 while rising at 60 under gravity 120: 0.5 s, then a fall of
  // sqrt(0.5) s; at 100 forward that is 50 + 70.7 units, and the room past the landing.
  EXPECT_NEAR(track::LandingStretch(30, 60, 100, 120), 120.71 + track::kLandingRoom, 0.01);
  EXPECT_NEAR(track::LandingStretch(0, -5, 100, 120), track::kLandingRoom, 1e-9);  // already down
}
