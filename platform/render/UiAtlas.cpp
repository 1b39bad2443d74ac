/*
 * Packs a font's glyphs and the game's pictures into one RGBA image on the CPU. Start lays out the
 * white block and the glyph boxes; other pixels follow in PaintGlyph and PaintPicture, driven by
 * BakeMore or by the const lookups GlyphFor and Picture. Glyph places are fixed by then, but a
 * picture gets its place when it is painted, so pictures are painted strictly in names_ order.
 * Painted rows gather in one range until TakeChangedRows hands them over.
 */
#include "platform/render/UiAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "game/content/PictureLibrary.h"
#include "platform/render/GlyphDistanceField.h"

#include <stb/stb_truetype.h>

namespace platform::render {
namespace {

constexpr uint32_t kFirstKerned = 32, kLastKerned = 126;
constexpr uint32_t kKernSpan = kLastKerned - kFirstKerned + 1;
// Printable ASCII plus the few others the game's texts use.
constexpr uint32_t kExtra[] = {0xB0, 0xD7, 0x2022, 0x2026, 0x2013, 0x2014, 0xE9, 0x2019};
// Size of the tables indexed by code point. It must stay above the largest entry of kExtra,
// 0x2026, because layOut indexes them unchecked.
constexpr uint32_t kGlyphLimit = 0x2100;
constexpr float kKernUnknown = 1e30f;  // a kerning pair not looked up yet

}  // namespace

struct UiAtlas::FontInfo {
  stbtt_fontinfo info;
  GlyphDistanceField field;  // its buffers serve every glyph in turn
};

// Defined here because unique_ptr needs the complete FontInfo to delete it.
UiAtlas::UiAtlas() = default;
UiAtlas::~UiAtlas() = default;

// Shelf packing: boxes go left to right with one free pixel between them, and a box that does not
// fit starts a new shelf below the tallest one so far. After the 3 x 3 white block the next box
// starts at x = 4; under a shelf 60 high at y = 0 the next begins at y = 61.
bool UiAtlas::Place(int w, int h, int& x, int& y) {
  if (shelfX_ + w > kSize) {
    shelfX_ = 0;
    shelfY_ += shelfH_ + 1;
    shelfH_ = 0;
  }
  if (shelfY_ + h > kSize || w > kSize) return false;
  x = shelfX_, y = shelfY_;
  shelfX_ += w + 1;
  if (h > shelfH_) shelfH_ = h;
  return true;
}

// Call it before writing to the rows: it clears from clearedRows_ downwards, so pixels written
// ahead of it would be wiped, while rows already cleared are left alone.
void UiAtlas::ClearRowsTo(int y1) {
  // One row more than asked: filtering at a picture's lower edge reads the row below.
  y1 = std::min(y1 + 1, kSize);
  if (y1 <= clearedRows_) return;
  const size_t row = static_cast<size_t>(kSize) * 4;
  std::memset(pixels_.get() + clearedRows_ * row, 0, (y1 - clearedRows_) * row);
  clearedRows_ = y1;
}

// Keeps one range that covers all changes: rows 0 to 3 and then 40 to 90 give 0 to 90. An empty
// range has y0 >= y1 and is replaced, not widened.
void UiAtlas::Changed(int y0, int y1) {
  if (changedY0_ >= changedY1_) {
    changedY0_ = y0, changedY1_ = y1;
  } else {
    changedY0_ = std::min(changedY0_, y0), changedY1_ = std::max(changedY1_, y1);
  }
}

bool UiAtlas::TakeChangedRows(int& y0, int& y1) {
  if (changedY0_ >= changedY1_) return false;
  y0 = changedY0_, y1 = changedY1_;
  changedY0_ = changedY1_ = 0;
  return true;
}

// The pictures are painted even when the font fails; the result speaks for the font alone.
bool UiAtlas::Build(const std::vector<uint8_t>& font) {
  Start(font);
  while (BakeMore()) {
  }
  Changed(0, kSize);  // all of it, the empty rows too: a new GL texture may hold anything
  return fontOk_;
}

bool UiAtlas::Start(const std::vector<uint8_t>& font) {
  // Rows are cleared as they come into use: clearing all of it costs a first frame dearly.
  pixels_.reset(new uint8_t[static_cast<size_t>(kSize) * kSize * 4]);
  clearedRows_ = 0;
  glyphs_.assign(kGlyphLimit, Glyph{});
  kerning_.assign(kKernSpan * kKernSpan, kKernUnknown);
  pictureByName_.clear();
  packed_.clear();
  bakes_.clear();
  bakeOf_.assign(kGlyphLimit, -1);
  nextGlyph_ = glyphsLeft_ = nextPicture_ = 0;
  shelfX_ = shelfY_ = shelfH_ = 0;
  changedY0_ = changedY1_ = 0;

  // The white texel block (3 x 3, sampled at its centre so filtering never reaches a neighbour).
  const float inv = 1.0f / kSize;
  int wx = 0, wy = 0;
  Place(3, 3, wx, wy);
  ClearRowsTo(wy + 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) std::memset(&pixels_[((wy + y) * kSize + wx + x) * 4], 255, 4);
  // Both corners are the same point, so a quad of any size samples pure white.
  white_ = {(wx + 1.5f) * inv, (wy + 1.5f) * inv, (wx + 1.5f) * inv, (wy + 1.5f) * inv};
  Changed(wy, wy + 3);

  names_ = content::PictureNames();
  orderOf_.clear();
  for (size_t i = 0; i < names_.size(); ++i) {
    const eng::Name name(names_[i]);
    if (orderOf_.size() <= name.id()) orderOf_.resize(name.id() + 1, -1);
    orderOf_[name.id()] = static_cast<int16_t>(i);
  }

  fontOk_ = false;
  // stb_truetype keeps a pointer into these bytes, so font_ must stay unchanged while info_ is in
  // use for painting and kerning.
  font_ = font;
  info_ = std::make_unique<FontInfo>();
  if (font_.empty() || !stbtt_InitFont(&info_->info, font_.data(), stbtt_GetFontOffsetForIndex(font_.data(), 0))) {
    eng::Log::Error("UI font could not be read: texts will not show");
    font_.clear();
    info_.reset();
    return false;
  }
  LayOutGlyphs();
  fontOk_ = true;
  return true;
}

// Every glyph's metrics and place, from the outlines' boxes: the distance fields come later.
void UiAtlas::LayOutGlyphs() {
  const stbtt_fontinfo& info = info_->info;
  const float inv = 1.0f / kSize;
  scale_ = stbtt_ScaleForPixelHeight(&info, kBakedPixelHeight);
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
  ascent_ = asc * scale_;
  // desc is negative below the baseline, hence the minus. With asc 1900, desc -500 and gap 100 the
  // scale is 48 / 2400 = 0.02, which gives an ascent of 38 and a line height of 50.
  lineHeight_ = (asc - desc + gap) * scale_;
  auto layOut = [&](uint32_t cp) {
    const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
    // Index 0 is the font's missing-glyph shape: such a code point stays absent and GlyphFor
    // answers with '?'.
    if (index == 0 && cp != ' ') return;
    Glyph& g = glyphs_[cp];
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&info, index, &adv, &lsb);
    g.advance = adv * scale_;
    g.present = true;
    // The distance field's box: the outline's pixel box grown by the padding.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBoxSubpixel(&info, index, scale_, scale_, 0, 0, &x0, &y0, &x1, &y1);
    if (x0 == x1 || y0 == y1) return;  // blank glyphs (space) only advance
    // An outline box of x 2 to 20 and y -30 to 0 becomes 30 x 42 pixels with offsets -4 and -36.
    const int w = x1 - x0 + 2 * kSdfPadding, h = y1 - y0 + 2 * kSdfPadding;
    int x = 0, y = 0;
    // With no room left the glyph keeps width 0: it still advances the pen but draws nothing.
    if (!Place(w, h, x, y)) return;
    g.rect = {x * inv, y * inv, (x + w) * inv, (y + h) * inv};
    g.width = static_cast<float>(w), g.height = static_cast<float>(h);
    g.offsetX = static_cast<float>(x0 - kSdfPadding), g.offsetY = static_cast<float>(y0 - kSdfPadding);
    bakeOf_[cp] = static_cast<int16_t>(bakes_.size());
    bakes_.push_back({cp, index, x, y, false});
  };
  for (uint32_t cp = kFirstKerned; cp <= kLastKerned; ++cp) layOut(cp);
  for (uint32_t cp : kExtra) layOut(cp);
  glyphsLeft_ = bakes_.size();
}

void UiAtlas::PaintGlyph(GlyphBake& bake) {
  // Set before the work, and glyphsLeft_ drops in either case, so a glyph whose field fails is not
  // tried again and complete() can still come true.
  bake.painted = true;
  const Glyph& g = glyphs_[bake.codepoint];
  // (255 - 180) / 6 = 12.5 alpha steps per pixel of distance, so the value falls from 180 at the
  // outline to 105 at the rim of the padding.
  const float pixelDistScale = (255 - kSdfEdge) / kSdfPadding;
  GlyphDistanceField& field = info_->field;
  const bool made =
      field.Make(info_->info, bake.index, {scale_, kSdfPadding, static_cast<uint8_t>(kSdfEdge), pixelDistScale});
  const int w = field.width(), h = field.height();
  const uint8_t* sdf = field.pixels();
  // The layout reserved exactly this box; a field of another size would spill into its neighbours.
  if (made && w == static_cast<int>(g.width) && h == static_cast<int>(g.height)) {
    ClearRowsTo(bake.y + h);
    for (int py = 0; py < h; ++py)
      for (int px = 0; px < w; ++px) {
        uint8_t* d = &pixels_[((bake.y + py) * kSize + bake.x + px) * 4];
        d[0] = d[1] = d[2] = 255;
        d[3] = sdf[py * w + px];
      }
    Changed(bake.y, bake.y + h);
  }
  --glyphsLeft_;
}

// Asking for a picture also paints those before it: with nextPicture_ at 3, order 7 paints 3 to 7.
// Jumping ahead would give them other places than Build does.
void UiAtlas::PaintPicturesThrough(size_t order) {
  while (nextPicture_ <= order && nextPicture_ < names_.size()) PaintPicture(nextPicture_++);
}

void UiAtlas::PaintPicture(size_t order) {
  const std::string& name = names_[order];
  content::PictureData pic;
  if (!content::BuildPicture(name, pic)) return;
  // Compares with the pixels already in the atlas, so no copies of earlier pictures are kept.
  const auto samePixels = [&](const Packed& p) {
    if (p.width != pic.width || p.height != pic.height) return false;
    const size_t row = static_cast<size_t>(pic.width) * 4;
    for (int y = 0; y < pic.height; ++y)
      if (std::memcmp(&pixels_[((p.y + y) * kSize + p.x) * 4], &pic.rgba[y * row], row) != 0) return false;
    return true;
  };
  AtlasRect rect{};
  const auto same = std::find_if(packed_.begin(), packed_.end(), samePixels);
  if (same != packed_.end()) {
    rect = same->rect;
  } else {
    int x = 0, y = 0;
    // The 2 is the repeated edge: a 64 x 64 picture takes 66 x 66, and its own pixels start one in
    // from x and y.
    if (!Place(pic.width + 2, pic.height + 2, x, y)) {
      eng::Log::Warning("UI atlas full: picture '" + name + "' drawn as a plain rect");
      return;
    }
    ClearRowsTo(y + pic.height + 2);
    // One pixel of edge repeated around it keeps filtering from bleeding in neighbours.
    for (int py = -1; py <= pic.height; ++py)
      for (int px = -1; px <= pic.width; ++px) {
        const int sx = px < 0 ? 0 : (px >= pic.width ? pic.width - 1 : px);
        const int sy = py < 0 ? 0 : (py >= pic.height ? pic.height - 1 : py);
        std::memcpy(&pixels_[((y + 1 + py) * kSize + x + 1 + px) * 4], &pic.rgba[(sy * pic.width + sx) * 4], 4);
      }
    const float inv = 1.0f / kSize;
    rect = {(x + 1) * inv, (y + 1) * inv, (x + 1 + pic.width) * inv, (y + 1 + pic.height) * inv};
    packed_.push_back({x + 1, y + 1, pic.width, pic.height, rect});
    Changed(y, y + pic.height + 2);
  }
  const eng::Name id(name);
  // Growing the vector moves its entries, so a pointer from Picture must not be kept across later
  // painting.
  if (pictureByName_.size() <= id.id()) pictureByName_.resize(id.id() + 1);
  AtlasPicture& out = pictureByName_[id.id()];
  // Names that share pixels still get their own entry, because slice and overlay can differ.
  out.rect = rect;
  out.width = pic.width, out.height = pic.height, out.slice = pic.slice;
  out.overlay = pic.overlay, out.overlayColor = pic.overlayColor, out.overlaySize = pic.overlaySize;
}

// One item per call, glyphs first, stepping over those a lookup has already painted.
bool UiAtlas::BakeMore() {
  for (; nextGlyph_ < bakes_.size(); ++nextGlyph_)
    if (!bakes_[nextGlyph_].painted) {
      PaintGlyph(bakes_[nextGlyph_++]);
      return true;
    }
  if (nextPicture_ < names_.size()) {
    PaintPicture(nextPicture_++);
    return true;
  }
  ClearRowsTo(kSize);  // the rest of the atlas, once: every way of building ends with the same pixels
  return false;
}

const Glyph& UiAtlas::GlyphFor(uint32_t cp) const {
  if (cp >= glyphs_.size() || !glyphs_[cp].present) {
    static const Glyph kNone;
    if (glyphs_.size() <= '?') return kNone;
    cp = '?';
  }
  if (const int16_t bake = bakeOf_[cp]; bake >= 0 && !bakes_[static_cast<size_t>(bake)].painted)
    Painter().PaintGlyph(Painter().bakes_[static_cast<size_t>(bake)]);
  return glyphs_[cp];
}

float UiAtlas::Kerning(uint32_t a, uint32_t b) const {
  // Callers pass 0 as the code point before the first one, which lands here and gets no kerning.
  if (a < kFirstKerned || a > kLastKerned || b < kFirstKerned || b > kLastKerned || !info_) return 0;
  // Looked up on first use: the whole table costs a first frame more than its text needs.
  float& k = Painter().kerning_[(a - kFirstKerned) * kKernSpan + (b - kFirstKerned)];
  if (k == kKernUnknown)
    k = stbtt_GetCodepointKernAdvance(&info_->info, static_cast<int>(a), static_cast<int>(b)) * scale_;
  return k;
}

// A picture that could not be built or placed keeps width 0 and also gives nullptr.
const AtlasPicture* UiAtlas::Picture(eng::Name name) const {
  if (name.empty()) return nullptr;
  if (name.id() < orderOf_.size() && orderOf_[name.id()] >= 0)
    Painter().PaintPicturesThrough(static_cast<size_t>(orderOf_[name.id()]));
  if (name.id() >= pictureByName_.size()) return nullptr;
  const AtlasPicture& p = pictureByName_[name.id()];
  return p.width > 0 ? &p : nullptr;
}

}  // namespace platform::render
