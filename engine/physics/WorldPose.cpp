#include "engine/physics/WorldPose.h"

#include <array>

#include "engine/scene/SceneObject.h"

namespace eng {

WorldPose WorldPose::Of(const SceneObject& o) {
  constexpr size_t kMaxDepth = 64;
  std::array<const SceneObject*, kMaxDepth> chain;
  size_t depth = 0;
  for (const SceneObject* p = &o; p; p = p->parentObject()) {
    if (depth == kMaxDepth) return {o.position(), o.rotation(), o.lossyScale()};
    chain[depth++] = p;
  }
  // Root first: each level places its child with the rotation and lossy scale above it.
  WorldPose pose{Vec3::Zero(), Quat::Identity(), Vec3::One()};
  while (depth > 0) pose = Child(pose, *chain[--depth]);
  return pose;
}

WorldPose WorldPose::Child(const WorldPose& parent, const SceneObject& child) {
  return {parent.position + parent.rotation.Rotate(child.localPosition().Scaled(parent.scale)),
          parent.rotation * child.localRotation(), parent.scale.Scaled(child.localScale())};
}

}  // namespace eng
