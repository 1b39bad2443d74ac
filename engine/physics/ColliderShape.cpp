/*
 * Answers the geometry questions of physics for boxes, spheres and wedges: whether two overlap,
 * how high a solid reaches over a footprint, and where a ray enters it. The factories fill
 * `bounds` for each kind, and most tests start from that box: Overlaps and TopOver reject by it,
 * and rays at boxes and ramps are clipped against its slabs. Wedge heights come from SurfaceAt,
 * which Overlaps reaches through TopOver.
 */
#include "engine/physics/ColliderShape.h"

#include <limits>

namespace eng {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kPi = 3.14159265358979323846;

// Clamping `p` to the box gives the box's nearest point, so a point inside has distance 0. The
// result stays squared to be compared with a squared radius.
double ClosestDistanceSq(const Aabb& b, const Vec3& p) {
  double dx = p.x - std::clamp(p.x, b.min.x, b.max.x);
  double dy = p.y - std::clamp(p.y, b.min.y, b.max.y);
  double dz = p.z - std::clamp(p.z, b.min.z, b.max.z);
  return dx * dx + dy * dy + dz * dz;
}

// Clips the ray against the box's slabs: [enter, exit] is where it is inside; `normal` is the face
// it enters through (zero when it starts inside on every axis).
bool ClipSlabs(const Aabb& b, const Ray& r, double& enter, double& exit, Vec3& normal) {
  enter = -kInf;
  exit = kInf;
  normal = {};
  for (int a = 0; a < 3; ++a) {
    double o = AxisOf(r.origin, a), d = AxisOf(r.direction, a);
    double lo = AxisOf(b.min, a), hi = AxisOf(b.max, a);
    // A ray parallel to this slab cannot be divided by `d`: it either misses the box or leaves the
    // interval unchanged.
    if (std::abs(d) < 1e-12) {
      if (o < lo || o > hi) return false;
      continue;
    }
    double t1 = (lo - o) / d, t2 = (hi - o) / d;
    // Against the slab 2..4, a ray from 6 with d = -1 gives t1 = 4 and t2 = 2; the swap restores
    // near before far.
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > enter) {
      enter = t1;
      normal = {};
      AxisOf(normal, a) = d > 0 ? -1 : 1;
    }
    exit = std::min(exit, t2);
    if (enter > exit) return false;
  }
  return true;
}

}  // namespace

ColliderShape ColliderShape::Box(const Aabb& bounds) {
  ColliderShape s;
  s.bounds = bounds;
  return s;
}

ColliderShape ColliderShape::Sphere(const Vec3& center, double radius) {
  ColliderShape s;
  s.kind = ShapeKind::Sphere;
  s.sphereCenter = center;
  s.radius = radius;
  s.bounds = Aabb::FromCenter(center, {radius, radius, radius});
  return s;
}

ColliderShape ColliderShape::Ramp(const Aabb& bounds, int riseAxis, int riseSign) {
  ColliderShape s;
  s.kind = ShapeKind::Ramp;
  s.bounds = bounds;
  // Anything but 0 becomes z, so the rise axis can never be y.
  s.riseAxis = riseAxis == 0 ? 0 : 2;
  s.riseSign = riseSign < 0 ? -1 : 1;
  return s;
}

bool ColliderShape::Overlaps(const ColliderShape& o) const {
  if (!bounds.Overlaps(o.bounds)) return false;
  if (kind == ShapeKind::Sphere && o.kind == ShapeKind::Sphere) {
    double r = radius + o.radius;
    Vec3 d = sphereCenter - o.sphereCenter;
    // Strict, so touching spheres do not overlap: radii 1 and 2 at distance 3 give 9 < 9, false.
    return Vec3::Dot(d, d) < r * r;
  }
  if (kind == ShapeKind::Sphere && o.kind == ShapeKind::Box)
    return ClosestDistanceSq(o.bounds, sphereCenter) < radius * radius;
  if (kind == ShapeKind::Box && o.kind == ShapeKind::Sphere)
    return ClosestDistanceSq(bounds, o.sphereCenter) < o.radius * o.radius;
  // A box meets a wedge when its bottom lies below the highest surface point over its footprint.
  if (kind == ShapeKind::Box && o.kind == ShapeKind::Ramp) return bounds.min.y < o.TopOver(bounds);
  if (kind == ShapeKind::Ramp && o.kind == ShapeKind::Box) return o.bounds.min.y < TopOver(o.bounds);
  // Box against box is already settled by the bounds test above.
  return true;
}

double ColliderShape::TopOver(double minX, double maxX, double minZ, double maxZ) const {
  if (!(minX < bounds.max.x && bounds.min.x < maxX && minZ < bounds.max.z && bounds.min.z < maxZ)) return -kInf;
  switch (kind) {
    case ShapeKind::Box:
      return bounds.max.y;
    case ShapeKind::Sphere: {
      double dx = sphereCenter.x - std::clamp(sphereCenter.x, minX, maxX);
      double dz = sphereCenter.z - std::clamp(sphereCenter.z, minZ, maxZ);
      // Squared height of the surface above the centre at the footprint's nearest point: radius 5
      // with dx 3 and dz 0 gives 16, so the top is 4 above the centre.
      double h = radius * radius - dx * dx - dz * dz;
      return h > 0 ? sphereCenter.y + std::sqrt(h) : -kInf;
    }
    case ShapeKind::Ramp: {
      double lo = riseAxis == 0 ? minX : minZ, hi = riseAxis == 0 ? maxX : maxZ;
      // The surface is highest at the footprint's end toward the rise; SurfaceAt clamps an end
      // that hangs over the ramp.
      return SurfaceAt(riseSign > 0 ? hi : lo);
    }
  }
  return -kInf;
}

double ColliderShape::SurfaceAt(double u) const {
  double lo = AxisOf(bounds.min, riseAxis), hi = AxisOf(bounds.max, riseAxis);
  double length = hi - lo;
  if (length <= 0) return bounds.max.y;
  // For a ramp over 0..10 that climbs 4 units, u = 2.5 gives 1 above the bottom when rising toward
  // +axis and 3 when rising toward -axis.
  double t = riseSign > 0 ? (u - lo) / length : (hi - u) / length;
  return bounds.min.y + (bounds.max.y - bounds.min.y) * std::clamp(t, 0.0, 1.0);
}

double ColliderShape::SlopeDegrees() const {
  double length = AxisOf(bounds.max, riseAxis) - AxisOf(bounds.min, riseAxis);
  return std::atan2(bounds.max.y - bounds.min.y, length) * 180.0 / kPi;
}

bool ColliderShape::Raycast(const Ray& ray, double maxDist, double& distance, Vec3& normal) const {
  if (kind == ShapeKind::Sphere) {
    Vec3 m = ray.origin - sphereCenter;
    double b = Vec3::Dot(m, ray.direction);
    double c = Vec3::Dot(m, m) - radius * radius;
    if (c <= 0) return false;  // starts inside
    // Solves t*t + 2*b*t + c = 0, which needs a unit direction. From 5 units away, aimed at the
    // centre of a sphere of radius 2: b = -5, c = 21, disc = 4, so t = 3.
    double disc = b * b - c;
    if (b > 0 || disc < 0) return false;
    double t = -b - std::sqrt(disc);
    if (t > maxDist) return false;
    distance = t;
    normal = (ray.At(t) - sphereCenter).Normalized();
    return true;
  }
  double enter, exit;
  Vec3 n;
  if (!ClipSlabs(bounds, ray, enter, exit, n)) return false;
  if (kind == ShapeKind::Ramp) {
    // The slanted face: points of the wedge satisfy dot(plane, p) <= offset.
    double length = AxisOf(bounds.max, riseAxis) - AxisOf(bounds.min, riseAxis);
    double k = length > 0 ? (bounds.max.y - bounds.min.y) / length : 0;
    double start = riseSign > 0 ? AxisOf(bounds.min, riseAxis) : AxisOf(bounds.max, riseAxis);
    Vec3 plane{0, 1, 0};
    // A rise of 4 over 10 toward +z gives k = 0.4 and the plane (0, 1, -0.4).
    AxisOf(plane, riseAxis) = -riseSign * k;
    double offset = bounds.min.y - riseSign * k * start;
    double denom = Vec3::Dot(plane, ray.direction);
    double num = offset - Vec3::Dot(plane, ray.origin);
    if (std::abs(denom) < 1e-12) {
      // Parallel to the slanted face: a negative `num` means the whole ray runs above it.
      if (num < 0) return false;
    } else if (denom > 0) {
      // Heading out through the slanted face, the ray can only leave the wedge earlier; in the
      // opposite case below it can only enter later.
      exit = std::min(exit, num / denom);
    } else if (num / denom > enter) {
      enter = num / denom;
      n = plane.Normalized();
    }
    if (enter > exit) return false;
  }
  // A negative `enter` means the ray starts inside the solid or has it behind.
  if (enter < 0 || enter > maxDist) return false;
  distance = enter;
  normal = n;
  return true;
}

}  // namespace eng
