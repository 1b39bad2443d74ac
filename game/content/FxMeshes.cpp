// Meshes of the run's effects: the particle, the glow behind a pickup, the sign over the track.
#include <cmath>

#include "game/content/MeshBuilder.h"
#include "game/content/MeshCatalog.h"
#include "game/content/MeshLibrary.h"

namespace content {

MeshData BuildParticle() {
  MeshBuilder b;
  const Paint glow{0xFFFFFF, ColorRole::Glow};
  b.Triangle({0, 0.5, 0}, {0.5, 0, 0}, {0, -0.5, 0}, glow);
  b.Triangle({0, 0.5, 0}, {0, -0.5, 0}, {-0.5, 0, 0}, glow);
  MeshData m = b.Finish();
  m.opacity = 0.99f;  // blended: particles fade out
  return m;
}

MeshData BuildPickupGlow() {
  MeshBuilder b;
  const Paint glow{0xFFF3B0, ColorRole::Glow};
  b.CylinderZ(1, 0.05, 16, glow, glow);
  MeshData m = b.Finish();
  m.opacity = 0.45f;
  return m;
}

MeshData BuildBillboard() {
  // A gantry across the track: two posts and a board high enough to read as scenery, never as
  // something to pick up.
  MeshBuilder b;
  const Paint post = Paint::Of(0x4B5260), board = Paint::Of(0x1F3A68), stripe = Paint::Of(0xFF9F1C);
  using namespace meshes;
  const double mid = (kGantryBoardBottom + kGantryBoardTop) / 2;
  for (double x : {-11.0, 11.0}) b.Box({x, kGantryBoardTop / 2, 0}, {0.8, kGantryBoardTop, 0.8}, post);
  b.Box({0, mid, 0}, {kGantryBoardWidth, kGantryBoardTop - kGantryBoardBottom, kGantryBoardDepth}, board);
  b.Box({0, mid, -kGantryBoardDepth / 2 - 0.05}, {kGantryBoardWidth - 3, 0.7, 0.1}, stripe);
  return b.Finish();
}

}  // namespace content

namespace content {
namespace {

// Adds `part` scaled then moved by `at`, its normals turned to match.
void Append(MeshData& into, const MeshData& part, eng::Vec3 at, eng::Vec3 scale = {1, 1, 1}) {
  for (MeshVertex v : part.vertices) {
    v.px = static_cast<float>(v.px * scale.x + at.x);
    v.py = static_cast<float>(v.py * scale.y + at.y);
    v.pz = static_cast<float>(v.pz * scale.z + at.z);
    const double nx = v.nx / scale.x, ny = v.ny / scale.y, nz = v.nz / scale.z;
    const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (len > 0) v.nx = static_cast<float>(nx / len), v.ny = static_cast<float>(ny / len), v.nz = static_cast<float>(nz / len);
    into.vertices.push_back(v);
  }
}

}  // namespace

MeshData BuildMenuSet() {
  // The street of a run, standing still: two stretches of track with their walls, a row of blocks
  // each side and a train waiting in the left lane. One mesh, so the menu's world costs one draw.
  constexpr double kStretch = 150, kWidth = 24, kBlocksAt = 22, kLane = 7;
  const MeshData segment = BuildSegment(), side = BuildPlatformSide(), building = BuildBuilding(),
                 train = BuildTrain(false);
  MeshData set;
  const eng::Vec3 groundScale{kWidth / meshes::kSegmentWidth, 1, kStretch / meshes::kSegmentLength};
  for (double z : {-kStretch, 0.0}) {
    Append(set, segment, {0, 0, z}, groundScale);
    for (double x : {-kWidth / 2, kWidth / 2}) Append(set, side, {x, 0, z}, {1, 1, kStretch / meshes::kSegmentLength});
  }
  for (double z = -kStretch + 10; z < kStretch; z += 37.5)
    for (double x : {-kBlocksAt, kBlocksAt}) Append(set, building, {x, 0, z});
  Append(set, train, {-kLane, 0, 45}, {5.5 / meshes::kTrainWidth, 6.5 / meshes::kTrainHeight, 45 / meshes::kTrainLength});
  set.ComputeBounds();
  return set;
}

}  // namespace content
