#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A sphere, e.g. a coin's pickup range. Scaled by the largest of the object's scale factors.
class SphereCollider : public Collider {
 public:
  double radius = 0.5;  // local units, default 0.5

  ColliderShape ShapeAt(const WorldPose& pose) const override;

 protected:
  Vec3 Dimensions() const override { return {radius, radius, radius}; }
  bool TurnsWithObject() const override { return !(center == Vec3::Zero()); }
};

}  // namespace eng
