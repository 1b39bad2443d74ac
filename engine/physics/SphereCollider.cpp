/*
 * Places the sphere in world space; scale (1, -3, 2) turns radius 0.5 into 1.5.
 */
#include "engine/physics/SphereCollider.h"

namespace eng {

ColliderShape SphereCollider::ShapeAt(const WorldPose& pose) const {
  const Vec3& s = pose.scale;
  double k = std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
  return ColliderShape::Sphere(pose.TransformPoint(center), radius * k);
}

}  // namespace eng
