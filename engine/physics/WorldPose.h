#pragma once
#include "engine/core/Math.h"

namespace eng {

class SceneObject;

// An object's world placement, computed in one walk up its parents (SceneObject's own getters walk
// the chain once per getter and per level, which is too slow for thousands of colliders a step).
struct WorldPose {
  Vec3 position;               // world units
  Quat rotation;               // world rotation
  Vec3 scale = Vec3::One();    // lossy scale, the product of the local scales

  static WorldPose Of(const SceneObject& o);
  // A child's pose from its parent's (or from the identity for a root).
  static WorldPose Child(const WorldPose& parent, const SceneObject& child);
  // A point given in the object's local units, in world units (as SceneObject::TransformPoint).
  Vec3 TransformPoint(const Vec3& local) const { return position + rotation.Rotate(local.Scaled(scale)); }
};

}  // namespace eng
