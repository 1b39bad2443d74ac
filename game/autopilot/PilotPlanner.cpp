#include "game/autopilot/PilotPlanner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/track/TrackLayout.h"

// Standing on a roof; the top of a jump is not a roof.
bool PilotPlanner::Elevated(const Runner& r) { return r.grounded && r.y > track::kTrainHeight - 1; }

namespace {

// What a cell of a lane holds for the search.
enum class Cell : unsigned char { Free, Roof, RampFront };

}  // namespace

int PilotPlanner::PlanLane(const Runner& r, const LaneScan& scan, int* reach) {
  // cell[l][k]: the lane at z = r.z + k * kCell.
  Cell cell[LaneScan::kLanes][kCells];
  bool bar[LaneScan::kLanes][kCells];  // a barricade is there: no lane change across it
  for (int l = 0; l < LaneScan::kLanes; ++l) {
    const LaneScan::Lane& lane = scan.lane(l);
    for (int k = 0; k < kCells; ++k) {
      const double z = r.z + k * kCell;
      Cell c = Cell::Free;
      for (int i = 0; i < lane.trainCount; ++i) {
        const LaneScan::TrainSpan& s = lane.trains[static_cast<size_t>(i)];
        // The runner's front meets a front one reach earlier; its back leaves a roof one later.
        if (z + kReach >= s.start && z - kReach <= s.end) {
          c = (s.ramp && z + kReach < s.start + track::kRampLength) ? Cell::RampFront : Cell::Roof;
          break;
        }
      }
      cell[l][k] = c;
      bar[l][k] = false;
      for (int i = 0; i < lane.barCount; ++i)
        if (std::fabs(lane.bars[static_cast<size_t>(i)].z - z) <= kCell + kReach) bar[l][k] = true;
    }
  }
  const double v = std::max(1.0, r.speed);
  const int changeCells = std::max(1, static_cast<int>(std::ceil(v * (kLaneChangeTime * 0.6) / kCell)));

  // seen[move][l][k][roof]: the state can be reached after first move `move` (0 stay, 1 left,
  // 2 right). Kept per first move, so that every way is followed to its end.
  bool seen[3][LaneScan::kLanes][kCells][2] = {};
  const bool high = Elevated(r);
  const int c0 = std::clamp(r.lane, 0, LaneScan::kLanes - 1);
  seen[0][c0][0][high ? 1 : 0] = true;
  int furthest[3] = {-1, -1, -1};
  for (int k = 0; k < kCells; ++k) {
    for (int move = 0; move < 3; ++move) {
      for (int l = 0; l < LaneScan::kLanes; ++l) {
        for (int roof = 0; roof < 2; ++roof) {
          if (!seen[move][l][k][roof]) continue;
          furthest[move] = std::max(furthest[move], k);
          if (k + 1 >= kCells) continue;
          // Run on in the lane.
          const Cell next = cell[l][k + 1];
          bool onRoof = false, ok = true;
          if (next == Cell::Roof) {
            ok = roof == 1 || cell[l][k] == Cell::RampFront;
            onRoof = true;
          } else if (next == Cell::RampFront) {
            ok = roof == 1 || cell[l][k] != Cell::Roof;
            onRoof = true;
          }
          if (ok) seen[move][l][k + 1][onRoof ? 1 : 0] = true;
          // Change lane; the first move is the change itself when it starts now.
          for (int step : {-1, 1}) {
            const int m = l + step;
            if (m < 0 || m >= LaneScan::kLanes || k + changeCells >= kCells) continue;
            bool clear = true;
            for (int j = 1; j <= changeCells && clear; ++j)
              clear = roof == 1 || (cell[l][k + j] == Cell::Free && cell[m][k + j] == Cell::Free &&
                                    !bar[l][k + j] && !bar[m][k + j]);
            if (!clear) continue;
            const int arrive = roof == 1 && cell[m][k + changeCells] != Cell::Free ? 1 : 0;
            const int carried = k == 0 ? (step < 0 ? 1 : 2) : move;  // only "stay" exists at k = 0
            seen[carried][m][k + changeCells][arrive] = true;
          }
        }
      }
    }
  }
  if (reach)
    for (int m = 0; m < 3; ++m) reach[m] = furthest[m];
  // Staying wins unless changing now gets strictly further.
  int best = 0;
  for (int m = 1; m < 3; ++m)
    if (furthest[m] > furthest[best]) best = m;
  return best == 0 ? 0 : (best == 1 ? -1 : 1);
}

PilotPlanner::Gesture PilotPlanner::Decide(const Runner& r, const LaneScan& scan) {
  if (r.flying) return Gesture::None;
  const double v = std::max(1.0, r.speed);

  // Lanes first: a lane change takes longest to play out.
  const int c = r.lane;
  // One change at a time: the next is planned once the runner is in its lane.
  if (!r.changingLane)
    if (const int move = PlanLane(r, scan); move != 0) return move < 0 ? Gesture::Left : Gesture::Right;

  // Then the nearest barricade in this lane that is not under a roof.
  const LaneScan::Lane& l = scan.lane(c);
  for (int i = 0; i < l.barCount; ++i) {
    const LaneScan::Barricade& b = l.bars[static_cast<size_t>(i)];
    const double gap = (b.z - track::kBarricadeDepth / 2) - (r.z + kReach);
    if (b.z + track::kBarricadeDepth / 2 < r.z - kReach) continue;  // passed
    if (scan.SpanAt(c, b.z)) continue;  // beneath a train
    if (gap < 0) break;                  // already at it
    if (!b.large) {
      if (r.grounded && gap <= v * (kJumpLead + kLatency)) return Gesture::Up;
    } else if (!r.rolling && gap <= v * (kRollLead + kLatency)) {
      return Gesture::Down;
    }
    break;
  }
  return Gesture::None;
}
