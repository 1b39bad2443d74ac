#include "platform/render/UiAtlas.h"

#include <cstring>

#include "engine/core/Log.h"
#include "game/content/PictureLibrary.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace platform::render {
namespace {

constexpr uint32_t kFirstKerned = 32, kLastKerned = 126;
constexpr uint32_t kKernSpan = kLastKerned - kFirstKerned + 1;
// Printable ASCII plus the few others the game's texts use.
constexpr uint32_t kExtra[] = {0xB0, 0xD7, 0x2022, 0x2026, 0x2013, 0x2014, 0xE9, 0x2019};
constexpr uint32_t kGlyphLimit = 0x2100;

}  // namespace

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

bool UiAtlas::Build(const std::vector<uint8_t>& font) {
  pixels_.assign(static_cast<size_t>(kSize) * kSize * 4, 0);
  glyphs_.assign(kGlyphLimit, Glyph{});
  kerning_.assign(kKernSpan * kKernSpan, 0);
  pictureByName_.clear();
  shelfX_ = shelfY_ = shelfH_ = 0;
  const float inv = 1.0f / kSize;
  auto rectOf = [&](int x, int y, int w, int h) { return AtlasRect{x * inv, y * inv, (x + w) * inv, (y + h) * inv}; };

  // The white texel block (3 x 3, sampled at its centre so filtering never reaches a neighbour).
  int wx = 0, wy = 0;
  Place(3, 3, wx, wy);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) std::memset(&pixels_[((wy + y) * kSize + wx + x) * 4], 255, 4);
  white_ = {(wx + 1.5f) * inv, (wy + 1.5f) * inv, (wx + 1.5f) * inv, (wy + 1.5f) * inv};

  // Pictures: identical pixel sets (the letter tiles) share one place.
  struct Packed {
    const content::PictureData* data;
    AtlasRect rect;
  };
  std::vector<content::PictureData> sources;
  const std::vector<std::string> names = content::PictureNames();
  sources.resize(names.size());
  std::vector<Packed> packed;
  for (size_t i = 0; i < names.size(); ++i) {
    content::PictureData& pic = sources[i];
    if (!content::BuildPicture(names[i], pic)) continue;
    AtlasRect rect{};
    bool found = false;
    for (const Packed& p : packed)
      if (p.data->width == pic.width && p.data->height == pic.height && p.data->rgba == pic.rgba) {
        rect = p.rect, found = true;
        break;
      }
    if (!found) {
      int x = 0, y = 0;
      if (!Place(pic.width + 2, pic.height + 2, x, y)) {
        eng::Log::Warning("UI atlas full: picture '" + names[i] + "' drawn as a plain rect");
        continue;
      }
      // One pixel of edge repeated around it keeps filtering from bleeding in neighbours.
      for (int py = -1; py <= pic.height; ++py)
        for (int px = -1; px <= pic.width; ++px) {
          const int sx = px < 0 ? 0 : (px >= pic.width ? pic.width - 1 : px);
          const int sy = py < 0 ? 0 : (py >= pic.height ? pic.height - 1 : py);
          std::memcpy(&pixels_[((y + 1 + py) * kSize + x + 1 + px) * 4], &pic.rgba[(sy * pic.width + sx) * 4], 4);
        }
      rect = rectOf(x + 1, y + 1, pic.width, pic.height);
      packed.push_back({&pic, rect});
    }
    const eng::Name name(names[i]);
    if (pictureByName_.size() <= name.id()) pictureByName_.resize(name.id() + 1);
    AtlasPicture& out = pictureByName_[name.id()];
    out.rect = rect;
    out.width = pic.width, out.height = pic.height, out.slice = pic.slice;
    out.overlay = pic.overlay, out.overlayColor = pic.overlayColor, out.overlaySize = pic.overlaySize;
  }

  // Glyphs as distance fields.
  fontOk_ = false;
  stbtt_fontinfo info;
  if (font.empty() || !stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0))) {
    eng::Log::Error("UI font could not be read: texts will not show");
    return false;
  }
  const float scale = stbtt_ScaleForPixelHeight(&info, kBakedPixelHeight);
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
  ascent_ = asc * scale;
  lineHeight_ = (asc - desc + gap) * scale;
  const float pixelDistScale = (255 - kSdfEdge) / kSdfPadding;
  auto bake = [&](uint32_t cp) {
    const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
    if (index == 0 && cp != ' ') return;
    Glyph& g = glyphs_[cp];
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&info, index, &adv, &lsb);
    g.advance = adv * scale;
    g.present = true;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* sdf = stbtt_GetGlyphSDF(&info, scale, index, kSdfPadding, static_cast<unsigned char>(kSdfEdge),
                                           pixelDistScale, &w, &h, &xoff, &yoff);
    if (!sdf) return;  // blank glyphs (space) only advance
    int x = 0, y = 0;
    if (Place(w, h, x, y)) {
      for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
          uint8_t* d = &pixels_[((y + py) * kSize + x + px) * 4];
          d[0] = d[1] = d[2] = 255;
          d[3] = sdf[py * w + px];
        }
      g.rect = rectOf(x, y, w, h);
      g.width = static_cast<float>(w), g.height = static_cast<float>(h);
      g.offsetX = static_cast<float>(xoff), g.offsetY = static_cast<float>(yoff);
    }
    stbtt_FreeSDF(sdf, nullptr);
  };
  for (uint32_t cp = kFirstKerned; cp <= kLastKerned; ++cp) bake(cp);
  for (uint32_t cp : kExtra) bake(cp);
  for (uint32_t a = kFirstKerned; a <= kLastKerned; ++a)
    for (uint32_t b = kFirstKerned; b <= kLastKerned; ++b)
      kerning_[(a - kFirstKerned) * kKernSpan + (b - kFirstKerned)] =
          stbtt_GetCodepointKernAdvance(&info, static_cast<int>(a), static_cast<int>(b)) * scale;
  fontOk_ = true;
  return true;
}

const Glyph& UiAtlas::GlyphFor(uint32_t cp) const {
  if (cp < glyphs_.size() && glyphs_[cp].present) return glyphs_[cp];
  static const Glyph kNone;
  return glyphs_.size() > '?' ? glyphs_['?'] : kNone;
}

float UiAtlas::Kerning(uint32_t a, uint32_t b) const {
  if (a < kFirstKerned || a > kLastKerned || b < kFirstKerned || b > kLastKerned || kerning_.empty()) return 0;
  return kerning_[(a - kFirstKerned) * kKernSpan + (b - kFirstKerned)];
}

const AtlasPicture* UiAtlas::Picture(eng::Name name) const {
  if (name.empty() || name.id() >= pictureByName_.size()) return nullptr;
  const AtlasPicture& p = pictureByName_[name.id()];
  return p.width > 0 ? &p : nullptr;
}

}  // namespace platform::render
