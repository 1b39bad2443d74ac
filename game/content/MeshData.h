#pragma once
#include <cstdint>
#include <vector>

namespace content {

// How a vertex takes its colour: as baked, from the material's look (a runner's outfit), or as
// baked and unlit (glows and particles, which shine whatever the light).
enum class ColorRole : uint8_t { Fixed = 255, Primary = 1, Secondary = 2, Glow = 3 };

// One corner of a flat-shaded triangle: every triangle has its own three vertices, so the normal
// is the face's. Positions in the mesh's own units (world units at scale 1), +z forward, +y up.
struct MeshVertex {
  float px = 0, py = 0, pz = 0;
  float nx = 0, ny = 1, nz = 0;
  uint8_t r = 255, g = 255, b = 255;
  uint8_t role = static_cast<uint8_t>(ColorRole::Fixed);
};

// A mesh as plain data, for the platform to upload. Triangles are consecutive vertex triples.
struct MeshData {
  std::vector<MeshVertex> vertices;
  float minX = 0, minY = 0, minZ = 0;  // bounds, mesh units
  float maxX = 0, maxY = 0, maxZ = 0;
  float opacity = 1;  // below 1: drawn see-through, after the solid meshes; default 1

  size_t triangleCount() const { return vertices.size() / 3; }
  // Radius of the sphere around the mesh origin that holds every vertex (for culling).
  float BoundingRadius() const;
  void ComputeBounds();
};

}  // namespace content
