#pragma once
#include "game/autopilot/LaneScan.h"

// The autopilot's judgement: given the runner and what stands in the lanes, the one gesture a
// player would make now. Pure, so it can be tried against hand-made lanes.
class PilotPlanner {
 public:
  enum class Gesture { None, Left, Right, Up, Down };

  struct Runner {
    double z = 0;          // world z of the runner's pivot
    double y = 0;          // height of the feet
    int lane = 1;          // the lane it is in or moving to
    bool grounded = true;  // stood on something at the last move
    bool rolling = false;  // its roll is still on
    bool flying = false;   // the jetpack is on: nothing to avoid
    bool changingLane = false;  // still sliding toward `lane`
    double speed = 32;     // forward units/s
  };

  static constexpr double kReach = 1;           // units from the pivot to the runner's front and back
  static constexpr double kLatency = 0.05;      // seconds from a decision to the recognised swipe
  static constexpr double kJumpLead = 0.25;     // seconds from take-off to meeting a small barricade
  static constexpr double kRollLead = 0.12;     // seconds from a roll to meeting a large barricade
  static constexpr double kLaneChangeTime = 0.5;  // seconds a lane change needs, with margin
  static constexpr double kCell = 2;            // units per step of the lane search
  static constexpr int kCells = 128;            // steps searched ahead (256 units)

  static Gesture Decide(const Runner& r, const LaneScan& scan);

  // The lane move to make now: -1 left, +1 right, 0 none. It searches the lanes ahead for the
  // way that gets furthest: running on in a lane is blocked by a train front (a ramp may be
  // climbed from its own lane), a lane change needs both lanes clear while it plays out (roof to
  // roof is fine). Staying wins ties, so changes happen as late as is safe.
  // `reach`, when given, gets the cells reached by staying, going left and going right.
  static int PlanLane(const Runner& r, const LaneScan& scan, int* reach = nullptr);
  static bool Elevated(const Runner& r);
};
