#pragma once
#include "engine/core/Math.h"

namespace eng {

// A half-line in world space.
struct Ray {
  Vec3 origin;     // world units
  Vec3 direction;  // unit length
  Vec3 At(double distance) const { return origin + direction * distance; }
};

}  // namespace eng
