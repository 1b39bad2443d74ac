// The autopilot's judgement on hand-made lanes: jump, roll, change lane in time, never into a
// train's side, and climb a ramp instead of dodging it.
#include <gtest/gtest.h>

#include "game/autopilot/LaneScan.h"
#include "game/autopilot/PilotPlanner.h"
#include "game/track/TrackLayout.h"

namespace {

using G = PilotPlanner::Gesture;

// Walks the runner forward in half units until the planner first gestures; returns its z.
double FirstGesture(PilotPlanner::Runner r, const LaneScan& scan, double untilZ, G& gesture) {
  for (; r.z < untilZ; r.z += 0.5) {
    gesture = PilotPlanner::Decide(r, scan);
    if (gesture != G::None) return r.z;
  }
  gesture = G::None;
  return untilZ;
}

PilotPlanner::Runner At(double z, int lane, double speed = 40) {
  PilotPlanner::Runner r;
  r.z = z;
  r.lane = lane;
  r.speed = speed;
  return r;
}

TEST(PilotPlannerTest, JumpsSmallAndRollsUnderLargeBarricadesJustInTime) {
  struct Case {
    bool large;
    double gap;  // from the runner's front to the barricade's near face
    bool grounded;
    G expected;
  };
  const double v = 40;
  const Case cases[] = {
      {false, v * 0.29, true, G::Up},    {false, v * 0.31, true, G::None},  // not yet
      {false, v * 0.2, false, G::None},                                     // in the air: cannot jump
      {true, v * 0.16, true, G::Down},   {true, v * 0.18, true, G::None},
      {true, v * 0.1, false, G::Down},                                      // slam down from a jump
  };
  for (const Case& c : cases) {
    LaneScan scan;
    const double barZ = 100 + PilotPlanner::kReach + track::kBarricadeDepth / 2 + c.gap;
    scan.AddBarricade(1, barZ, c.large);
    scan.Finish();
    PilotPlanner::Runner r = At(100, 1, v);
    r.grounded = c.grounded;
    r.y = c.grounded ? 0 : 2;
    EXPECT_EQ(PilotPlanner::Decide(r, scan), c.expected) << "large " << c.large << " gap " << c.gap;
  }
}

TEST(PilotPlannerTest, LeavesABlockedLaneLateButInTimeForTheFreeOne) {
  LaneScan scan;
  scan.AddTrain(1, 300, track::kTrainLength, false);
  scan.AddTrain(0, 300, track::kTrainLength, false);
  scan.Finish();
  // No needless swipes while staying is as good; then the one lane that gets through, with the
  // change over before the train's front.
  G g;
  const double z = FirstGesture(At(100, 1), scan, 300, g);
  EXPECT_EQ(g, G::Right);
  EXPECT_GT(z, 300 - 25);
  EXPECT_LT(z + 40 * PilotPlanner::kLaneChangeTime * 0.6, 300);
  // From two lanes over the first change comes earlier, as both must fit.
  const double z2 = FirstGesture(At(100, 0), scan, 300, g);
  EXPECT_EQ(g, G::Right);
  EXPECT_LT(z2, z);
}

TEST(PilotPlannerTest, NeverSlidesIntoATrainAlongside) {
  LaneScan scan;
  scan.AddTrain(0, 280, track::kTrainLength, false);   // beside the runner
  scan.AddTrain(1, 310, track::kTrainLength, false);   // ahead in its lane
  scan.AddTrain(2, 250, 100, false);                   // beside, and long
  scan.Finish();
  const G g = PilotPlanner::Decide(At(300, 1), scan);
  EXPECT_NE(g, G::Left);
  EXPECT_NE(g, G::Right);
}

TEST(PilotPlannerTest, RunsUpARampRatherThanDodgingAndCanStepRoofToRoof) {
  LaneScan scan;
  scan.AddTrain(1, 200, track::kTrainLength, true);
  scan.AddTrain(1, 225, track::kTrainLength, false);  // merged into one climbable roof
  scan.AddTrain(0, 200, 70, false);
  scan.AddTrain(2, 200, 70, false);
  scan.Finish();
  ASSERT_EQ(scan.lane(1).trainCount, 1);
  EXPECT_TRUE(scan.lane(1).trains[0].ramp);
  EXPECT_EQ(PilotPlanner::Decide(At(190, 1), scan), G::None);
  // On a roof that ends before a train, a neighbouring roof is the way (either side here):
  // stepped onto before the drop.
  LaneScan roofs;
  roofs.AddTrain(1, 200, 60, true);
  roofs.AddTrain(2, 200, 150, false);
  roofs.AddTrain(1, 290, track::kTrainLength, false);
  roofs.AddTrain(0, 262, 200, false);
  roofs.Finish();
  PilotPlanner::Runner r = At(230, 1);
  r.y = track::kTrainHeight;
  G g;
  const double z = FirstGesture(r, roofs, 262, g);
  EXPECT_TRUE(g == G::Right || g == G::Left);
  EXPECT_LE(z, 261);
}

TEST(PilotPlannerTest, FlyingNeedsNothing) {
  LaneScan scan;
  scan.AddTrain(1, 105, track::kTrainLength, false);
  scan.AddBarricade(1, 103, false);
  scan.Finish();
  PilotPlanner::Runner r = At(100, 1);
  r.flying = true;
  EXPECT_EQ(PilotPlanner::Decide(r, scan), G::None);
}

}  // namespace
