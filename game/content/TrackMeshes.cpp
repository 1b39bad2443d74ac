// Ground, side walls and buildings: what the run passes through.
#include "game/content/MeshBuilder.h"
#include "game/content/MeshCatalog.h"
#include "game/content/MeshLibrary.h"

namespace content {
namespace {

constexpr Paint kGravel = Paint::Of(0x4A4E5A);
constexpr Paint kLaneBed = Paint::Of(0x5E6270);
constexpr Paint kSleeper = Paint::Of(0x7A5230);
constexpr Paint kRail = Paint::Of(0xC9CED6);
constexpr Paint kKerb = Paint::Of(0x2E323C);
constexpr Paint kKerbTop = Paint::Of(0xE8C547);  // safety line along the edges

}  // namespace

// Built from z = 0 forward and centred on x. Boxes are given by centre and full size, so the
// gravel, 0.6 high at -0.3, has its top at y = 0.
MeshData BuildSegment() {
  using namespace meshes;
  MeshBuilder b;
  const double len = kSegmentLength, half = kSegmentWidth / 2;
  b.Box({0, -0.3, len / 2}, {kSegmentWidth, 0.6, len}, kGravel);
  for (int lane = -1; lane <= 1; ++lane) {
    const double x = lane * kLaneSpacing;
    b.Box({x, 0.02, len / 2}, {4.2, 0.04, len}, kLaneBed);
    // Starting half a step in keeps the sleeper spacing even across joined segments, as long as
    // the segment length is a multiple of 2.5.
    for (double z = 1.25; z < len; z += 2.5) b.Box({x, 0.1, z}, {3.6, 0.16, 0.7}, kSleeper);
    for (double side : {-0.85, 0.85}) b.Box({x + side, 0.25, len / 2}, {0.18, 0.22, len}, kRail);
  }
  for (double side : {-1.0, 1.0}) b.Box({side * (half - 0.3), 0.15, len / 2}, {0.6, 0.3, len}, kKerb, kKerbTop);
  return b.Finish();
}

MeshData BuildPlatformSide() {
  using namespace meshes;
  MeshBuilder b;
  const double len = kPlatformSideLength;
  b.Box({0, 0.6, len / 2}, {0.8, 1.2, len}, Paint::Of(0x8D94A3), Paint::Of(0xB7BDC8));
  // Posts are 0.6 deep, so shifting them by 0.3 keeps the first and last inside the piece; the
  // last one has to shift backwards.
  for (double z = 0; z <= len; z += 10) b.Box({0, 1.0, z == len ? z - 0.3 : z + 0.3}, {1.0, 2.0, 0.6}, Paint::Of(0x6B7280));
  return b.Finish();
}

MeshData BuildStreet() {
  // Flown over, the city needs ground between its blocks: without it the sky shows through.
  using namespace meshes;
  MeshBuilder b;
  const double len = kSegmentLength, width = kStreetTo - kStreetFrom;
  for (double side : {-1.0, 1.0}) {
    b.Box({side * (kStreetFrom + width / 2), -0.1, len / 2}, {width, 0.2, len}, Paint::Of(0x8E8A80), Paint::Of(0xA39E92));
    b.Box({side * (kStreetFrom + 1.2), 0.075, len / 2}, {2.4, 0.15, len}, Paint::Of(0xC4BFB2));  // the kerbside
  }
  return b.Finish();
}

MeshData BuildBuilding() {
  MeshBuilder b;
  const double w = 14, h = meshes::kBuildingHeight, d = 20;
  const Paint wall = Paint::Of(0xE8E2D0), window = Paint::Of(0x2C3E57), lit = Paint::Of(0xFFE29A);
  b.Box({0, h / 2, 0}, {w, h, d}, wall, Paint::Of(0xA3A9B5));
  b.Box({0, h + 0.4, 0}, {w + 0.6, 0.8, d + 0.6}, Paint::Of(0xB8AE98));  // cornice
  b.Box({2.5, h + 1.6, -3}, {3, 1.6, 3}, Paint::Of(0x8A8F99));           // roof hut
  // Windows on the long sides (facing the track) and the front; a few lit ones break the grid.
  int n = 0;
  for (double y = 3; y < h - 1; y += 3.5) {
    // The 0.1 of slack in the limit keeps the last column despite rounding: z runs -7.5, -3.75, 0,
    // 3.75, 7.5.
    for (double z = -d / 2 + 2.5; z <= d / 2 - 2.4; z += 3.75) {
      // This line advances n and the opposite wall's test reads the same value, so their order
      // matters. On this side windows 3, 10, 17 are lit.
      const Paint p = (++n % 7 == 3) ? lit : window;
      b.Box({w / 2 + 0.05, y, z}, {0.2, 2, 1.6}, p);
      b.Box({-w / 2 - 0.05, y, z}, {0.2, 2, 1.6}, (n % 5 == 1) ? lit : window);
    }
    for (double x = -w / 2 + 2.5; x <= w / 2 - 2.4; x += 3) b.Box({x, y, -d / 2 - 0.05}, {1.6, 2, 0.2}, window);
  }
  // Reaches 0.05 further out than the front windows, so it covers the lowest row where they
  // overlap instead of sharing a plane with it.
  b.Box({0, 1.4, -d / 2 - 0.1}, {3, 2.8, 0.2}, Paint::Of(0x6B4F3A));  // door
  return b.Finish();
}

}  // namespace content
