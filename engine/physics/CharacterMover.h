#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

// Which sides of the mover were blocked during a Move; a bit set.
enum class CollisionFlags : uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}
inline CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr bool Has(CollisionFlags set, CollisionFlags f) { return (set & f) != CollisionFlags::None; }

// A solid the mover met during its last Move.
struct MoverHit {
  ComponentId collider;  // the solid collider
  ObjectId object;       // its object
  CollisionFlags where = CollisionFlags::None;  // Below (stood on it), Sides or Above
  Vec3 normal;           // unit, the solid's surface normal, pointing at the mover
};

// Moves the runner by script against the solid (non-trigger) colliders: it stands on floors, roofs
// and ramps, climbs ledges up to `stepOffset`, runs up ramps up to `slopeLimit` and slides along
// walls. There is no implicit ground: without a solid below, a downward move just falls.
//
// The capsule is approximated by the axis-aligned box radius x height x radius around `center`
// (scaled by the object, never turned). A move resolves y first (floor or ceiling), then x, then z;
// a blocked axis stops at the solid's face, so a move never tunnels through a thin solid.
//   grounded  the downward part of the move ended on a solid's top (a floor up to stepOffset above
//             the feet counts: a ramp or a track piece that came up into the feet lifts the mover),
//             or a ledge or ramp lifted the mover during the move
//   ramps     run up along their rise when no steeper than slopeLimit and the surface, extended to
//             the mover, is within a step of the feet; from the sides or the high end, and when too
//             steep, they are walls of the height they have there
//   inside    a solid the mover is already in (a train that moved into it) blocks moves deeper
//             into it, as a wall, and lets the mover back out
// Other movers are not solids for it. The mover is itself a solid, non-trigger collider for the
// contact finder: triggers it enters report contacts to both sides.
class CharacterMover : public Collider {
 public:
  CharacterMover();

  double height = 2;        // units, the capsule's full height; default 2 (never less than 2 x radius)
  double radius = 0.5;      // units; default 0.5
  // center (from Collider): local units; default (0, 1, 0), so the box's bottom is at the pivot
  double stepOffset = 0.3;  // units: ledges up to this high are stepped onto; default 0.3
  double slopeLimit = 45;   // degrees: ramps up to this steep are run up; default 45
  // While false the mover passes through solids and neither it nor the other colliders on its own
  // object report contacts; default true.
  bool detectCollisions = true;

  // Moves by `displacement` (world units) and returns the blocked sides. `dt` (seconds, optional)
  // gives velocity(); without it the frame's scaled delta is used. Does nothing while the mover is
  // not active and enabled.
  CollisionFlags Move(const Vec3& displacement, double dt = 0);

  // Results of the last Move.
  bool isGrounded() const { return Has(flags_, CollisionFlags::Below); }  // stood on a solid
  CollisionFlags collisionFlags() const { return flags_; }
  const std::vector<ComponentId>& hits() const { return hitIds_; }  // solids met, each once
  const std::vector<MoverHit>& hitDetails() const { return hits_; } // the same, with sides
  Vec3 velocity() const { return velocity_; }  // units per second actually moved

  // The box standing in for the capsule, world units.
  Aabb WorldBox() const;
  ColliderShape ShapeAt(const WorldPose& pose) const override;

 protected:
  Vec3 Dimensions() const override { return {radius, height, 0}; }
  bool TurnsWithObject() const override { return false; }  // its box never turns

 private:
  struct Candidate {
    double entry;  // distance along the move to the solid's face, world units
    size_t solid;  // index in solids_
  };
  Aabb Extents(const Vec3& scale) const;  // the box relative to the pivot
  Aabb BoxAt(const WorldPose& pose) const;
  void MoveVertical(Aabb& box, double dy);
  void MoveHorizontal(Aabb& box, int axis, double distance);
  bool Blocked(const Aabb& box) const;
  void AddHit(const PhysicsWorld::Solid& s, CollisionFlags where, const Vec3& normal);

  CollisionFlags flags_ = CollisionFlags::None;
  Vec3 velocity_;
  std::vector<ComponentId> hitIds_;
  std::vector<MoverHit> hits_;
  std::vector<PhysicsWorld::Solid> solids_;  // scratch: the solids near the move
  std::vector<Candidate> candidates_;        // scratch
  std::vector<size_t> climbed_;              // scratch: indices into candidates_
};

}  // namespace eng
