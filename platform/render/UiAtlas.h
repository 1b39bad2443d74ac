#pragma once
#include <cstdint>
#include <memory>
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
// the CPU; the renderer uploads the rows that changed.
//
// Build() makes everything at once. Start() makes only the layout of the glyphs (their metrics
// and places), so a first frame does not wait for pixels it never shows: a glyph or picture is then
// painted when first asked for, or by BakeMore() between frames. Pictures are placed in the order of
// content::PictureNames(), so every way of building gives the same atlas.
class UiAtlas {
 public:
  static constexpr int kSize = 1024;            // atlas side, pixels
  static constexpr float kBakedPixelHeight = 48; // glyph size the distance fields are made at
  static constexpr int kSdfPadding = 6;         // pixels of distance field around each glyph
  static constexpr float kSdfEdge = 180;        // alpha value (0..255) at the outline

  UiAtlas();
  ~UiAtlas();
  UiAtlas(const UiAtlas&) = delete;
  UiAtlas& operator=(const UiAtlas&) = delete;

  // `font` holds a TrueType file; empty or broken fonts leave the atlas without glyphs (text is
  // then skipped, and ok() is false). Build makes every pixel; Start only the layout.
  bool Build(const std::vector<uint8_t>& font);
  bool Start(const std::vector<uint8_t>& font);
  // Paints one more glyph or picture left by Start; false once nothing is left.
  bool BakeMore();
  bool complete() const { return glyphsLeft_ == 0 && nextPicture_ >= names_.size(); }
  bool ok() const { return fontOk_; }

  // kSize * kSize * 4; the rows below what is painted are cleared once BakeMore has nothing left.
  const uint8_t* pixels() const { return pixels_.get(); }
  // The rows painted since the last call, [y0, y1); false when none were.
  bool TakeChangedRows(int& y0, int& y1);
  const Glyph& GlyphFor(uint32_t codepoint) const;  // '?' stands in for anything not baked
  float ascent() const { return ascent_; }    // baked px above the baseline
  float lineHeight() const { return lineHeight_; }  // baked px from line to line
  float Kerning(uint32_t a, uint32_t b) const;
  // The picture of that name, or nullptr (the caller draws a plain rect).
  const AtlasPicture* Picture(eng::Name name) const;
  AtlasRect whiteTexel() const { return white_; }

 private:
  struct FontInfo;
  struct GlyphBake {
    uint32_t codepoint;
    int index;     // the font's glyph index
    int x, y;      // top-left in the atlas, pixels
    bool painted;
  };
  struct Packed {  // a picture's place; identical pixel sets (the letter tiles) share one
    int x, y, width, height;  // the picture's own pixels in the atlas (its repeated edge around them)
    AtlasRect rect;
  };
  bool Place(int w, int h, int& x, int& y);
  void LayOutGlyphs();
  void PaintGlyph(GlyphBake& bake);
  void PaintPicturesThrough(size_t order);
  void PaintPicture(size_t order);
  void Changed(int y0, int y1);
  void ClearRowsTo(int y1);  // rows [0, y1] hold defined pixels
  // The lookups paint what they are asked for on first use: a cache behind a const face, since
  // every place is fixed before anything is painted.
  UiAtlas& Painter() const { return const_cast<UiAtlas&>(*this); }

  std::unique_ptr<uint8_t[]> pixels_;  // not a vector: filling one byte by byte is slow in the web build
  std::vector<Glyph> glyphs_;               // by code point below kGlyphLimit
  std::vector<AtlasPicture> pictureByName_; // indexed by Name id; width 0 = none
  std::vector<float> kerning_;              // printable ASCII pairs, baked px, looked up on first use
  AtlasRect white_;
  float ascent_ = 0, lineHeight_ = 0;
  bool fontOk_ = false;
  int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;

  std::vector<uint8_t> font_;        // the TrueType file (glyphs and kerning come from it on first use)
  std::unique_ptr<FontInfo> info_;
  float scale_ = 0;                  // font units to baked px
  std::vector<GlyphBake> bakes_;     // every glyph with pixels, in layout order
  std::vector<int16_t> bakeOf_;      // by code point: index into bakes_, -1 = none
  size_t nextGlyph_ = 0;             // where BakeMore looks for a glyph still to paint
  size_t glyphsLeft_ = 0;
  std::vector<std::string> names_;   // content::PictureNames(), the order pictures are placed in
  std::vector<int16_t> orderOf_;     // by Name id: index into names_, -1 = not a picture
  size_t nextPicture_ = 0;           // names_ before it are painted
  std::vector<Packed> packed_;
  int changedY0_ = 0, changedY1_ = 0;
  int clearedRows_ = 0;  // rows of pixels_ cleared so far, from the top
};

}  // namespace platform::render
