#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "game/autopilot/Course.h"
#include "game/autopilot/RunnerMotion.h"

// A model of the runner's motion frame by frame, the way the runner script and its character
// mover move her, against the obstacles of a Course. Small and copyable, so a search can branch
// on every gesture.
namespace pilot {

enum class Gesture : uint8_t { None, Left, Right, Up, Down };
const char* GestureName(Gesture g);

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

}  // namespace pilot
