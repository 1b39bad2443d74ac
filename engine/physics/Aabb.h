#pragma once
#include "engine/core/Math.h"

namespace eng {

// An axis-aligned box in world units.
struct Aabb {
  Vec3 min;  // world units
  Vec3 max;  // world units

  static Aabb FromCenter(const Vec3& center, const Vec3& half) { return {center - half, center + half}; }
  Vec3 center() const { return (min + max) * 0.5; }
  Vec3 size() const { return max - min; }
  // Interiors overlap by more than `skin` on every axis: boxes that only touch do not overlap.
  bool Overlaps(const Aabb& o, double skin = 0) const {
    return min.x < o.max.x - skin && o.min.x < max.x - skin && min.y < o.max.y - skin &&
           o.min.y < max.y - skin && min.z < o.max.z - skin && o.min.z < max.z - skin;
  }
  bool Contains(const Vec3& p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
  }
  Aabb Translated(const Vec3& d) const { return {min + d, max + d}; }
  Aabb Expanded(double by) const { return {min - Vec3{by, by, by}, max + Vec3{by, by, by}}; }
  static Aabb Union(const Aabb& a, const Aabb& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y), std::min(a.min.z, b.min.z)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y), std::max(a.max.z, b.max.z)}};
  }
};

// Component `axis` (0 x, 1 y, 2 z) of a vector, for code that treats the axes alike.
inline double& AxisOf(Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
inline double AxisOf(const Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

}  // namespace eng
