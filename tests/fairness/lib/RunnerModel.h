#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "fairness/lib/Course.h"

namespace eng {
class World;
}

// A model of the runner's motion frame by frame, the way the runner script and its character
// mover move her, against the obstacles of a Course. Small and copyable, so a search can branch
// on every gesture.
namespace fairness {

enum class Gesture : uint8_t { None, Left, Right, Up, Down };
const char* GestureName(Gesture g);

// How a volume of an obstacle acts on the runner.
enum class Role : uint8_t { Solid, Ramp, Crash, CrashUnlessRolling, Side };

// One collider of an obstacle, relative to the obstacle's position (its z and its lane's x).
// A ramp rises along +z from y0 at z0 to y1 at z1.
struct Volume {
  Role role = Role::Solid;
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0, z0 = 0, z1 = 0;
};

// The numbers the model moves by, read from a live world of the game (the play scene built):
// nothing here is a copy of the game's tuning.
struct Motion {
  std::array<double, 3> lanes{};   // world x of lanes 0..2
  double laneSpeed = 0;            // units/s sideways
  double jumpSpeed = 0;            // units/s added upward by a jump
  double gravity = 0;              // units/s²
  double slamGravity = 0;          // units/s², a down swipe in the air
  double terminalFall = 0;         // units/s
  double ceiling = 0;              // the jetpack's height, units
  double jetpackBoost = 0;         // forward factor while flying
  double jetpackRise = 0;          // upward share of the boosted speed at a take-off
  double rollSeconds = 0;          // a roll's length
  double laneChangeRunSeconds = 0; // a grounded lane change ends a roll this soon
  double halfWidth = 0;            // half the runner box's width and depth, units
  double standHeight = 0, rollHeight = 0;  // the runner box's height, units
  double stepOffset = 0;           // ledges up to this are stepped onto, units
  std::vector<double> speeds;      // the run's forward speeds, start speed first
  double dt = 1.0 / 60;            // seconds per frame
  // The colliders of each kind of obstacle, as its template builds them.
  std::array<std::vector<Volume>, 4> shapes;
  double longest = 0;              // units an obstacle reaches behind its z, the longest of all
  // Extra room kept around every crash volume, units: the model's answers must hold in the game
  // with a little to spare.
  double margin = 0.25;
};

// The motion of the game's play scene in `w` (its GameManager, runner and speed steps).
Motion ReadMotion(eng::World& w);
// The same from a world the function builds and drops again.
Motion ReadGameMotion();

struct RunnerState {
  double z = 0, x = 0, y = 0;  // the runner's pivot: centre of the box's bottom
  double vy = 0, vz = 0;       // units/s
  int8_t lane = 1;             // the lane steered to
  int8_t prevLane = 1;
  int16_t rollEndIn = -1;      // frames until the roll's end fires; -1 none pending
  bool rolling = false;
  bool slam = false;
  bool jumped = false;         // airborne by a jump or a flight, not landed yet
  bool grounded = true;        // stood on something at the last move
  bool descending = false;     // coming down after a flight: no jump or roll until landing
  bool jumpJustPressed = false;
};

// What ended a frame badly.
enum class Fault : uint8_t { None, TrainFront, TrainSide, Wall, SmallBar, LargeBar };
const char* FaultName(Fault f);

class RunnerModel {
 public:
  RunnerModel(const Motion& motion, const Course& course);

  // The runner as the run leaves her: grounded in `lane`, at z, at forward speed v.
  RunnerState Running(int lane, double z, double v) const;
  // The runner the moment a flight ends at z: at the ceiling, still rising and at the boosted
  // forward speed, in `lane`.
  RunnerState FlightEnding(int lane, double z, double v) const;

  // A gesture as the runner script takes it: refused where the script refuses it.
  bool Accepts(const RunnerState& s, Gesture g) const;
  void Apply(RunnerState& s, Gesture g) const;
  // One frame of movement; the fault met, if any.
  Fault Step(RunnerState& s, double v) const;

  const Motion& motion() const { return m_; }

 private:
  double Support(double x0, double x1, double z0, double z1, double bottom) const;
  // A solid in the swept footprint rising more than a step above `bottom` (ramps climbed from
  // `leadZ`, the footprint's front before the move); the lift of the ones stepped onto in `need`.
  bool Solid(double x0, double x1, double z0, double z1, double leadZ, double bottom, double top, double& need) const;
  Fault Touching(const RunnerState& s) const;

  const Motion& m_;
  const Course& course_;
};

}  // namespace fairness
