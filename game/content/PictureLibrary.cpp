#include "game/content/PictureLibrary.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/content/MaterialLooks.h"

namespace content {
namespace {

// Shapes as signed distances in pixels (negative inside), painted with one pixel of smoothing so
// edges stay soft at any size the UI scales them to. A shape is called only while Fill paints it,
// so it is passed by reference: a plain call, where a std::function per shape (a few hundred
// shapes) weighed several kilobytes of the page's download.
class Sdf {
 public:
  template <class F>
  Sdf(const F& shape)  // NOLINT: any callable float(float x, float y) converts
      : shape_(&shape), call_([](const void* s, float x, float y) { return (*static_cast<const F*>(s))(x, y); }) {}
  float operator()(float x, float y) const { return call_(shape_, x, y); }

 private:
  const void* shape_;                         // the caller's callable, alive for the Fill call
  float (*call_)(const void*, float, float);  // calls it
};

// fabs of this distance minus a half width makes a ring: radius 27 with 3 covers 24 to 30 pixels
// from the centre.
float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

// hw and hh are half sizes with the rounding included. Keep r no larger than either of them, or
// the ends of the box pull inward.
float RoundBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
  // For hw 5, hh 16, r 3, a point 8 to the right of the centre has qx 6 and qy -13, so the result
  // is 6 + 0 - 3 = 3 pixels outside.
  const float qx = std::fabs(x - cx) - hw + r, qy = std::fabs(y - cy) - hh + r;
  // The hypot part measures outside the inner box, round its corners; the min part gives the
  // negative depth within it.
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// A stroke of half width r with round ends, so strokes that share an end point join without a gap.
float Segment(float x, float y, float ax, float ay, float bx, float by, float r) {
  const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  // The nearest point on the line, as a fraction held between its ends. The two ends must differ,
  // or this divides by zero.
  const float h = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(px - dx * h, py - dy * h) - r;
}

// Holds a reference to the picture, so the picture must outlive it. Each drawing function keeps
// one as a local.
class Painter {
 public:
  // Runs after the last Fill, so the colours spread are those of the finished picture.
  ~Painter() { BleedEdges(); }

  Painter(PictureData& p, int w, int h) : p_(p) {
    p_.width = w;
    p_.height = h;
    // Starts as transparent black; BleedEdges relies on the zero colour to tell untouched pixels
    // from ones it has coloured.
    p_.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
  }
  // Paints `rgb` at `alpha` where the shape is, over what is there.
  void Fill(const Sdf& shape, uint32_t rgb, float alpha = 1) {
    const float sr = ((rgb >> 16) & 255) / 255.0f, sg = ((rgb >> 8) & 255) / 255.0f, sb = (rgb & 255) / 255.0f;
    for (int y = 0; y < p_.height; ++y)
      for (int x = 0; x < p_.width; ++x) {
        // Samples at the pixel's centre. A distance of 0 gives half cover, -0.5 or less full
        // cover, and 0.5 or more none.
        const float cover = std::clamp(0.5f - shape(x + 0.5f, y + 0.5f), 0.0f, 1.0f) * alpha;
        // Besides saving work, this keeps oa above 0 for the division in mix.
        if (cover <= 0) continue;
        uint8_t* px = &p_.rgba[(static_cast<size_t>(y) * p_.width + x) * 4];
        // Colours are stored unmultiplied by alpha, hence the division by oa. Half cover on an
        // empty pixel gives alpha 0.5 and the shape's full colour, not a darkened one.
        const float da = px[3] / 255.0f, oa = cover + da * (1 - cover);
        auto mix = [&](uint8_t d, float s) {
          return static_cast<uint8_t>(std::lround((s * cover + d / 255.0f * da * (1 - cover)) / oa * 255));
        };
        px[0] = mix(px[0], sr), px[1] = mix(px[1], sg), px[2] = mix(px[2], sb);
        px[3] = static_cast<uint8_t>(std::lround(oa * 255));
      }
  }

 private:
  // Transparent pixels take the colour of a painted neighbour, so filtering at an edge blends
  // toward the shape's own colour instead of black (no dark fringe around tinted pictures).
  void BleedEdges() {
    const int w = p_.width, h = p_.height;
    // Each pass reaches one pixel further, so the colour extends two pixels beyond the shape.
    for (int pass = 0; pass < 2; ++pass) {
      // Writes go to a copy, so a colour set in this pass cannot travel on along the scan
      // direction.
      std::vector<uint8_t> next = p_.rgba;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          uint8_t* d = &next[(static_cast<size_t>(y) * w + x) * 4];
          // Painted pixels keep their colour, and alpha is not changed anywhere here, so the
          // visible shape stays the same.
          if (p_.rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] != 0) continue;
          int r = 0, g = 0, b = 0, n = 0;
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
              const int nx = x + dx, ny = y + dy;
              if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
              const uint8_t* s = &p_.rgba[(static_cast<size_t>(ny) * w + nx) * 4];
              // The first pass takes colour from painted pixels only. The second also accepts
              // pixels coloured by the first, known by a colour that is not black at alpha 0.
              if (s[3] == 0 && !(pass > 0 && (s[0] | s[1] | s[2]))) continue;
              r += s[0], g += s[1], b += s[2], ++n;
            }
          // The average of the neighbours found; with none, the pixel stays as it is and nothing
          // is divided by zero.
          if (n > 0) d[0] = static_cast<uint8_t>(r / n), d[1] = static_cast<uint8_t>(g / n), d[2] = static_cast<uint8_t>(b / n);
        }
      p_.rgba.swap(next);
    }
  }
  PictureData& p_;
};

// White rounded rect for nine-slicing: the game tints it.
void Rounded(PictureData& p, int size, float radius) {
  Painter c(p, size, size);
  const float h = size / 2.0f;
  // Half size h - 1 leaves one pixel free on each side, so the soft edge is not cut off by the
  // border.
  c.Fill([=](float x, float y) { return RoundBox(x, y, h, h, h - 1, h - 1, radius); }, 0xFFFFFF);
  // The corner curve ends radius + 1 pixels in, and one more clears it. For size 64 and radius 22
  // the slice is 24, leaving 16 pixels to stretch; keep twice the slice below the size.
  p.slice = static_cast<int>(radius) + 2;
}

void Coin(PictureData& p) {
  Painter c(p, 96, 96);
  c.Fill([](float x, float y) { return Circle(x, y, 48, 48, 44); }, 0xE09F1F);
  // Smaller and 3 pixels higher than the rim, which then shows 1 pixel above and 7 below, like a
  // thick edge.
  c.Fill([](float x, float y) { return Circle(x, y, 48, 45, 40); }, 0xFFC53D);
  c.Fill([](float x, float y) { return std::fabs(Circle(x, y, 48, 46, 27)) - 3; }, 0xFFE08A);
  c.Fill([](float x, float y) { return RoundBox(x, y, 48, 46, 5, 16, 3); }, 0xE09F1F);  // the mark
  c.Fill([](float x, float y) { return Circle(x, y, 34, 28, 6); }, 0xFFFFFF, 0.8f);       // shine
}

void Magnet(PictureData& p) {
  Painter c(p, 96, 96);
  auto horseshoe = [](float x, float y) {
    // The ring covers radii 15 to 37, so its left side spans x 11 to 33, exactly the width of the
    // left leg below; the right side matches too.
    const float ring = std::fabs(Circle(x, y, 48, 50, 26)) - 11;
    const float lowerHalf = 50 - y;  // keep the ring only below its centre
    const float arc = std::max(ring, lowerHalf);
    // The legs run down to y 52, 2 pixels past the arc's cut at 50, so no seam shows.
    const float legs = std::min(RoundBox(x, y, 22, 32, 11, 20, 2), RoundBox(x, y, 74, 32, 11, 20, 2));
    return std::min(arc, legs);
  };
  c.Fill(horseshoe, 0xE63946);
  c.Fill([](float x, float y) { return std::min(RoundBox(x, y, 22, 17, 11, 7, 2), RoundBox(x, y, 74, 17, 11, 7, 2)); },
         0xDADFE6);
}

void Jetpack(PictureData& p) {
  Painter c(p, 96, 96);
  for (float cx : {32.0f, 64.0f}) {
    // Painted before the tank, which hides the flame's round top.
    c.Fill([=](float x, float y) { return Segment(x, y, cx, 74, cx - 4, 86, 6); }, 0xFF9F1C);  // flame
    c.Fill([=](float x, float y) { return RoundBox(x, y, cx, 44, 13, 28, 12); }, 0xDADFE6);
    c.Fill([=](float x, float y) { return RoundBox(x, y, cx, 20, 13, 6, 5); }, 0xE63946);
  }
  c.Fill([](float x, float y) { return RoundBox(x, y, 48, 46, 6, 16, 2); }, 0x5C6B89);
}

void Badge2x(PictureData& p) {
  Painter c(p, 96, 96);
  c.Fill([](float x, float y) { return Circle(x, y, 48, 48, 44); }, 0x1E9E92);
  c.Fill([](float x, float y) { return Circle(x, y, 48, 46, 40); }, 0x2EC4B6);
  // Only the disc is in the pixels; the text travels beside them.
  p.overlay = "2x";
  p.overlaySize = 0.5f;
}

void Speaker(PictureData& p, bool on) {
  Painter c(p, 96, 96);
  c.Fill([](float x, float y) { return RoundBox(x, y, 24, 48, 10, 13, 2); }, 0xFFFFFF);
  c.Fill([](float x, float y) {
    // Cone: a trapezoid from the box to a tall mouth.
    const float t = std::clamp((x - 28) / 24, 0.0f, 1.0f);
    // Grows from 13, the half height of the box, to 30 at the mouth, so the cone leaves the box
    // without a step.
    const float half = 13 + t * 17;
    return std::max({28 - x, x - 52, std::fabs(y - 48) - half});
  }, 0xFFFFFF);
  if (on) {
    for (float r : {16.0f, 30.0f})
      c.Fill([=](float x, float y) {
        const float ring = std::fabs(Circle(x, y, 54, 48, r)) - 3.5f;
        // Keeps the part of each ring right of x 58 and within 0.8 of its radius up and down: 12.8
        // pixels for the inner wave, 24 for the outer.
        return std::max({ring, 58 - x, std::fabs(y - 48) - r * 0.8f});
      }, 0xFFFFFF);
  } else {
    c.Fill([](float x, float y) { return std::min(Segment(x, y, 62, 34, 86, 62, 4.5f), Segment(x, y, 62, 62, 86, 34, 4.5f)); },
           0xFF5D5D);
  }
}

void Lock(PictureData& p) {
  Painter c(p, 96, 96);
  // The bow: the upper part of a ring whose middle line has radius 18.
  c.Fill([](float x, float y) { return std::max(std::fabs(Circle(x, y, 48, 38, 18)) - 6, y - 44); }, 0xDADFE6);
  // The straight sides stand at 48 - 18 and 48 + 18, so they continue the bow. Their lower ends go
  // under the body, which is painted next.
  c.Fill([](float x, float y) { return std::min(Segment(x, y, 30, 38, 30, 50, 6), Segment(x, y, 66, 38, 66, 50, 6)); }, 0xDADFE6);
  c.Fill([](float x, float y) { return RoundBox(x, y, 48, 64, 28, 22, 6); }, 0xFFB703);
  c.Fill([](float x, float y) { return std::min(Circle(x, y, 48, 60, 6), RoundBox(x, y, 48, 70, 3, 8, 2)); }, 0x6B4F00);
}

void Tick(PictureData& p) {
  Painter c(p, 96, 96);
  c.Fill([](float x, float y) { return Circle(x, y, 48, 48, 44); }, 0x2EC4B6);
  // Both strokes share the point 42, 64, which makes the corner of the tick.
  c.Fill([](float x, float y) { return std::min(Segment(x, y, 28, 50, 42, 64, 6), Segment(x, y, 42, 64, 70, 34, 6)); },
         0xFFFFFF);
}

// The tutorial's gesture arrows, white so the prompt tints them: up, down, and both ways sideways.
void GestureArrow(PictureData& p, int kind) {
  Painter c(p, 96, 96);
  constexpr float kStroke = 7;
  if (kind == 2) {
    c.Fill([](float x, float y) {
      return std::min({Segment(x, y, 12, 48, 84, 48, kStroke), Segment(x, y, 12, 48, 32, 28, kStroke),
                       Segment(x, y, 12, 48, 32, 68, kStroke), Segment(x, y, 84, 48, 64, 28, kStroke),
                       Segment(x, y, 84, 48, 64, 68, kStroke)});
    }, 0xFFFFFF);
    return;
  }
  // Kind 0 points up and has its tip at the small y. The down arrow mirrors it about 48: 12
  // becomes 84 and 40 becomes 56, so the barbs reach back 28 pixels either way.
  const float tip = kind == 0 ? 12 : 84, tail = kind == 0 ? 84 : 12, barb = kind == 0 ? 40 : 56;
  c.Fill([=](float x, float y) {
    return std::min({Segment(x, y, 48, tip, 48, tail, kStroke), Segment(x, y, 48, tip, 22, barb, kStroke),
                     Segment(x, y, 48, tip, 74, barb, kStroke)});
  }, 0xFFFFFF);
}

// A rounded tile with the letter drawn over it (grey = still to find, green = found).
void LetterTile(PictureData& p, char letter, bool found) {
  Painter c(p, 96, 96);
  // The darker tile sits 4 pixels lower than the one painted over it and shows as a lip along the
  // bottom.
  c.Fill([](float x, float y) { return RoundBox(x, y, 48, 50, 44, 44, 16); }, found ? 0x1E8E5A : 0x4A5368);
  c.Fill([](float x, float y) { return RoundBox(x, y, 48, 46, 44, 44, 16); }, found ? 0x2FBF71 : 0x6B7489);
  p.overlay = std::string(1, letter);
  p.overlayColor = found ? 0xFFFFFF : 0xC9D0DC;
  p.overlaySize = 0.62f;
}


// The Vantrel charge: a violet gem with a bolt.
void VantrelCharge(PictureData& p) {
  Painter c(p, 96, 96);
  // The slanted sides alone would meet 50 pixels above and below the centre, outside the canvas,
  // so the gem is cut flat at y 10 and 86.
  auto gem = [](float x, float y) { return std::max({std::fabs(x - 48) + std::fabs(y - 48) * 0.8f - 40, y - 86, 10 - y}); };
  c.Fill(gem, 0x7B3FD1);
  // Adding to y moves the shape up by 3 and adding to the distance shrinks it by 5, so the face
  // spans y 12 to 78 and more of the dark gem shows below it.
  c.Fill([=](float x, float y) { return gem(x, y + 3) + 5; }, 0xB388FF);
  c.Fill([](float x, float y) {
    return std::min(Segment(x, y, 54, 22, 40, 50, 5), std::min(Segment(x, y, 40, 50, 58, 46, 5), Segment(x, y, 58, 46, 44, 74, 5)));
  }, 0xFFFFFF);
}

// Three bars: the slide-out menu.
void MenuBars(PictureData& p) {
  Painter c(p, 96, 96);
  for (float y0 : {28.0f, 48.0f, 68.0f})
    c.Fill([=](float x, float y) { return RoundBox(x, y, 48, y0, 30, 6, 5); }, 0xFFFFFF);
}

// A five-pointed star (upgrades, ratings, the done effect).
void Star(PictureData& p, uint32_t rgb) {
  Painter c(p, 96, 96);
  auto star = [](float x, float y) {
    // Straight edges from each outer point (radius 44) to the inner corners (radius 19).
    constexpr float kOuter = 44, kInner = 19, kHalf = 3.14159265f / 5;
    // Turns y upward and puts the centre at 52, below the middle, because the star reaches 44
    // pixels up but only about 36 down.
    const float dx = x - 48, dy = 52 - y;
    const float r = std::hypot(dx, dy);
    // The angle from straight up, folded into one half of one point, so a single edge serves all
    // ten sides.
    const float a = std::fabs(std::remainder(std::atan2(dx, dy), 2 * kHalf));  // 0 at a point, kHalf between
    // The straight edge's distance from the centre at angle a: 44 when a is 0, 19 when a is kHalf.
    const float edge = kOuter * kInner * std::sin(kHalf) / (kOuter * std::sin(a) + kInner * std::sin(kHalf - a));
    return r - edge;
  };
  c.Fill(star, rgb);
}

// A shopping bag: the store.
void Bag(PictureData& p) {
  Painter c(p, 96, 96);
  // The handle's half ring stops at y 34, just under the bag's top edge at 32, so the bag must be
  // painted after it.
  c.Fill([](float x, float y) { return std::max(std::fabs(Circle(x, y, 48, 34, 16)) - 4, y - 34); }, 0xDADFE6);
  c.Fill([](float x, float y) { return RoundBox(x, y, 48, 60, 32, 28, 8); }, 0xFF9F1C);
  c.Fill([](float x, float y) { return std::min(Circle(x, y, 34, 46, 4), Circle(x, y, 62, 46, 4)); }, 0x8A4B00);
}

// A flag on a pole: the missions.
void Flag(PictureData& p) {
  Painter c(p, 96, 96);
  c.Fill([](float x, float y) { return RoundBox(x, y, 26, 50, 4, 40, 2); }, 0xDADFE6);
  // Starts at the pole's right edge, x 30. The right side comes to a point at x 78 for y 32 and
  // falls back to about 67 at the top and bottom.
  c.Fill([](float x, float y) { return std::max({30 - x, y - 50, 14 - y, x - 78 + std::fabs(y - 32) * 0.6f}); }, 0x2EC4B6);
}

// A calendar page: the daily word.
void Calendar(PictureData& p) {
  Painter c(p, 96, 96);
  c.Fill([](float x, float y) { return RoundBox(x, y, 48, 52, 36, 34, 8); }, 0xFFFFFF);
  // The page's own box cut at y 34, so the red header keeps the page's rounded upper corners.
  c.Fill([](float x, float y) { return std::max(RoundBox(x, y, 48, 52, 36, 34, 8), y - 34); }, 0xE63946);
  c.Fill([](float x, float y) { return std::min(RoundBox(x, y, 32, 16, 4, 10, 3), RoundBox(x, y, 64, 16, 4, 10, 3)); }, 0x5C6B89);
  p.overlay = "W";
  p.overlayColor = 0x1F3A68;
  p.overlaySize = 0.42f;
}

// A play triangle in a ring: watch a video.
void Video(PictureData& p) {
  Painter c(p, 96, 96);
  c.Fill([](float x, float y) { return std::fabs(Circle(x, y, 48, 48, 40)) - 5; }, 0xFFFFFF);
  // The triangle is about 17 pixels high each way at its left side, x 36, and narrows to its tip
  // at x 66.
  c.Fill([](float x, float y) { return std::max({36 - x, std::fabs(y - 48) * 1.4f + (x - 36) * 0.8f - 24}); }, 0xFFFFFF);
}

// A heart: like the game.
void Heart(PictureData& p) {
  Painter c(p, 96, 96);
  c.Fill([](float x, float y) {
    const float lobes = std::min(Circle(x, y, 34, 38, 18), Circle(x, y, 62, 38, 18));
    // The lower part narrows from y 40 to a tip near y 82; the two lobes cover its upper side.
    const float point = std::max({std::fabs(x - 48) + (y - 44) * 0.9f - 34, 40 - y});
    return std::min(lobes, point);
  }, 0xFF5D8F);
}

// Four tiles: more games.
void Tiles(PictureData& p) {
  Painter c(p, 96, 96);
  const uint32_t colours[] = {0xFF9F1C, 0x2EC4B6, 0x8EC5FF, 0xFF5D8F};
  int i = 0;
  // Rows outside, columns inside: the colours go top left, top right, bottom left, bottom right.
  for (float cy : {30.0f, 66.0f})
    for (float cx : {30.0f, 66.0f})
      c.Fill([=](float x, float y) { return RoundBox(x, y, cx, cy, 15, 15, 5); }, colours[i++]);
}

// A cog wheel: the settings.
void Gear(PictureData& p) {
  Painter c(p, 96, 96);
  c.Fill([](float x, float y) {
    const float dx = x - 48, dy = y - 48;
    const float tooth = std::clamp((std::cos(8 * std::atan2(dy, dx)) - 0.1f) * 3, 0.0f, 1.0f);
    const float rim = std::hypot(dx, dy) - (30 + 10 * tooth);
    return std::max(rim, 13 - std::hypot(dx, dy));
  }, 0xFFFFFF);
}

// An arrow pointing left or right (browsing).
void Arrow(PictureData& p, bool right) {
  Painter c(p, 96, 96);
  const float s = right ? 1.0f : -1.0f;
  c.Fill([=](float x, float y) {
    // The left arrow reads x 34 as 48 - (34 - 48) = 62, where the tip is.
    const float u = 48 + s * (x - 48);  // mirrored for the left arrow
    return std::min(Segment(u, y, 34, 20, 62, 48, 8), Segment(u, y, 62, 48, 34, 76, 8));
  }, 0xFFFFFF);
}

// A runner look's portrait: the girl in the look's shirt and shorts colours.
void LookPortrait(PictureData& p, int look) {
  static const char* kTextures[] = {"runner0", "runner1", "runner2", "runner3", "runner4"};
  // `look` must be 0 to 4, as BuildPicture checks before calling; the table has no entry beyond
  // that.
  const Look colours = LookForTexture(kTextures[look]);
  Painter c(p, 128, 160);
  constexpr uint32_t kSkin = 0xF2C29B, kHair = 0x4A2C1D;
  // Painted from back to front: limbs first, so the shorts and shirt cover where they begin.
  c.Fill([](float x, float y) { return Segment(x, y, 50, 112, 44, 150, 8); }, kSkin);  // legs
  c.Fill([](float x, float y) { return Segment(x, y, 78, 112, 84, 150, 8); }, kSkin);
  c.Fill([](float x, float y) { return std::min(Segment(x, y, 38, 62, 24, 98, 7), Segment(x, y, 90, 62, 104, 98, 7)); }, kSkin);
  c.Fill([](float x, float y) { return RoundBox(x, y, 64, 118, 26, 12, 5); }, colours.secondary);  // shorts
  c.Fill([](float x, float y) { return RoundBox(x, y, 64, 82, 28, 28, 10); }, colours.primary);   // shirt
  c.Fill([](float x, float y) { return Segment(x, y, 86, 28, 104, 52, 8); }, kHair);              // ponytail
  c.Fill([](float x, float y) { return Circle(x, y, 64, 34, 22); }, kHair);
  // The face is 4 pixels smaller than the hair and 4 lower, so both end at y 56 and hair shows
  // above and beside the face but not under the chin.
  c.Fill([](float x, float y) { return Circle(x, y, 64, 38, 18); }, kSkin);
  // Comes after the face so that it lies on the forehead, ending at y 28.
  c.Fill([](float x, float y) { return std::max(Circle(x, y, 64, 32, 21), y - 28); }, kHair);      // fringe
  c.Fill([](float x, float y) { return std::min(Circle(x, y, 57, 40, 2.5f), Circle(x, y, 71, 40, 2.5f)); }, 0x2B2B2B);
}

}  // namespace

std::vector<std::string> PictureNames() {
  // The shapes every screen is built of come first: the first screen needs little else.
  std::vector<std::string> names = {"button", "card", "bar", "coin", "magnet", "jetpack", "2x", "sound_on",
                                    "sound_off", "lock", "tick", "vantrel", "menu", "star", "star_gold", "bag", "flag", "calendar", "video",
                                    "heart", "tiles", "arrow_left", "arrow_right",
                                    "arrow_up", "arrow_down", "arrow_sides", "gear"};
  for (int look = 0; look < 5; ++look) names.push_back("look_" + std::to_string(look));
  for (const char* state : {"_grey", "_green"})
    for (char c = 'A'; c <= 'Z'; ++c) names.push_back(std::string("letter_") + c + state);
  return names;
}

bool BuildPicture(std::string_view name, PictureData& out) {
  out = PictureData{};
  if (name == "coin") Coin(out);
  else if (name == "magnet") Magnet(out);
  else if (name == "jetpack") Jetpack(out);
  else if (name == "2x") Badge2x(out);
  else if (name == "sound_on") Speaker(out, true);
  else if (name == "sound_off") Speaker(out, false);
  else if (name == "lock") Lock(out);
  else if (name == "tick") Tick(out);
  else if (name == "button") Rounded(out, 64, 22);
  else if (name == "card") Rounded(out, 96, 36);
  else if (name == "bar") Rounded(out, 48, 20);
  else if (name == "vantrel") VantrelCharge(out);
  else if (name == "menu") MenuBars(out);
  else if (name == "star") Star(out, 0xFFFFFF);
  else if (name == "star_gold") Star(out, 0xFFD23F);
  else if (name == "bag") Bag(out);
  else if (name == "flag") Flag(out);
  else if (name == "calendar") Calendar(out);
  else if (name == "video") Video(out);
  else if (name == "heart") Heart(out);
  else if (name == "tiles") Tiles(out);
  else if (name == "gear") Gear(out);
  else if (name == "arrow_left") Arrow(out, false);
  else if (name == "arrow_right") Arrow(out, true);
  else if (name.size() == 6 && name.substr(0, 5) == "look_" && name[5] >= '0' && name[5] <= '4')
    LookPortrait(out, name[5] - '0');
  else if (name == "arrow_up") GestureArrow(out, 0);
  else if (name == "arrow_down") GestureArrow(out, 1);
  else if (name == "arrow_sides") GestureArrow(out, 2);
  else if (name.size() >= 13 && name.substr(0, 7) == "letter_" && name[7] >= 'A' && name[7] <= 'Z' &&
           (name.substr(8) == "_grey" || name.substr(8) == "_green"))
    LetterTile(out, name[7], name.substr(8) == "_green");
  else
    return false;
  return true;
}

}  // namespace content
