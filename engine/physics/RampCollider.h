#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A wedge, such as a slanted train's front: inside the box (centre, size) its surface rises along
// the object's forward (+z) from the box's bottom at the back face to its top at the front face.
// A mover runs up it when its slope is within the mover's slope limit. Turning the object about y
// turns the rise to the nearest world axis (x or z, either way); tilts are ignored.
class RampCollider : public Collider {
 public:
  Vec3 size = Vec3::One();  // local units, default 1 x 1 x 1

  ColliderShape ShapeAt(const WorldPose& pose) const override;

 protected:
  Vec3 Dimensions() const override { return size; }
};

}  // namespace eng
