#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Name.h"

namespace platform::render {

// A region of the atlas, in texture coordinates (v grows downwards, as the pixels are stored).
struct AtlasRect {
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

// One glyph of the UI font as a signed-distance image in the atlas. Metrics are in pixels of the
// baked size (kBakedPixelHeight); the renderer scales them to the text's size.
struct Glyph {
  bool present = false;
  AtlasRect rect;
  float width = 0, height = 0;     // image size, baked px (padding included)
  float offsetX = 0, offsetY = 0;  // from the pen on the baseline to the image's top-left (y down)
  float advance = 0;
};

// A picture's place in the atlas and how it is drawn (game/content/PictureLibrary.h).
struct AtlasPicture {
  AtlasRect rect;
  int width = 0, height = 0;  // pixels of the source picture
  int slice = 0;              // nine-slice border, picture px
  std::string overlay;        // text drawn on top, e.g. a letter
  uint32_t overlayColor = 0xFFFFFF;
  float overlaySize = 0.7f;
};

// Everything the UI draws from, in one RGBA texture: the font's glyphs as distance fields (white,
// the distance in alpha), every procedural picture, and one white texel for plain rects. Built on
// the CPU; the renderer uploads `pixels` once.
class UiAtlas {
 public:
  static constexpr int kSize = 1024;            // atlas side, pixels
  static constexpr float kBakedPixelHeight = 48; // glyph size the distance fields are made at
  static constexpr int kSdfPadding = 6;         // pixels of distance field around each glyph
  static constexpr float kSdfEdge = 180;        // alpha value (0..255) at the outline

  // `font` holds a TrueType file; empty or broken fonts leave the atlas without glyphs (text is
  // then skipped, and ok() is false).
  bool Build(const std::vector<uint8_t>& font);
  bool ok() const { return fontOk_; }

  const std::vector<uint8_t>& pixels() const { return pixels_; }  // kSize * kSize * 4
  const Glyph& GlyphFor(uint32_t codepoint) const;  // '?' stands in for anything not baked
  float ascent() const { return ascent_; }    // baked px above the baseline
  float lineHeight() const { return lineHeight_; }  // baked px from line to line
  float Kerning(uint32_t a, uint32_t b) const;
  // The picture of that name, or nullptr (the caller draws a plain rect).
  const AtlasPicture* Picture(eng::Name name) const;
  AtlasRect whiteTexel() const { return white_; }

 private:
  bool Place(int w, int h, int& x, int& y);

  std::vector<uint8_t> pixels_;
  std::vector<Glyph> glyphs_;               // by code point below kGlyphLimit
  std::vector<AtlasPicture> pictureByName_; // indexed by Name id; width 0 = none
  std::vector<float> kerning_;              // printable ASCII pairs, baked px
  AtlasRect white_;
  float ascent_ = 0, lineHeight_ = 0;
  bool fontOk_ = false;
  int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
};

}  // namespace platform::render
