#include "platform/render/GlyphDistanceField.h"

#include <algorithm>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace platform::render {

// The arithmetic below is stb_truetype's own, step for step, so the bytes come out the same; only
// which edges each pixel looks at is new.

bool GlyphDistanceField::Make(const stbtt_fontinfo& font, int glyph, const Params& params) {
  width_ = height_ = xoff_ = yoff_ = 0;
  if (params.scale == 0) return false;
  int ix0 = 0, iy0 = 0, ix1 = 0, iy1 = 0;
  stbtt_GetGlyphBitmapBoxSubpixel(&font, glyph, params.scale, params.scale, 0.0f, 0.0f, &ix0, &iy0, &ix1, &iy1);
  if (ix0 == ix1 || iy0 == iy1) return false;
  ix0 -= params.padding, iy0 -= params.padding, ix1 += params.padding, iy1 += params.padding;
  width_ = ix1 - ix0, height_ = iy1 - iy0, xoff_ = ix0, yoff_ = iy0;
  pixels_.resize(static_cast<size_t>(width_) * height_);

  const float scaleX = params.scale, scaleY = -params.scale;  // y down in the image
  stbtt_vertex* verts = nullptr;
  const int count = stbtt_GetGlyphShape(&font, glyph, &verts);
  points_.resize(static_cast<size_t>(std::max(count, 0)));
  for (int i = 0, j = count - 1; i < count; j = i++) {
    Point& p = points_[static_cast<size_t>(i)];
    p.type = verts[i].type;
    p.fx = verts[i].x, p.fy = verts[i].y, p.fcx = verts[i].cx, p.fcy = verts[i].cy;
    p.x = verts[i].x * scaleX, p.y = verts[i].y * scaleY;
    p.cx = verts[i].cx * scaleX, p.cy = verts[i].cy * scaleY;
    const float px = verts[j].x * scaleX, py = verts[j].y * scaleY;  // the edge's other end
    p.inverse = 0;
    p.boxX0 = std::min(p.x, px), p.boxY0 = std::min(p.y, py);
    p.boxX1 = std::max(p.x, px), p.boxY1 = std::max(p.y, py);
    if (verts[i].type == STBTT_vline) {
      const float dist = static_cast<float>(STBTT_sqrt((px - p.x) * (px - p.x) + (py - p.y) * (py - p.y)));
      p.inverse = dist == 0 ? 0.0f : 1.0f / dist;
    } else if (verts[i].type == STBTT_vcurve) {
      const float bx = p.x - 2 * p.cx + px, by = p.y - 2 * p.cy + py;
      const float len2 = bx * bx + by * by;
      p.inverse = len2 != 0.0f ? 1.0f / (bx * bx + by * by) : 0.0f;
      p.boxX0 = std::min(p.boxX0, p.cx), p.boxY0 = std::min(p.boxY0, p.cy);
      p.boxX1 = std::max(p.boxX1, p.cx), p.boxY1 = std::max(p.boxY1, p.cy);
    }
  }
  stbtt_FreeShape(&font, verts);

  // Beyond this distance a pixel is 0 or 255 whatever the exact figure (a pixel of margin keeps
  // rounding out of it): no edge further away can change it.
  const float reach = std::max<float>(params.onEdge, 255 - params.onEdge);
  const float cap = params.distScale > 0 ? reach / params.distScale + 1.0f : 999999.0f;

  for (int y = iy0; y < iy1; ++y) {
    const float sy = static_cast<float>(y) + 0.5f;
    float wy = sy / scaleY;  // glyph space, for the inside test
    // A horizontal line through a vertex would count it twice: stb nudges it off.
    const float frac = static_cast<float>(STBTT_fmod(wy, 1.0f));
    if (frac < 0.01f)
      wy += 0.01f;
    else if (frac > 0.99f)
      wy -= 0.01f;
    crossing_.clear();
    near_.clear();
    for (int i = 1; i < count; ++i) {
      const Point& v = points_[static_cast<size_t>(i)];
      const Point& prev = points_[static_cast<size_t>(i - 1)];
      if (v.type == STBTT_vline) {
        const int y0 = prev.fy, y1 = v.fy;
        if (wy > std::min(y0, y1) && wy < std::max(y0, y1)) crossing_.push_back(i);
      } else if (v.type == STBTT_vcurve) {
        const int y0 = prev.fy, y1 = v.fcy, y2 = v.fy;
        if (wy > std::min(y0, std::min(y1, y2)) && wy < std::max(y0, std::max(y1, y2))) crossing_.push_back(i);
      }
      const bool edge = (v.type == STBTT_vline && v.inverse != 0.0f) || v.type == STBTT_vcurve;
      if (edge && sy > v.boxY0 - cap && sy < v.boxY1 + cap) near_.push_back(i);
    }
    uint8_t* row = &pixels_[static_cast<size_t>(y - iy0) * width_];
    int nearest = 0;  // none yet
    for (int x = ix0; x < ix1; ++x) {
      const float sx = static_cast<float>(x) + 0.5f;
      float dist = NearestEdge(sx, sy, cap, nearest);
      if (Winding(sx / scaleX, wy) == 0) dist = -dist;  // outside the shape
      float val = params.onEdge + params.distScale * dist;
      if (val < 0)
        val = 0;
      else if (val > 255)
        val = 255;
      row[x - ix0] = static_cast<uint8_t>(val);
    }
  }
  return true;
}

namespace {

// +1 or -1 when a ray from the far left to (x, y) crosses the line (x0, y0)-(x1, y1), by its
// direction; 0 when it does not (glyph units).
int LineCrossing(float x, float y, int x0, int y0, int x1, int y1) {
  if (!(y > std::min(y0, y1) && y < std::max(y0, y1) && x > std::min(x0, x1))) return 0;
  const float xInter = (y - y0) / (y1 - y0) * (x1 - x0) + x0;
  if (!(xInter < x)) return 0;
  return y0 < y1 ? 1 : -1;
}

}  // namespace

// The edges crossed by a ray from the far left to (x, y), signed by direction (glyph units).
int GlyphDistanceField::Winding(float x, float y) const {
  int winding = 0;
  float orig[2] = {x, y};
  float ray[2] = {1, 0};
  for (const int i : crossing_) {
    const Point& v = points_[static_cast<size_t>(i)];
    const Point& prev = points_[static_cast<size_t>(i - 1)];
    if (v.type == STBTT_vline) {
      winding += LineCrossing(x, y, prev.fx, prev.fy, v.fx, v.fy);
      continue;
    }
    const int x0 = prev.fx, y0 = prev.fy, x1 = v.fcx, y1 = v.fcy;
    const int x2 = v.fx, y2 = v.fy;
    if (!(x > std::min(x0, std::min(x1, x2)))) continue;
    float q0[2] = {static_cast<float>(x0), static_cast<float>(y0)};
    float q1[2] = {static_cast<float>(x1), static_cast<float>(y1)};
    float q2[2] = {static_cast<float>(x2), static_cast<float>(y2)};
    if (equal(q0, q1) || equal(q1, q2)) {  // a curve that is a line
      winding += LineCrossing(x, y, x0, y0, x2, y2);
    } else {
      float hits[2][2];
      const int numHits = stbtt__ray_intersect_bezier(orig, ray, q0, q1, q2, hits);
      if (numHits >= 1 && hits[0][0] < 0) winding += (hits[0][1] < 0 ? -1 : 1);
      if (numHits >= 2 && hits[1][0] < 0) winding += (hits[1][1] < 0 ? -1 : 1);
    }
  }
  return winding;
}

// The distance from (sx, sy) to the nearest edge of this row's near ones, at most `cap` (pixels).
// The edge nearest the last pixel goes first: it is most often the nearest again, and the boxes of
// the others then rule most of them out.
float GlyphDistanceField::NearestEdge(float sx, float sy, float cap, int& nearest) const {
  float minDist = cap;
  if (nearest > 0) minDist = EdgeDistance(nearest, sx, sy, minDist);
  int found = minDist < cap ? nearest : 0;
  for (const int i : near_) {
    if (i == nearest) continue;
    const float d = EdgeDistance(i, sx, sy, minDist);
    if (d < minDist) minDist = d, found = i;
  }
  nearest = found;
  return minDist;
}

namespace {

float SegmentDistance2(float px, float py, float ax, float ay, float bx, float by) {
  const float dx = bx - ax, dy = by - ay;
  const float len2 = dx * dx + dy * dy;
  float t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  const float ex = ax + t * dx - px, ey = ay + t * dy - py;
  return ex * ex + ey * ey;
}

}  // namespace

// The squared distance from (px, py) to the triangle a b c, 0 inside.
float GlyphDistanceField::TriangleDistance2(float px, float py, float ax, float ay, float bx, float by, float cx,
                                            float cy) {
  const float d1 = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  const float d2 = (cx - bx) * (py - by) - (cy - by) * (px - bx);
  const float d3 = (ax - cx) * (py - cy) - (ay - cy) * (px - cx);
  if ((d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0)) return 0;
  return std::min({SegmentDistance2(px, py, ax, ay, bx, by), SegmentDistance2(px, py, bx, by, cx, cy),
                   SegmentDistance2(px, py, cx, cy, ax, ay)});
}

// The nearer of `minDist` and the distance from (sx, sy) to edge i (pixels).
float GlyphDistanceField::EdgeDistance(int i, float sx, float sy, float minDist) const {
  const Point& p = points_[static_cast<size_t>(i)];
  // Every point of an edge lies in its box: a box further off than the nearest so far is skipped
  // (with a hair of margin, so rounding never skips the edge that stb would have found nearest).
  const float outX = std::max(std::max(p.boxX0 - sx, sx - p.boxX1), 0.0f);
  const float outY = std::max(std::max(p.boxY0 - sy, sy - p.boxY1), 0.0f);
  if (outX * outX + outY * outY > minDist * minDist * 1.0001f + 1e-4f) return minDist;
  const Point& q = points_[static_cast<size_t>(i - 1)];
  const float x0 = p.x, y0 = p.y;
  if (p.type == STBTT_vline) {
    const float x1 = q.x, y1 = q.y;
    const float dist2 = (x0 - sx) * (x0 - sx) + (y0 - sy) * (y0 - sy);
    if (dist2 < minDist * minDist) minDist = static_cast<float>(STBTT_sqrt(dist2));
    const float dist = static_cast<float>(STBTT_fabs((x1 - x0) * (y0 - sy) - (y1 - y0) * (x0 - sx))) * p.inverse;
    if (dist < minDist) {
      // Only where the nearest point of the line lies between its ends.
      const float dx = x1 - x0, dy = y1 - y0;
      const float px = x0 - sx, py = y0 - sy;
      const float t = -(px * dx + py * dy) / (dx * dx + dy * dy);
      if (t >= 0.0f && t <= 1.0f) minDist = dist;
    }
    return minDist;
  }
  const float x2 = q.x, y2 = q.y;
  const float x1 = p.cx, y1 = p.cy;
  // A curve lies in the triangle of its ends and control point, a closer bound than its box: about
  // a quarter of the curves the box lets through are ruled out here, before the costly cubic.
  if (TriangleDistance2(sx, sy, x0, y0, x1, y1, x2, y2) > minDist * minDist * 1.0001f + 1e-4f) return minDist;
  int num = 0;
  const float ax = x1 - x0, ay = y1 - y0;
  const float bx = x0 - 2 * x1 + x2, by = y0 - 2 * y1 + y2;
  const float mx = x0 - sx, my = y0 - sy;
  float res[3] = {0.f, 0.f, 0.f};
  const float aInv = p.inverse;
  if (aInv == 0.0) {  // second degree: the quadratic formula
    const float a = 3 * (ax * bx + ay * by);
    const float b = 2 * (ax * ax + ay * ay) + (mx * bx + my * by);
    const float c = mx * ax + my * ay;
    if (a == 0.0) {  // first degree
      if (b != 0.0) res[num++] = -c / b;
    } else {
      const float discriminant = b * b - 4 * a * c;
      if (discriminant >= 0) {
        const float root = static_cast<float>(STBTT_sqrt(discriminant));
        res[0] = (-b - root) / (2 * a);
        res[1] = (-b + root) / (2 * a);
        num = 2;
      }
    }
  } else {
    const float b = 3 * (ax * bx + ay * by) * aInv;
    const float c = (2 * (ax * ax + ay * ay) + (mx * bx + my * by)) * aInv;
    const float d = (mx * ax + my * ay) * aInv;
    num = stbtt__solve_cubic(b, c, d, res);
  }
  const float dist2 = (x0 - sx) * (x0 - sx) + (y0 - sy) * (y0 - sy);
  if (dist2 < minDist * minDist) minDist = static_cast<float>(STBTT_sqrt(dist2));
  for (int k = 0; k < num && k < 3; ++k) {
    if (!(res[k] >= 0.0f && res[k] <= 1.0f)) continue;
    const float t = res[k], it = 1.0f - t;
    const float px = it * it * x0 + 2 * t * it * x1 + t * t * x2;
    const float py = it * it * y0 + 2 * t * it * y1 + t * t * y2;
    const float d2 = (px - sx) * (px - sx) + (py - sy) * (py - sy);
    if (d2 < minDist * minDist) minDist = static_cast<float>(STBTT_sqrt(d2));
  }
  return minDist;
}

}  // namespace platform::render
