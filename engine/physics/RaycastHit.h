#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {

// The nearest collider a ray met.
struct RaycastHit {
  ComponentId collider;  // the collider hit
  ObjectId object;       // its object
  Vec3 point;            // world units, where the ray entered the collider
  Vec3 normal;           // unit, the surface's outward normal there
  double distance = 0;   // world units from the ray's origin
};

}  // namespace eng
