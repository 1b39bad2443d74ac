#pragma once
#include <cstdint>
#include <vector>

struct stbtt_fontinfo;

namespace platform::render {

// A glyph's signed distance field: the very bytes stb_truetype's own stbtt_GetGlyphSDF makes, but
// without measuring every pixel against every edge of the outline. Each row keeps only the edges a
// horizontal line through it can cross (for inside/outside) and the edges near enough to matter;
// a pixel further than the field reaches from every edge is fully in or out whatever the exact
// distance. The font's glyphs were most of a first frame's cost on a phone.
//
// This file also holds stb_truetype's implementation, whose curve helpers it shares.
class GlyphDistanceField {
 public:
  struct Params {
    float scale = 1;       // font units to pixels
    int padding = 0;       // pixels of field around the outline's box
    uint8_t onEdge = 128;  // value on the outline
    float distScale = 1;   // value change per pixel of distance (inside up, outside down)
  };

  // Makes the field of `glyph` (a glyph index of `font`); false for a glyph with no pixels
  // (a space). The field is width x height bytes, row by row, placed xoff, yoff from the pen
  // (pixels, y down), as stbtt_GetGlyphSDF places it.
  bool Make(const stbtt_fontinfo& font, int glyph, const Params& params);
  const uint8_t* pixels() const { return pixels_.data(); }
  int width() const { return width_; }
  int height() const { return height_; }
  int xoff() const { return xoff_; }
  int yoff() const { return yoff_; }

 private:
  // One vertex of the outline: the font's own (glyph units, y up, for the inside test) and in
  // pixels (y down, for distances).
  struct Point {
    unsigned char type;    // stb's vertex type: move, line or curve
    int fx, fy, fcx, fcy;  // glyph units
    float x, y, cx, cy;
    float inverse;                     // lines: 1 / length; curves: 1 / |x0 - 2 x1 + x2|^2; 0 when degenerate
    float boxX0, boxY0, boxX1, boxY1;  // the edge's box, control point included
  };
  int Winding(float x, float y) const;
  float NearestEdge(float sx, float sy, float cap, int& nearest) const;
  float EdgeDistance(int i, float sx, float sy, float minDist) const;
  static float TriangleDistance2(float px, float py, float ax, float ay, float bx, float by, float cx, float cy);

  std::vector<Point> points_;  // by vertex index
  std::vector<int> crossing_;  // this row: edges a horizontal line through it passes
  std::vector<int> near_;      // this row: edges within reach of the field
  std::vector<uint8_t> pixels_;
  int width_ = 0, height_ = 0, xoff_ = 0, yoff_ = 0;
};

}  // namespace platform::render
