/*
 * Ties a collider's presence in its world's physics registry to its enabled state and computes its
 * shape afresh.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"

namespace eng {

ColliderShape Collider::WorldShape() const { return ShapeAt(WorldPose::Of(object())); }

void Collider::Enabled() { world().physics().Register(*this); }
void Collider::Disabled() { world().physics().Unregister(*this); }

}  // namespace eng
