#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A box. Its world shape is axis-aligned: exact when the object is turned by a multiple of 90°
// about y (or not at all), the box enclosing the turned box otherwise.
class BoxCollider : public Collider {
 public:
  Vec3 size = Vec3::One();  // local units, default 1 x 1 x 1

  ColliderShape ShapeAt(const WorldPose& pose) const override;
  // The world box enclosing a local box (centre, size) of an object at `pose`.
  static Aabb EnclosingBox(const WorldPose& pose, const Vec3& center, const Vec3& size);

 protected:
  Vec3 Dimensions() const override { return size; }
};

}  // namespace eng
