#pragma once
#include "engine/core/Math.h"

namespace platform::render {

// The curved world: every vertex is pushed by the material's "_QOffset" (x, y, z) times the square
// of its distance ahead of the camera over kCurveDistance, so {0, -4, 0, 0} drops the track 4 units
// at 100 units ahead and 16 at 200. Behind the camera nothing bends. The w component is unused.
// The shader does the same sum; this copy serves culling and tests.
inline constexpr float kCurveDistance = 100;  // world units

inline eng::Vec3 CurveOffset(const eng::Vec4& q, double distanceAhead) {
  if (distanceAhead <= 0) return {};
  const double k = distanceAhead / kCurveDistance;
  return {q.x * k * k, q.y * k * k, q.z * k * k};
}

}  // namespace platform::render
