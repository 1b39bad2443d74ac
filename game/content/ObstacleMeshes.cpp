// Trains and barricades. The red and green trains also differ by pattern (stripes, dots), so
// players who cannot tell the colours apart still can tell the trains.
#include <algorithm>
#include <vector>

#include "game/content/MeshBuilder.h"
#include "game/content/MeshCatalog.h"
#include "game/content/MeshLibrary.h"

namespace content {
namespace {

constexpr Paint kWindow = Paint::Of(0x1B2A41);
constexpr Paint kUnder = Paint::Of(0x23252B);
constexpr Paint kWhite = Paint::Of(0xF5F5F5);
constexpr Paint kLamp = Paint::Of(0xFFF3B0);

// The colour an eighth of the way to white.
uint32_t Lighter(uint32_t rgb) {
  uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    const uint32_t c = (rgb >> shift) & 0xFF;
    out |= (c + (0xFF - c) / 8) << shift;
  }
  return out;
}

// Wheels, body and roof of a carriage from z0 to z1 (the runner meets it at z0).
void Carriage(MeshBuilder& b, double z0, double z1, Paint body, Paint roof) {
  using namespace meshes;
  const double w = kTrainWidth, h = kTrainHeight, len = z1 - z0, zc = (z0 + z1) / 2;
  b.Box({0, 0.4, zc}, {w - 0.6, 0.8, len - 1}, kUnder);
  for (double z : {z0 + 3, z0 + 5, z1 - 5, z1 - 3})
    for (double x : {-(w / 2 - 0.5), w / 2 - 0.5}) {
      b.Push();
      b.Translate({x, 0.6, z});
      b.RotateEuler(0, 90, 0);
      b.CylinderZ(0.55, 0.3, 8, kUnder, Paint::Of(0x5A5E68));
      b.Pop();
    }
  b.Box({0, 0.8 + (h - 0.8) / 2, zc}, {w, h - 0.8, len}, body, roof);
  b.Box({0, h + 0.15, zc}, {w - 0.8, 0.3, len - 2}, roof);
  // Roof panels in a lighter tone every other 1.5 units: a runner up there sees the roof move
  // under her, not one flat slab of colour.
  const Paint panel = Paint::Of(Lighter(roof.rgb));
  for (double z = z0 + 1.75; z + 1.5 <= z1 - 1; z += 3) b.Box({0, h + 0.31, z + 0.75}, {w - 0.8, 0.02, 1.5}, panel);
  // Side windows.
  for (double z = z0 + 2.5; z < z1 - 1.5; z += 3)
    for (double x : {-(w / 2 + 0.03), w / 2 + 0.03}) b.Box({x, 3.4, z}, {0.08, 1.2, 1.8}, kWindow);
}

// The face the runner sees: windscreen and two lamps.
void Front(MeshBuilder& b, double z0) {
  using namespace meshes;
  b.Box({0, 3.5, z0 - 0.03}, {kTrainWidth - 1, 1.4, 0.08}, kWindow);
  for (double x : {-1.3, 1.3}) b.Box({x, 1.5, z0 - 0.05}, {0.6, 0.4, 0.1}, kLamp);
}

}  // namespace

MeshData BuildTrain(bool green) {
  using namespace meshes;
  MeshBuilder b;
  const double z0 = -kTrainLength / 2, z1 = kTrainLength / 2;
  const Paint body = Paint::Of(green ? 0x2BA84A : 0xD7263D);
  Carriage(b, z0, z1, body, Paint::Of(green ? 0x1E7A36 : 0x9E1B2C));
  Front(b, z0);
  const double w = kTrainWidth;
  if (!green) {
    // Red: two long white stripes down each side and across the front.
    for (double y : {1.5, 2.2})
      for (double x : {-(w / 2 + 0.03), w / 2 + 0.03}) b.Box({x, y, 0}, {0.08, 0.25, kTrainLength - 0.4}, kWhite);
    b.Box({0, 2.2, z0 - 0.04}, {w - 0.4, 0.25, 0.08}, kWhite);
  } else {
    // Green: rows of white dots.
    for (double z = z0 + 1.5; z < z1 - 1; z += 1.5)
      for (double y : {1.4, 2.2})
        for (double x : {-(w / 2 + 0.03), w / 2 + 0.03}) b.Box({x, y + ((static_cast<int>(z) & 1) ? 0.2 : 0), z}, {0.08, 0.35, 0.35}, kWhite);
    for (double x = -1.2; x <= 1.21; x += 0.8) b.Box({x, 2.2, z0 - 0.04}, {0.35, 0.35, 0.08}, kWhite);
  }
  return b.Finish();
}

MeshData BuildSlantedTrain() {
  using namespace meshes;
  MeshBuilder b;
  const double z0 = -kTrainLength / 2, z1 = kTrainLength / 2, h = kTrainHeight, w = kTrainWidth;
  const double rampEnd = z0 + 10;  // the ramp climbs from the ground to the roof over 10 units
  const Paint body = Paint::Of(0x3A86FF), roof = Paint::Of(0x2557A8);
  Carriage(b, rampEnd, z1, body, roof);
  // The ramp, from the ground to the roof: yellow and black bands so the slope reads at speed.
  const double steps = 8;
  for (int i = 0; i < steps; ++i) {
    const double za = z0 + (rampEnd - z0) * i / steps, zb = z0 + (rampEnd - z0) * (i + 1) / steps;
    const double ya = (h + 0.3) * i / steps, yb = (h + 0.3) * (i + 1) / steps;
    const Paint p = Paint::Of((i % 2) ? 0x222222 : 0xFFD23F);
    b.Quad({-w / 2, ya, za}, {w / 2, ya, za}, {w / 2, yb, zb}, {-w / 2, yb, zb}, p);
    for (double x : {-w / 2, w / 2}) b.Quad({x, 0, za}, {x, 0, zb}, {x, yb, zb}, {x, ya, za}, body);
  }
  return b.Finish();
}

MeshData BuildSmallBarricade() {
  using namespace meshes;
  MeshBuilder b;
  const double w = kBarricadeWidth, h = kSmallBarricadeHeight;
  for (double x : {-(w / 2 - 0.3), w / 2 - 0.3}) {
    b.Box({x, h / 2, 0}, {0.3, h, 0.3}, Paint::Of(0x6B7280));
    b.Box({x, 0.1, 0}, {0.5, 0.2, 1.2}, Paint::Of(0x4B5260));  // feet
  }
  // Striped board: red and white blocks.
  const int n = 6;
  for (int i = 0; i < n; ++i) {
    const double x = -w / 2 + w * (i + 0.5) / n;
    b.Box({x, h - 0.5, -0.05}, {w / n, 0.8, 0.2}, Paint::Of(i % 2 ? 0xF2F2F2 : 0xE63946));
  }
  b.Box({0, 0.6, -0.05}, {w - 0.6, 0.25, 0.15}, Paint::Of(0xF2F2F2));
  return b.Finish();
}

MeshData BuildLargeBarricade() {
  using namespace meshes;
  MeshBuilder b;
  const double w = kBarricadeWidth, top = kLargeBarricadeHeight, bottom = kLargeBarricadeClearance;
  for (double x : {-(w / 2 - 0.25), w / 2 - 0.25}) b.Box({x, top / 2, 0}, {0.4, top, 0.4}, Paint::Of(0x6B7280));
  // Diagonal-looking stripes: alternate slanted quads on the board's face.
  const double zf = -0.26;
  b.Box({0, (top + bottom) / 2, 0}, {w, top - bottom, 0.5}, Paint::Of(0xF2F2F2));
  const int n = 7;
  const double sw = w / n, hgt = top - bottom;
  for (int i = 0; i < n; i += 2) {
    const double xa = -w / 2 + i * sw;
    b.Quad({xa, bottom, zf}, {xa + sw, bottom, zf}, {std::min(xa + sw + hgt * 0.5, w / 2), top, zf},
           {std::min(xa + hgt * 0.5, w / 2), top, zf}, Paint::Of(0xE63946));
  }
  b.Box({0, top + 0.15, 0}, {w + 0.2, 0.3, 0.6}, Paint::Of(0xFF9F1C));  // warning light bar
  return b.Finish();
}

}  // namespace content
