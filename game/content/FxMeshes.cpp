// Meshes of the run's effects: the particle, the glow behind a pickup, the sign over the track.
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
  for (double x : {-11.0, 11.0}) b.Box({x, 9, 0}, {0.8, 18, 0.8}, post);
  b.Box({0, 19, 0}, {23, 4, 0.6}, board);
  b.Box({0, 19, -0.35}, {20, 0.7, 0.1}, stripe);
  return b.Finish();
}

}  // namespace content
