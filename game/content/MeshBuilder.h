#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "game/content/MeshData.h"

namespace content {

// A baked colour with its role.
struct Paint {
  uint32_t rgb = 0xFFFFFF;
  ColorRole role = ColorRole::Fixed;
  static constexpr Paint Of(uint32_t hex) { return {hex, ColorRole::Fixed}; }
  static constexpr Paint Primary() { return {0xFFFFFF, ColorRole::Primary}; }
  static constexpr Paint Secondary() { return {0xFFFFFF, ColorRole::Secondary}; }
};

// Builds low-poly, flat-shaded meshes from boxes, prisms and ramps under a stack of placements
// (so limbs can be posed): every shape goes through the current placement.
class MeshBuilder {
 public:
  MeshBuilder();

  // ---- placement stack
  void Push();
  void Pop();
  void Translate(eng::Vec3 offset);
  void Rotate(const eng::Quat& q);
  void RotateEuler(double xDeg, double yDeg, double zDeg) { Rotate(eng::Quat::Euler(xDeg, yDeg, zDeg)); }
  void Scale(eng::Vec3 s);

  // ---- shapes, in the current placement
  void Triangle(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, Paint paint);  // counter-clockwise seen from outside
  void Quad(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, eng::Vec3 d, Paint paint);
  // Axis-aligned box by its centre and full size.
  void Box(eng::Vec3 centre, eng::Vec3 size, Paint paint);
  // Box whose top face is painted differently (stripes, roofs).
  void Box(eng::Vec3 centre, eng::Vec3 size, Paint sides, Paint top);
  // A prism along z: the polygon (x, y, counter-clockwise) from z0 to z1, with caps.
  void PrismZ(const std::vector<eng::Vec2>& polygon, double z0, double z1, Paint side, Paint caps);
  // A cylinder along the local z axis, `sides` faces, centred at the origin.
  void CylinderZ(double radius, double length, int sides, Paint side, Paint caps);
  // A cylinder along the local y axis (posts, limbs), from y0 to y1.
  void CylinderY(double radius, double y0, double y1, int sides, Paint paint);
  // A low-poly ball (an octahedron split once).
  void Ball(eng::Vec3 centre, double radius, Paint paint);

  MeshData Finish();

 private:
  struct Placement {
    eng::Vec3 t;
    eng::Quat q;
    eng::Vec3 s{1, 1, 1};
  };
  eng::Vec3 Apply(eng::Vec3 p) const;
  void Emit(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, Paint paint);

  std::vector<Placement> stack_;
  MeshData mesh_;
};

}  // namespace content
