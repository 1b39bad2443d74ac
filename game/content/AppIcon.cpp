#include "game/content/AppIcon.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace content {
namespace {

struct Pt {
  float x, y;  // icon units: 0..1, y down
};

struct Rgb {
  float r, g, b;
};

constexpr Rgb Hex(uint32_t c) {
  return {static_cast<float>((c >> 16) & 0xFF) / 255.f, static_cast<float>((c >> 8) & 0xFF) / 255.f,
          static_cast<float>(c & 0xFF) / 255.f};
}

Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

constexpr Rgb kSkyTop = Hex(0x0B1324), kSkyLow = Hex(0x2A4A8C);
constexpr Rgb kTrack = Hex(0x39445E), kTrackEdge = Hex(0x8E9BB8), kLaneLine = Hex(0xE6ECF7);
constexpr Rgb kV = Hex(0xFF9F1C), kVShade = Hex(0xE8590C), kVRim = Hex(0xFFF1D0);

// The V, clockwise, its point resting on the horizon.
constexpr std::array<Pt, 7> kVShape = {{{0.19f, 0.13f}, {0.35f, 0.13f}, {0.50f, 0.47f}, {0.65f, 0.13f},
                                        {0.81f, 0.13f}, {0.575f, 0.66f}, {0.425f, 0.66f}}};
constexpr float kHorizon = 0.60f;

bool Inside(const std::array<Pt, 7>& poly, Pt p) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Pt a = poly[i], b = poly[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

float EdgeDistance(const std::array<Pt, 7>& poly, Pt p) {
  float best = 1e9f;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Pt a = poly[j], b = poly[i];
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
    best = std::min(best, std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)));
  }
  return best;
}

// The colour of one sample point.
Rgb Sample(Pt p) {
  // Sky: a vertical gradient (rows of one colour keep the PNG small).
  Rgb c = Mix(kSkyTop, kSkyLow, std::clamp(p.y / kHorizon, 0.f, 1.f));

  // The track: a trapezoid from the bottom edge to the horizon, split into three lanes.
  if (p.y >= kHorizon) {
    const float depth = (p.y - kHorizon) / (1.f - kHorizon);  // 0 at the horizon, 1 at the bottom
    const float half = 0.05f + 0.41f * depth;
    const float across = (p.x - 0.5f) / half;                 // -1..1 over the track's width
    c = Mix(kSkyLow, Hex(0x16213A), depth);                   // the ground beside it
    if (std::fabs(across) <= 1.f) {
      c = kTrack;
      const float edge = 1.f - std::fabs(across);
      if (edge < 0.06f) c = kTrackEdge;
      // Dashed lane lines at a third and two thirds, dashes shortening towards the horizon.
      const float lane = std::fabs(std::fabs(across) - 1.f / 3.f);
      const bool dash = std::fmod(std::pow(depth, 0.5f) * 7.f, 1.f) < 0.55f;
      if (lane < 0.035f && dash) c = kLaneLine;
    }
  }

  // The V with a light rim; the right arm a shade darker for depth.
  const bool in = Inside(kVShape, p);
  const float d = EdgeDistance(kVShape, p);
  if (in) c = (p.x > 0.5f && p.y < 0.62f && p.x - 0.5f > (0.47f - p.y) * 0.44f) ? Mix(kV, kVShade, 0.55f) : kV;
  if (d < 0.018f) c = kVRim;
  return c;
}

}  // namespace

bool BuildAppIcon(int size, PictureData& out) {
  if (size < 16 || size > 2048) return false;
  constexpr int kSub = 4;  // 4 × 4 samples a pixel: smooth edges at every size
  out = PictureData{};
  out.width = out.height = size;
  out.rgba.assign(static_cast<size_t>(size) * size * 4, 255);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Rgb sum{0, 0, 0};
      for (int sy = 0; sy < kSub; ++sy)
        for (int sx = 0; sx < kSub; ++sx) {
          const Rgb s = Sample({(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSub) / static_cast<float>(size),
                                (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSub) / static_cast<float>(size)});
          sum = {sum.r + s.r, sum.g + s.g, sum.b + s.b};
        }
      constexpr float kScale = 255.f / (kSub * kSub);
      uint8_t* px = &out.rgba[(static_cast<size_t>(y) * size + x) * 4];
      px[0] = static_cast<uint8_t>(std::lround(sum.r * kScale));
      px[1] = static_cast<uint8_t>(std::lround(sum.g * kScale));
      px[2] = static_cast<uint8_t>(std::lround(sum.b * kScale));
    }
  }
  return true;
}

}  // namespace content
