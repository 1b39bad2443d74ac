/*
 * Simulates the runner frame by frame against a Course, so that a planned way can be checked
 * without the running game. Running or FlightEnding makes a start state, Apply puts a gesture into
 * it, and Step moves it one dt: up or down, sideways, forward, then a test for crash volumes.
 * Support and Solid answer what can be stood on and what blocks. The course must be sorted first,
 * as the lookups start from FirstFrom.
 */
#include "game/autopilot/RunnerModel.h"

#include <algorithm>
#include <cmath>

namespace pilot {

const char* GestureName(Gesture g) {
  switch (g) {
    case Gesture::None: return "none";
    case Gesture::Left: return "left";
    case Gesture::Right: return "right";
    case Gesture::Up: return "up";
    case Gesture::Down: return "down";
  }
  return "?";
}

const char* FaultName(Fault f) {
  switch (f) {
    case Fault::None: return "none";
    case Fault::TrainFront: return "train front";
    case Fault::TrainSide: return "train side";
    case Fault::Wall: return "blocked by a solid side";
    case Fault::SmallBar: return "small barricade";
    case Fault::LargeBar: return "large barricade";
  }
  return "?";
}

RunnerModel::RunnerModel(const Motion& motion, const Course& course) : m_(motion), course_(course) {}

RunnerState RunnerModel::Running(int lane, double z, double v) const {
  RunnerState s;
  s.z = z;
  s.lane = s.prevLane = static_cast<int8_t>(lane);
  s.x = m_.lanes[static_cast<size_t>(lane)];
  s.vz = v;
  return s;
}

// Starts at the ceiling, still with upward speed. The descending flag refuses Up and Down until
// the runner is grounded, while lane changes stay open; jumped makes Step treat the touchdown as a
// landing.
RunnerState RunnerModel::FlightEnding(int lane, double z, double v) const {
  RunnerState s = Running(lane, z, v);
  s.y = m_.ceiling;
  s.vy = m_.jetpackBoost * m_.jetpackRise * v;
  s.vz = m_.jetpackBoost * v;
  s.grounded = false;
  s.jumped = true;
  s.descending = true;
  return s;
}

bool RunnerModel::Accepts(const RunnerState& s, Gesture g) const {
  switch (g) {
    case Gesture::None: return true;
    case Gesture::Left: return s.lane > 0;
    case Gesture::Right: return s.lane < 2;
    case Gesture::Up: return !s.descending && s.grounded;
    case Gesture::Down: return !s.descending;
  }
  return false;
}

void RunnerModel::Apply(RunnerState& s, Gesture g) const {
  if (!Accepts(s, g)) return;
  const int rollEndFrames = static_cast<int>(std::lround(m_.rollSeconds / m_.dt));
  // A roll end already due sooner is kept: 10 frames left against 15 stays 10. A negative
  // rollEndIn means no end is set, so the lane time is used.
  const int laneEndFrames = static_cast<int>(std::lround(m_.laneChangeRunSeconds / m_.dt));
  switch (g) {
    case Gesture::None: break;
    case Gesture::Left:
    case Gesture::Right:
      s.prevLane = s.lane;
      s.lane = static_cast<int8_t>(s.lane + (g == Gesture::Left ? -1 : 1));
      // A grounded lane change plays the run clip soon, which ends a roll.
      if (s.grounded && s.rolling)
        s.rollEndIn = static_cast<int16_t>(s.rollEndIn < 0 ? laneEndFrames : std::min<int>(s.rollEndIn, laneEndFrames));
      break;
    case Gesture::Up:
      // Keeps the next Step from zeroing vy because the runner is still marked grounded; without
      // it the jump speed would be lost.
      s.jumpJustPressed = true;
      s.vy += m_.jumpSpeed;
      s.rollEndIn = -1;  // the jump cancels the roll's end: it lasts until the landing
      s.jumped = true;
      break;
    case Gesture::Down:
      // A slam falls under slamGravity and lets the roll outlast the landing. On the ground the
      // downward push below has no lasting effect, as the next Step zeroes vy unless a jump was
      // pressed too.
      if (!s.grounded) s.slam = true;
      s.rolling = true;
      s.vy -= m_.jumpSpeed;
      s.rollEndIn = static_cast<int16_t>(rollEndFrames);
      break;
  }
}

namespace {
double RampAt(const Volume& v, double oz, double z);
}  // namespace

// The highest solid top over the footprint that is at most a step above `bottom` (the floor at
// y 0 included), or -inf.
double RunnerModel::Support(double x0, double x1, double z0, double z1, double bottom) const {
  const double reach = bottom + m_.stepOffset;
  double best = 0 <= reach ? 0.0 : -1e18;  // the ground
  const auto& items = course_.obstacles();
  // Obstacles are sorted by their own z but extend behind it, so the search starts the longest
  // shape's length early to catch a train whose front has been passed.
  for (size_t i = course_.FirstFrom(z0 - m_.longest); i < items.size() && items[i].z <= z1; ++i) {
    const Obstacle& o = items[i];
    const double lx = m_.lanes[static_cast<size_t>(o.lane)];
    for (const Volume& v : m_.shapes[static_cast<size_t>(o.kind)]) {
      if (v.role != Role::Solid && v.role != Role::Ramp) continue;
      if (!(x0 < lx + v.x1 && lx + v.x0 < x1 && z0 < o.z + v.z1 && o.z + v.z0 < z1)) continue;
      // A ramp counts at the footprint's leading edge, its highest point under the runner when it
      // rises forward.
      const double top = v.role == Role::Ramp ? RampAt(v, o.z, z1) : v.y1;
      if (top <= reach) best = std::max(best, top);
    }
  }
  return best;
}

namespace {
double RampAt(const Volume& v, double oz, double z) {
  // Clamping holds the end heights beyond the ramp. One rising from 0 to 5 between z 10 and 20
  // gives 2 at z 14 and 5 at z 25.
  const double u = std::clamp(z, oz + v.z0, oz + v.z1);
  return v.y0 + (v.y1 - v.y0) * (u - (oz + v.z0)) / (v.z1 - v.z0);
}
}  // namespace

// Returns true when the box is blocked. Otherwise need is the lift that puts the feet on top of
// what it overlaps, 0 for nothing; need may be set even when blocked, so callers test the result
// first.
bool RunnerModel::Solid(double x0, double x1, double z0, double z1, double leadZ, double bottom, double top,
                        double& need) const {
  need = 0;
  double rampLift = 0;
  bool wall = false;
  const auto& items = course_.obstacles();
  for (int pass = 0; pass < 2; ++pass) {  // ramps first: a ramp climbed lifts the runner onto what follows
    for (size_t i = course_.FirstFrom(z0 - m_.longest); i < items.size() && items[i].z <= z1; ++i) {
      const Obstacle& o = items[i];
      const double lx = m_.lanes[static_cast<size_t>(o.lane)];
      for (const Volume& v : m_.shapes[static_cast<size_t>(o.kind)]) {
        if ((pass == 0) != (v.role == Role::Ramp) || (v.role != Role::Solid && v.role != Role::Ramp)) continue;
        if (!(x0 < lx + v.x1 && lx + v.x0 < x1 && z0 < o.z + v.z1 && o.z + v.z0 < z1)) continue;
        // Its underside is at or above the head, so the runner passes beneath.
        if (v.y0 >= top) continue;
        if (v.role == Role::Ramp) {
          const double h = RampAt(v, o.z, z1) - bottom;
          if (h <= 0) continue;
          // Judged at the front edge before the move, while the lift uses the edge after it. With
          // a step of 0.5, a ramp at 0 before and 0.8 after lifts by 0.8 and is no wall; entered
          // from the side where it is already 0.8 high, it blocks.
          if (RampAt(v, o.z, leadZ) - bottom > m_.stepOffset) wall = true;
          rampLift = std::max(rampLift, h);
          need = std::max(need, h);
        } else {
          const double h = v.y1 - bottom;
          if (h <= 0) continue;
          // With a step of 0.5 and a ramp lift of 0.8, a top 1.2 above the feet is ridden onto and
          // one 1.4 above is a wall.
          if (h > m_.stepOffset + rampLift) wall = true;
          need = std::max(need, h);
        }
      }
    }
  }
  return wall;
}

Fault RunnerModel::Touching(const RunnerState& s) const {
  const double e = m_.margin;
  const double x0 = s.x - m_.halfWidth - e, x1 = s.x + m_.halfWidth + e;
  const double z0 = s.z - m_.halfWidth - e, z1 = s.z + m_.halfWidth + e;
  const double y0 = s.y - e, y1 = s.y + (s.rolling ? m_.rollHeight : m_.standHeight) + e;
  const auto& items = course_.obstacles();
  // The extra unit finds volumes that begin a little before their obstacle's z.
  for (size_t i = course_.FirstFrom(z0 - m_.longest); i < items.size() && items[i].z <= z1 + 1; ++i) {
    const Obstacle& o = items[i];
    const double lx = m_.lanes[static_cast<size_t>(o.lane)];
    for (const Volume& v : m_.shapes[static_cast<size_t>(o.kind)]) {
      if (v.role == Role::Solid || v.role == Role::Ramp) continue;
      if (!(x0 < lx + v.x1 && lx + v.x0 < x1 && z0 < o.z + v.z1 && o.z + v.z0 < z1 && y0 < v.y1 && v.y0 < y1))
        continue;
      switch (v.role) {
        case Role::Crash: return o.kind == Kind::SmallBar ? Fault::SmallBar : Fault::TrainFront;
        case Role::CrashUnlessRolling:
          if (!s.rolling) return Fault::LargeBar;
          break;
        case Role::Side: return Fault::TrainSide;
        default: break;
      }
    }
  }
  return Fault::None;
}

Fault RunnerModel::Step(RunnerState& s, double v) const {
  const double dt = m_.dt;
  // A count of 2 ends the roll on the third step. This comes before the height is chosen, so that
  // step already moves at standing height.
  if (s.rollEndIn >= 0 && --s.rollEndIn < 0) s.rolling = false;
  const double h = s.rolling ? m_.rollHeight : m_.standHeight;
  if (s.grounded && !s.jumpJustPressed) {
    // Forward speed follows v only on the ground; in the air the take-off speed is kept.
    s.vy = 0;
    s.vz = v;
  }
  s.jumpJustPressed = false;
  // Gravity acts on the ground as well: the small drop makes the floor check below run, which
  // keeps grounded true.
  s.vy -= (s.slam ? m_.slamGravity : m_.gravity) * dt;
  s.vy = std::max(-m_.terminalFall, s.vy);

  const double hw = m_.halfWidth;
  bool grounded = false;
  // Up or down first, as the mover does.
  const double dy = s.vy * dt;
  if (dy < 0) {
    const double floor = Support(s.x - hw, s.x + hw, s.z - hw, s.z + hw, s.y);
    // At height 1.0 with a drop of 0.3, a floor at 0.8 is crossed and the feet stop on it. A floor
    // up to a step higher lifts them instead.
    if (s.y + dy <= floor) {
      s.y = floor;
      grounded = true;
    } else {
      s.y += dy;
    }
  } else {
    s.y += dy;
  }
  // Then sideways toward the lane.
  const double goal = m_.lanes[static_cast<size_t>(s.lane)];
  // The clamp makes the last sideways step end exactly on the lane: with 0.3 left and 0.5 allowed,
  // it moves 0.3.
  const double dx = std::clamp(goal - s.x, -m_.laneSpeed * dt, m_.laneSpeed * dt);
  if (dx != 0) {
    const double nx0 = std::min(s.x, s.x + dx) - hw, nx1 = std::max(s.x, s.x + dx) + hw;
    double need = 0;
    // A fault here leaves the state half advanced, with y and vy changed but not x, z or grounded.
    if (Solid(nx0, nx1, s.z - hw, s.z + hw, s.z + hw, s.y, s.y + h, need)) return Fault::Wall;
    s.x += dx;
    if (need > 0) {
      s.y += need;
      grounded = true;
    }
  }
  // Then forward.
  const double dz = s.vz * dt;
  {
    double need = 0;
    if (Solid(s.x - hw, s.x + hw, s.z - hw, s.z + hw + dz, s.z + hw, s.y, s.y + h, need)) return Fault::TrainFront;
    s.z += dz;
    if (need > 0) {
      s.y += need;
      grounded = true;
    }
  }
  // Only the height is limited; vy keeps its value, so a rising runner stays at the ceiling until
  // gravity turns it.
  s.y = std::clamp(s.y, 0.0, m_.ceiling);
  s.grounded = grounded;
  // Grounded is this step's result, so a take-off that rises clear is not taken for a landing.
  if (s.jumped && grounded) {
    s.jumped = false;
    if (!s.slam) s.rolling = false, s.rollEndIn = -1;  // a normal landing plays the run clip
    s.slam = false;
    s.descending = false;
  }
  if (s.descending && grounded) s.descending = false;
  return Touching(s);
}

}  // namespace pilot
