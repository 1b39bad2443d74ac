// Coins, power pickups and the letters of the daily word.
#include <cmath>

#include "game/content/LetterGlyphs.h"
#include "game/content/MeshBuilder.h"
#include "game/content/MeshCatalog.h"
#include "game/content/MeshLibrary.h"

namespace content {
namespace {

constexpr Paint kGold = Paint::Of(0xFFC53D);
constexpr Paint kGoldRim = Paint::Of(0xE09F1F);
constexpr Paint kGoldFace = Paint::Of(0xFFE08A);

// An upright disc facing -z (towards the runner), centred at `c`.
void CoinAt(MeshBuilder& b, eng::Vec3 c, double r) {
  b.Push();
  b.Translate(c);
  b.CylinderZ(r, 0.22, 12, kGoldRim, kGold);
  b.Translate({0, 0, 0});
  b.CylinderZ(r * 0.62, 0.3, 12, kGold, kGoldFace);
  b.Pop();
}

}  // namespace

MeshData BuildCoin() {
  MeshBuilder b;
  CoinAt(b, {0, meshes::kCoinRadius, 0}, meshes::kCoinRadius);
  return b.Finish();
}

MeshData BuildDoubleCoins() {
  MeshBuilder b;
  CoinAt(b, {-0.35, 1.0, 0.2}, 0.7);
  CoinAt(b, {0.35, 1.3, -0.2}, 0.7);
  // A green "plus" badge so the pickup reads as "more coins", not as a coin.
  b.Box({0.9, 2.05, -0.3}, {0.55, 0.16, 0.16}, Paint::Of(0x2EC4B6));
  b.Box({0.9, 2.05, -0.3}, {0.16, 0.55, 0.16}, Paint::Of(0x2EC4B6));
  return b.Finish();
}

MeshData BuildMagnet() {
  MeshBuilder b;
  // A horseshoe: an arc of blocks, open at the top, with silver tips.
  constexpr double kPi = 3.14159265358979323846;
  const double r = 0.75, cy = 1.2;
  const int n = 9;
  for (int i = 0; i <= n; ++i) {
    const double a = kPi + kPi * i / n;  // bottom half of the circle
    b.Push();
    b.Translate({r * std::cos(a), cy + r * std::sin(a), 0});
    b.RotateEuler(0, 0, a * 180 / kPi + 90);
    b.Box({0, 0, 0}, {0.42, 0.4, 0.4}, Paint::Of(0xE63946));
    b.Pop();
  }
  for (double x : {-r, r}) {
    b.Box({x, cy + 0.3, 0}, {0.42, 0.6, 0.4}, Paint::Of(0xE63946));
    b.Box({x, cy + 0.75, 0}, {0.44, 0.35, 0.42}, Paint::Of(0xDADFE6));
  }
  return b.Finish();
}

MeshData BuildJetpack() {
  MeshBuilder b;
  for (double x : {-0.45, 0.45}) {
    b.Push();
    b.Translate({x, 0, 0});
    b.CylinderY(0.38, 0.6, 1.9, 8, Paint::Of(0xDADFE6));
    b.CylinderY(0.3, 1.9, 2.2, 8, Paint::Of(0xE63946));  // caps
    b.CylinderY(0.2, 0.35, 0.6, 6, Paint::Of(0x4B5260));  // nozzles
    b.Pop();
    b.Box({x, 0.15, 0}, {0.22, 0.3, 0.22}, Paint::Of(0xFF9F1C));  // flame
  }
  b.Box({0, 1.3, 0.25}, {1.0, 1.0, 0.3}, Paint::Of(0x5C6B89));   // back plate
  return b.Finish();
}

MeshData BuildLetter(char upper) {
  // Extruded pixels of a 5 x 7 glyph, runs merged into single blocks, on a round base.
  MeshBuilder b;
  const double cell = 0.32, depth = 0.4, base = 0.15;
  const Paint face = Paint::Of(0xB04BFF), top = Paint::Of(0xD9A6FF);
  const LetterGlyph& g = LetterGlyphFor(upper);
  for (int row = 0; row < kGlyphRows; ++row) {
    int col = 0;
    while (col < kGlyphCols) {
      if (!g.On(col, row)) {
        ++col;
        continue;
      }
      int end = col;
      while (end + 1 < kGlyphCols && g.On(end + 1, row)) ++end;
      const double x0 = (col - kGlyphCols / 2.0) * cell, x1 = (end + 1 - kGlyphCols / 2.0) * cell;
      const double y = base + (kGlyphRows - 1 - row + 0.5) * cell;
      b.Box({(x0 + x1) / 2, y, 0}, {x1 - x0, cell, depth}, face, top);
      col = end + 1;
    }
  }
  return b.Finish();
}

}  // namespace content
