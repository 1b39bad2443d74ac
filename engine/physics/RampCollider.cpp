/*
 * Turns a posed ramp into its world box plus the axis and sign of its rise.
 */
#include "engine/physics/RampCollider.h"

#include "engine/physics/BoxCollider.h"

namespace eng {

ColliderShape RampCollider::ShapeAt(const WorldPose& pose) const {
  Aabb box = BoxCollider::EnclosingBox(pose, center, size);
  Vec3 forward = pose.rotation.Rotate({0, 0, size.z * pose.scale.z});
  // A tie goes to z; forward (-3, 0, 2) gives axis 0, sign -1.
  if (std::abs(forward.z) >= std::abs(forward.x)) return ColliderShape::Ramp(box, 2, forward.z < 0 ? -1 : 1);
  return ColliderShape::Ramp(box, 0, forward.x < 0 ? -1 : 1);
}

}  // namespace eng
