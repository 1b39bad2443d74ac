#pragma once
#include <cstdint>

#include "engine/physics/Aabb.h"
#include "engine/physics/Ray.h"

namespace eng {

enum class ShapeKind : uint8_t { Box, Sphere, Ramp };

// A collider's solid in world space, as the contact finder, the movers and the ray casts see it.
// A ramp is a wedge: the part of `bounds` below a plane that rises from bounds.min.y at one end of
// its rise axis to bounds.max.y at the other.
struct ColliderShape {
  ShapeKind kind = ShapeKind::Box;
  Aabb bounds;         // world units; the whole solid for boxes, the enclosing box otherwise
  Vec3 sphereCenter;   // world units, spheres only
  double radius = 0;   // world units, spheres only
  int riseAxis = 2;    // ramps: the horizontal axis it rises along, 0 = x or 2 = z; default z
  int riseSign = 1;    // ramps: +1 rises toward +axis, -1 toward -axis; default +1

  static ColliderShape Box(const Aabb& bounds);
  static ColliderShape Sphere(const Vec3& center, double radius);
  static ColliderShape Ramp(const Aabb& bounds, int riseAxis, int riseSign);

  // Interiors overlap (touching is not overlapping). Exact for box/box, box/sphere, sphere/sphere
  // and box/ramp; a ramp against a sphere or a ramp counts as its enclosing box.
  bool Overlaps(const ColliderShape& o) const;
  // The highest point of the solid over the footprint [minX, maxX] x [minZ, maxZ] (world units),
  // or -infinity when the footprint's interior misses it.
  double TopOver(double minX, double maxX, double minZ, double maxZ) const;
  double TopOver(const Aabb& footprint) const {
    return TopOver(footprint.min.x, footprint.max.x, footprint.min.z, footprint.max.z);
  }
  // Ramps: the surface height at coordinate `u` of the rise axis, clamped to the ramp's length.
  double SurfaceAt(double u) const;
  // Ramps: the angle of the surface, degrees; 90 for a ramp without length.
  double SlopeDegrees() const;
  // Distance along the ray to where it enters the solid, within [0, maxDist]; a ray that starts
  // inside the solid does not hit it. `normal` is the entered face's outward unit normal.
  bool Raycast(const Ray& ray, double maxDist, double& distance, Vec3& normal) const;
};

}  // namespace eng
