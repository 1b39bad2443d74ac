#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace eng {
class World;
}

// The numbers a model of the runner moves by, read from the game's play scene: the runner's
// tuning, her mover's box, the run's speeds and the colliders of every kind of obstacle.
namespace pilot {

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

}  // namespace pilot
