/*
 * Computes the axis-aligned world box around a scaled and possibly turned local box, which ShapeAt
 * hands out as the collider's shape.
 */
#include "engine/physics/BoxCollider.h"

namespace eng {

Aabb BoxCollider::EnclosingBox(const WorldPose& pose, const Vec3& center, const Vec3& size) {
  Vec3 h = size.Scaled(pose.scale) * 0.5;
  // A negative scale would otherwise swap min and max.
  h = {std::abs(h.x), std::abs(h.y), std::abs(h.z)};
  if (pose.rotation == Quat{}) return Aabb::FromCenter(pose.position + center.Scaled(pose.scale), h);
  Vec3 ax = pose.rotation.Rotate({h.x, 0, 0});
  Vec3 ay = pose.rotation.Rotate({0, h.y, 0});
  Vec3 az = pose.rotation.Rotate({0, 0, h.z});
  // Summed absolute projections reach the farthest corner: half sizes of 1 turned 45 degrees about
  // y give about 1.414 along x and z.
  Vec3 half{std::abs(ax.x) + std::abs(ay.x) + std::abs(az.x), std::abs(ax.y) + std::abs(ay.y) + std::abs(az.y),
            std::abs(ax.z) + std::abs(ay.z) + std::abs(az.z)};
  return Aabb::FromCenter(pose.TransformPoint(center), half);
}

ColliderShape BoxCollider::ShapeAt(const WorldPose& pose) const {
  return ColliderShape::Box(EnclosingBox(pose, center, size));
}

}  // namespace eng
