/*
 * Turns simple solids into a flat list of coloured triangles, three vertices each and none shared,
 * so that a face keeps its own normal. Shapes are given in local coordinates and end in Triangle,
 * which puts the corners through the top placement of the stack before Emit works out the normal.
 * Winding decides which way a face looks, so the solids list their corners to point outwards.
 * Finish hands over the mesh and leaves the builder empty for the next one.
 */
#include "game/content/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

constexpr double kPi = 3.14159265358979323846;

MeshVertex Vertex(const eng::Vec3& p, const eng::Vec3& n, Paint paint) {
  MeshVertex v;
  v.px = static_cast<float>(p.x);
  v.py = static_cast<float>(p.y);
  v.pz = static_cast<float>(p.z);
  v.nx = static_cast<float>(n.x);
  v.ny = static_cast<float>(n.y);
  v.nz = static_cast<float>(n.z);
  // The colour is 0xRRGGBB: 0xFF9F1C gives 255, 159, 28.
  v.r = static_cast<uint8_t>((paint.rgb >> 16) & 255);
  v.g = static_cast<uint8_t>((paint.rgb >> 8) & 255);
  v.b = static_cast<uint8_t>(paint.rgb & 255);
  v.role = static_cast<uint8_t>(paint.role);
  return v;
}

}  // namespace

// Measured from the mesh's origin, not the middle of its bounds, so a mesh built off-centre gets a
// larger radius.
float MeshData::BoundingRadius() const {
  double r2 = 0;
  for (const MeshVertex& v : vertices)
    r2 = std::max(r2, static_cast<double>(v.px) * v.px + static_cast<double>(v.py) * v.py +
                          static_cast<double>(v.pz) * v.pz);
  return static_cast<float>(std::sqrt(r2));
}

void MeshData::ComputeBounds() {
  // An empty mesh keeps the bounds it had.
  if (vertices.empty()) return;
  minX = maxX = vertices[0].px;
  minY = maxY = vertices[0].py;
  minZ = maxZ = vertices[0].pz;
  for (const MeshVertex& v : vertices) {
    minX = std::min(minX, v.px), maxX = std::max(maxX, v.px);
    minY = std::min(minY, v.py), maxY = std::max(maxY, v.py);
    minZ = std::min(minZ, v.pz), maxZ = std::max(maxZ, v.pz);
  }
}

MeshBuilder::MeshBuilder() { stack_.push_back({}); }

void MeshBuilder::Push() { stack_.push_back(stack_.back()); }
void MeshBuilder::Pop() {
  // The bottom placement stays, so back() is valid even after one Pop too many.
  if (stack_.size() > 1) stack_.pop_back();
}
void MeshBuilder::Translate(eng::Vec3 offset) {
  Placement& p = stack_.back();
  // The offset is in local units: under a scale of 2 without rotation, moving by 1 in x shifts
  // later shapes by 2.
  p.t = p.t + p.q.Rotate(offset.Scaled(p.s));
}
void MeshBuilder::Rotate(const eng::Quat& q) {
  Placement& p = stack_.back();
  // Multiplied on the right, so the new turn acts first, about the local axes.
  p.q = p.q * q;
}
void MeshBuilder::Scale(eng::Vec3 s) {
  Placement& p = stack_.back();
  p.s = p.s.Scaled(s);
}

eng::Vec3 MeshBuilder::Apply(eng::Vec3 v) const {
  const Placement& p = stack_.back();
  // Scale, then rotate, then move; Translate relies on this same order.
  return p.t + p.q.Rotate(v.Scaled(p.s));
}

void MeshBuilder::Emit(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, Paint paint) {
  // Taken from the placed corners, so the normal stays right under uneven scaling. Mirroring one
  // axis would turn it inwards.
  eng::Vec3 n = eng::Vec3::Cross(b - a, c - a).Normalized();
  if (n == eng::Vec3{}) return;  // degenerate: nothing to see
  mesh_.vertices.push_back(Vertex(a, n, paint));
  mesh_.vertices.push_back(Vertex(b, n, paint));
  mesh_.vertices.push_back(Vertex(c, n, paint));
}

void MeshBuilder::Triangle(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, Paint paint) {
  Emit(Apply(a), Apply(b), Apply(c), paint);
}

void MeshBuilder::Quad(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, eng::Vec3 d, Paint paint) {
  // Split along a-c, so the corners must go round in order and lie in one plane.
  Triangle(a, b, c, paint);
  Triangle(a, c, d, paint);
}

void MeshBuilder::Box(eng::Vec3 c, eng::Vec3 s, Paint paint) { Box(c, s, paint, paint); }

// The size is halved about the centre: y 9 with height 18 spans 0 to 18. The top is the local +y
// face, wherever the placement turns it.
void MeshBuilder::Box(eng::Vec3 c, eng::Vec3 s, Paint sides, Paint top) {
  const double x0 = c.x - s.x / 2, x1 = c.x + s.x / 2;
  const double y0 = c.y - s.y / 2, y1 = c.y + s.y / 2;
  const double z0 = c.z - s.z / 2, z1 = c.z + s.z / 2;
  // Each face wound so its normal (b - a) x (c - a) points out of the box.
  Quad({x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, top);    // +y
  Quad({x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}, sides);  // -y
  Quad({x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, sides);  // +x
  Quad({x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, sides);  // -x
  Quad({x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, sides);  // +z
  Quad({x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}, sides);  // -z
}

void MeshBuilder::PrismZ(const std::vector<eng::Vec2>& poly, double z0, double z1, Paint side, Paint caps) {
  const size_t n = poly.size();
  if (n < 3) return;
  for (size_t i = 0; i < n; ++i) {
    const eng::Vec2 a = poly[i], b = poly[(i + 1) % n];
    // Counter-clockwise polygon: the outward side of edge a->b is to its right, seen along -z.
    Quad({a.x, a.y, z0}, {b.x, b.y, z0}, {b.x, b.y, z1}, {a.x, a.y, z1}, side);
  }
  // Each cap is a fan from the first point, n - 2 triangles, so the polygon should be convex. The
  // z0 cap swaps two corners to face the other way.
  for (size_t i = 1; i + 1 < n; ++i) {
    Triangle({poly[0].x, poly[0].y, z1}, {poly[i].x, poly[i].y, z1}, {poly[i + 1].x, poly[i + 1].y, z1}, caps);
    Triangle({poly[0].x, poly[0].y, z0}, {poly[i + 1].x, poly[i + 1].y, z0}, {poly[i].x, poly[i].y, z0}, caps);
  }
}

void MeshBuilder::CylinderZ(double radius, double length, int sides, Paint side, Paint caps) {
  std::vector<eng::Vec2> poly;
  poly.reserve(static_cast<size_t>(sides));
  for (int i = 0; i < sides; ++i) {
    // Growing angles give the counter-clockwise order PrismZ needs. Sixteen sides make 32 side and
    // 28 cap triangles.
    const double a = 2 * kPi * i / sides;
    poly.emplace_back(static_cast<float>(radius * std::cos(a)), static_cast<float>(radius * std::sin(a)));
  }
  PrismZ(poly, -length / 2, length / 2, side, caps);
}

void MeshBuilder::CylinderY(double radius, double y0, double y1, int sides, Paint paint) {
  // Each step adds one side quad and a wedge of both caps, meeting on the axis.
  for (int i = 0; i < sides; ++i) {
    const double a0 = 2 * kPi * i / sides, a1 = 2 * kPi * (i + 1) / sides;
    const eng::Vec3 p0{radius * std::cos(a0), 0, radius * std::sin(a0)};
    const eng::Vec3 p1{radius * std::cos(a1), 0, radius * std::sin(a1)};
    Quad({p0.x, y0, p0.z}, {p0.x, y1, p0.z}, {p1.x, y1, p1.z}, {p1.x, y0, p1.z}, paint);
    Triangle({0, y1, 0}, {p1.x, y1, p1.z}, {p0.x, y1, p0.z}, paint);
    Triangle({0, y0, 0}, {p0.x, y0, p0.z}, {p1.x, y0, p1.z}, paint);
  }
}

void MeshBuilder::Ball(eng::Vec3 c, double r, Paint paint) {
  // Octahedron faces, each split into four and pushed out to the sphere.
  const eng::Vec3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  const int faces[8][3] = {{0, 2, 4}, {4, 2, 1}, {1, 2, 5}, {5, 2, 0}, {4, 3, 0}, {1, 3, 4}, {5, 3, 1}, {0, 3, 5}};
  // Normalized before the centre is added, so an edge midpoint such as (0.5, 0.5, 0) moves out to
  // distance r from c. The 8 faces become 32 triangles.
  auto onSphere = [&](eng::Vec3 v) { return c + v.Normalized() * r; };
  for (const auto& f : faces) {
    const eng::Vec3 a = axes[f[0]], b = axes[f[1]], d = axes[f[2]];
    const eng::Vec3 ab = (a + b) * 0.5, bd = (b + d) * 0.5, da = (d + a) * 0.5;
    Triangle(onSphere(a), onSphere(ab), onSphere(da), paint);
    Triangle(onSphere(ab), onSphere(b), onSphere(bd), paint);
    Triangle(onSphere(da), onSphere(bd), onSphere(d), paint);
    Triangle(onSphere(ab), onSphere(bd), onSphere(da), paint);
  }
}

MeshData MeshBuilder::Finish() {
  // Bounds must be taken before the vertices are moved out.
  mesh_.ComputeBounds();
  MeshData out = std::move(mesh_);
  mesh_ = MeshData{};
  // Drops placements still pushed, so the next mesh starts unmoved.
  stack_.assign(1, Placement{});
  return out;
}

}  // namespace content
