#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/WorldPose.h"
#include "engine/scene/Component.h"

namespace eng {

// The base of every collider. A collider takes part in contacts, mover collisions and ray casts
// while it is active and enabled; it joins its world's physics when it becomes so and leaves it
// when it stops.
class Collider : public Component {
 public:
  bool isTrigger = false;  // reports contacts and never blocks a mover; default false
  Vec3 center;             // local units, the shape's centre; default zero

  // The world shape now.
  ColliderShape WorldShape() const;
  // The world shape for the object placed at `pose`.
  virtual ColliderShape ShapeAt(const WorldPose& pose) const = 0;
  bool isMover() const { return mover_; }

  void Enabled() final;
  void Disabled() final;

 protected:
  bool mover_ = false;  // set by CharacterMover
  // The shape's own dimensions (sizes, radius, height), local units: a change of them redoes the
  // cached world shape as a move does.
  virtual Vec3 Dimensions() const = 0;
  // Whether turning its own object changes the world shape (a sphere round the pivot does not).
  virtual bool TurnsWithObject() const { return true; }

 private:
  friend class PhysicsWorld;
  uint32_t serial_ = 0;     // order of its last joining its world's physics; 0 before
  int32_t slot_ = -1;       // index in the physics registry while it has joined, -1 otherwise
  uint32_t queryStamp_ = 0; // the last mover query that collected it
  // The world shape as the physics last worked it out, and what it was worked out from.
  ColliderShape placedShape_;
  uint64_t placedAt_ = 0;  // the placement counter it stands for (SceneObject::placementCount), 0: never
  WorldPose placedPose_;   // its object's pose then
  Quat placedParentRotation_;
  Vec3 placedCenter_, placedDimensions_;
};

}  // namespace eng
