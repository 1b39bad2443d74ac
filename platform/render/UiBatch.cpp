/*
 * Turns the world's drawn UI objects into one flat list of triangle vertices, with y up and
 * colours packed to bytes. Build empties the list and walks the objects, adding each one's image
 * before its text; a focus ring is appended to the same list, so it has to be added after Build.
 * Images become plain quads, nine-slice grids or radial fans, while text is first broken into
 * lines_, a scratch list that each Wrap call refills, and then emitted as one quad per visible
 * glyph. Texture coordinates come from the shared atlas.
 */
#include "platform/render/UiBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform::render {
namespace {

constexpr float kPressedShade = 0.78f;  // a held button darkens to this share of its colour
constexpr float kMinShrink = 0.5f;      // text never shrinks below half its size to fit

// Next code point of UTF-8 text; malformed bytes read as '?'.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
  // The caller guarantees i < s.size(). At least this byte is consumed, so loops over a text end
  // even when it is malformed.
  const auto c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  // Counts the continuation bytes the lead byte announces; -1 marks a stray continuation byte
  // (0x80 to 0xBF).
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
  if (extra < 0) return '?';
  // The mask keeps the lead byte's payload bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
  uint32_t cp = c & (0x3F >> extra);
  for (; extra > 0; --extra) {
    // The offending byte is left unread, so a valid character after a cut-off sequence still
    // decodes on the next call.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return '?';
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

// Clamping comes before the cast because a value above 1 would otherwise wrap to a dark byte.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

eng::Color FromRgb(uint32_t rgb, float alpha) { return eng::Color::Rgb(rgb, alpha); }

// Pressed buttons darken; disabled ones turn grey, keeping a hint of their colour.
eng::Color ButtonTint(eng::Color c, eng::ButtonState state) {
  switch (state) {
    case eng::ButtonState::Pressed: return {c.r * kPressedShade, c.g * kPressedShade, c.b * kPressedShade, c.a};
    case eng::ButtonState::Disabled: {
      // The weights add up to 1, so greys keep their brightness. Pure red has grey 0.3 and becomes
      // (0.475, 0.225, 0.225).
      const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
      const float k = 0.25f;
      return {grey + (c.r - grey) * k, grey + (c.g - grey) * k, grey + (c.b - grey) * k, c.a * 0.85f};
    }
    case eng::ButtonState::Normal: break;
  }
  return c;
}

}  // namespace

// UiAtlas cannot be copied, so the batch refers to the caller's atlas, which must outlive it. The
// reservation holds 4096 quads of six vertices before the list has to grow.
UiBatch::UiBatch(const UiAtlas& atlas) : atlas_(atlas) {
  vertices_.reserve(24 * 1024);
  lines_.reserve(64);
}

// Adds two triangles, counter-clockwise with y up. Empty and inverted rects add nothing, which
// lets NineSlice pass cells that have collapsed to zero size.
void UiBatch::Quad(float x0, float y0, float x1, float y1, AtlasRect uv, eng::Color c, float edge, float smooth) {
  if (x1 <= x0 || y1 <= y0) return;
  const uint8_t r = Byte(c.r), g = Byte(c.g), b = Byte(c.b), a = Byte(c.a);
  // The atlas stores rows top-down: the top of a quad takes v0.
  const UiVertex bl{x0, y0, uv.u0, uv.v1, r, g, b, a, edge, smooth};
  const UiVertex br{x1, y0, uv.u1, uv.v1, r, g, b, a, edge, smooth};
  const UiVertex tr{x1, y1, uv.u1, uv.v0, r, g, b, a, edge, smooth};
  const UiVertex tl{x0, y1, uv.u0, uv.v0, r, g, b, a, edge, smooth};
  vertices_.insert(vertices_.end(), {bl, br, tr, bl, tr, tl});
}

void UiBatch::NineSlice(const eng::ScreenRect& r, const AtlasPicture& pic, float border, eng::Color c) {
  // Half the shorter side is the limit, so opposite corners meet but never cross: a 20 px wide
  // rect with a border of 16 gets 10 px corners and no middle column.
  border = std::min({border, r.w / 2, r.h / 2});
  // The texture border comes from the picture's own slice, not from the clamped screen border, so
  // small rects squeeze the whole corner instead of cropping it.
  const float su = (pic.rect.u1 - pic.rect.u0) * pic.slice / pic.width;
  const float sv = (pic.rect.v1 - pic.rect.v0) * pic.slice / pic.height;
  const float xs[4] = {r.x, r.x + border, r.x + r.w - border, r.x + r.w};
  const float ys[4] = {r.y, r.y + border, r.y + r.h - border, r.y + r.h};
  const float us[4] = {pic.rect.u0, pic.rect.u0 + su, pic.rect.u1 - su, pic.rect.u1};
  const float vs[4] = {pic.rect.v1, pic.rect.v1 - sv, pic.rect.v0 + sv, pic.rect.v0};  // bottom to top
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) Quad(xs[i], ys[j], xs[i + 1], ys[j + 1], {us[i], vs[j + 1], us[i + 1], vs[j]}, c);
}

// Builds a triangle fan around the centre. Angles are measured in a unit square rather than in
// pixels, so 45 degrees points at a corner whatever the rect's proportions.
void UiBatch::Radial(const eng::ScreenRect& r, AtlasRect uv, float amount, eng::FillOrigin origin, bool clockwise,
                     eng::Color c) {
  constexpr float kPi = 3.14159265f;
  float start = kPi / 2;  // top
  if (origin == eng::FillOrigin::Right) start = 0;
  else if (origin == eng::FillOrigin::Bottom) start = -kPi / 2;
  else if (origin == eng::FillOrigin::Left) start = kPi;
  const float sweep = amount * 2 * kPi * (clockwise ? -1.0f : 1.0f);
  // One triangle per 7.5 degrees at most: a quarter fill takes 12 steps, and a full turn takes 48,
  // which land on the corners exactly.
  const int steps = std::max(1, static_cast<int>(std::ceil(amount * 48)));
  const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
  // A point on the rect's edge in the direction `a`, with its uv.
  auto edgePoint = [&](float a, float& x, float& y, float& u, float& v) {
    const float dx = std::cos(a), dy = std::sin(a);
    const float tx = std::fabs(dx) > 1e-6f ? 0.5f / std::fabs(dx) : 1e9f;
    const float ty = std::fabs(dy) > 1e-6f ? 0.5f / std::fabs(dy) : 1e9f;
    // The nearer side is the one the ray leaves through; 1e9 rules out a side it runs parallel to.
    // At angle 0, t is 0.5 and the point is (1, 0.5), the middle of the right edge.
    const float t = std::min(tx, ty);
    const float fx = 0.5f + dx * t, fy = 0.5f + dy * t;  // 0..1 across the rect, y up
    x = r.x + fx * r.w, y = r.y + fy * r.h;
    u = uv.u0 + fx * (uv.u1 - uv.u0), v = uv.v1 + fy * (uv.v0 - uv.v1);
  };
  const uint8_t R = Byte(c.r), G = Byte(c.g), B = Byte(c.b), A = Byte(c.a);
  const UiVertex centre{cx, cy, (uv.u0 + uv.u1) / 2, (uv.v0 + uv.v1) / 2, R, G, B, A, 0, 0};
  float px, py, pu, pv;
  edgePoint(start, px, py, pu, pv);
  for (int i = 1; i <= steps; ++i) {
    float x, y, u, v;
    edgePoint(start + sweep * static_cast<float>(i) / steps, x, y, u, v);
    vertices_.insert(vertices_.end(), {centre, UiVertex{px, py, pu, pv, R, G, B, A, 0, 0}, UiVertex{x, y, u, v, R, G, B, A, 0, 0}});
    // The next triangle starts at this exact point, so neighbours share an edge without a gap.
    px = x, py = y, pu = u, pv = v;
  }
}

// Fits the picture into the rect, then applies the fill, then adds the overlay text. A missing
// picture falls back to the white texel, giving a plain tinted rect.
void UiBatch::AddImage(const eng::Image& image, const eng::ScreenRect& rectIn, float uiScale, eng::Color tint) {
  const float fill = image.fillAmount();
  if (fill <= 0 || tint.a <= 0) return;
  const AtlasPicture* pic = atlas_.Picture(image.picture);
  if (!pic && !image.picture.empty()) {
    const uint32_t id = image.picture.id();
    // warned_ is indexed by name id and grows on demand, so a missing picture is logged once per
    // batch object, not on every frame.
    if (warned_.size() <= id) warned_.resize(id + 1, false);
    if (!warned_[id]) {
      warned_[id] = true;
      eng::Log::Warning("UI picture '" + image.picture.str() + "' is not drawn by this build: shown as a plain rect");
    }
  }
  eng::ScreenRect r = rectIn;
  // Shrinks the longer side and centres the result: a square picture in a 200 x 100 rect becomes
  // 100 x 100, moved 50 px right. Sliced pictures are left out because they stretch by their
  // middle cells.
  if (pic && image.preserveAspect && pic->slice == 0 && r.w > 0 && r.h > 0) {
    const float aspect = static_cast<float>(pic->width) / static_cast<float>(pic->height);
    if (r.w / r.h > aspect) {
      const float w = r.h * aspect;
      r.x += (r.w - w) / 2, r.w = w;
    } else {
      const float h = r.w / aspect;
      r.y += (r.h - h) / 2, r.h = h;
    }
  }
  const AtlasRect full = pic ? pic->rect : atlas_.whiteTexel();
  const bool sliced = pic && pic->slice > 0;
  // Radial fills are tested before slicing, so a sliced picture is stretched as a whole here.
  if (fill < 1 && image.fillMethod == eng::FillMethod::Radial360) {
    Radial(r, full, fill, image.fillOrigin, image.fillClockwise, tint);
  } else if (fill < 1) {
    // Bars: a sliced picture keeps its rounded ends and shrinks; others are cut.
    eng::ScreenRect part = r;
    AtlasRect uv = full;
    if (image.fillMethod == eng::FillMethod::Horizontal) {
      // At fill 0.25 a 200 px bar is 50 px wide. Filled from the right it starts 150 px in and
      // shows the last quarter of the picture, so the image is uncovered, not squeezed.
      part.w = r.w * fill;
      if (image.fillOrigin == eng::FillOrigin::Right) part.x = r.x + r.w - part.w;
      if (!sliced) {
        if (image.fillOrigin == eng::FillOrigin::Right) uv.u0 = full.u1 - (full.u1 - full.u0) * fill;
        else uv.u1 = full.u0 + (full.u1 - full.u0) * fill;
      }
    } else {
      part.h = r.h * fill;
      if (image.fillOrigin == eng::FillOrigin::Top) part.y = r.y + r.h - part.h;
      if (!sliced) {
        // v0 is the picture's top row, so a fill from the top keeps v0 and moves v1, and one from
        // the bottom does the reverse.
        if (image.fillOrigin == eng::FillOrigin::Top) uv.v1 = full.v0 + (full.v1 - full.v0) * fill;
        else uv.v0 = full.v1 - (full.v1 - full.v0) * fill;
      }
    }
    if (sliced) NineSlice(part, *pic, static_cast<float>(pic->slice) * uiScale, tint);
    else Quad(part.x, part.y, part.x + part.w, part.y + part.h, uv, tint);
  } else if (sliced) {
    NineSlice(r, *pic, static_cast<float>(pic->slice) * uiScale, tint);
  } else {
    Quad(r.x, r.y, r.x + r.w, r.y + r.h, full, tint);
  }
  // Uses the whole fitted rect, not the filled part, so the overlay keeps its place and size as
  // the fill changes. It takes the tint's alpha to fade with the picture.
  if (pic && !pic->overlay.empty())
    AddText(pic->overlay, r, r.h * pic->overlaySize, eng::Alignment{}, FromRgb(pic->overlayColor, tint.a), true);
}

// sizePx is the height of a line, so baked metrics scale by sizePx / lineHeight. An atlas with no
// line height yields 0 instead of a division by zero.
float UiBatch::Measure(std::string_view text, float sizePx) const {
  const float s = atlas_.lineHeight() > 0 ? sizePx / atlas_.lineHeight() : 0;
  float w = 0;
  uint32_t prev = 0;
  for (size_t i = 0; i < text.size();) {
    const uint32_t cp = NextCodePoint(text, i);
    w += (atlas_.GlyphFor(cp).advance + atlas_.Kerning(prev, cp)) * s;
    prev = cp;
  }
  return w;
}

// Greedy word wrap into lines_, which holds byte ranges of `text` and their widths. Returns false
// when a single word is wider than maxWidth; that word still gets a line, so the caller can draw
// it anyway.
bool UiBatch::Wrap(std::string_view text, float sizePx, float maxWidth) {
  lines_.clear();
  const float space = Measure(" ", sizePx);
  bool fits = true;
  size_t para = 0;
  // The comparison includes the end, so empty text gives one empty line and "a\n" gives two lines.
  while (para <= text.size()) {
    size_t paraEnd = text.find('\n', para);
    if (paraEnd == std::string_view::npos) paraEnd = text.size();
    Line line{para, para, 0};
    size_t i = para;
    bool empty = true;
    while (i < paraEnd) {
      while (i < paraEnd && text[i] == ' ') ++i;
      if (i >= paraEnd) break;
      size_t j = i;
      while (j < paraEnd && text[j] != ' ') ++j;
      const float w = Measure(text.substr(i, j - i), sizePx);
      if (w > maxWidth + 0.5f) fits = false;
      // With maxWidth 100 and a space of 5, words of 60 and 45 need 110 and so break. The half
      // pixel of slack absorbs rounding.
      if (!empty && line.width + space + w > maxWidth + 0.5f) {
        lines_.push_back(line);
        line = Line{i, j, w};
      } else {
        if (empty) line.begin = i;
        line.end = j;
        line.width += (empty ? 0 : space) + w;
      }
      empty = false;
      i = j;
    }
    lines_.push_back(line);
    para = paraEnd + 1;
  }
  return fits;
}

// Returns the size finally used, or 0 when nothing is drawn; lastBounds_ is then an empty rect at
// the centre of `r`.
float UiBatch::AddText(std::string_view text, const eng::ScreenRect& r, float sizePx, eng::Alignment align,
                       eng::Color color, bool bold, float outlinePx, eng::Color outline, float ownPx) {
  lastBounds_ = {r.x + r.w / 2, r.y + r.h / 2, 0, 0};
  if (!atlas_.ok() || text.empty() || sizePx <= 0 || color.a <= 0) return 0;
  const float own = ownPx > 0 && ownPx < sizePx ? ownPx : sizePx;
  // Shrinks by 8% and wraps again, since smaller words may need fewer lines. From 26 with an own
  // size of 20 it tries 23.9, 22.0, 20.2 and then exactly 20. If the floor of half the own size is
  // reached, the last wrap is kept and the text overflows.
  for (;;) {
    const bool wordsFit = Wrap(text, sizePx, r.w);
    const float height = static_cast<float>(lines_.size()) * sizePx;
    if (wordsFit && height <= r.h + 0.5f) break;
    float next = sizePx * 0.92f;
    if (sizePx > own && next < own) next = own;  // try the text's own size before anything smaller
    if (next < own * kMinShrink) break;
    sizePx = next;
  }
  const float s = sizePx / atlas_.lineHeight();
  const float blockH = static_cast<float>(lines_.size()) * sizePx;
  // The block's upper edge, with y up: a factor of 0 rests the block on the rect's bottom, 1 puts
  // it against the top.
  const float top = r.y + (r.h - blockH) * align.VFactor() + blockH;
  // Softening: about one screen pixel of the distance field, whatever the size.
  const float smooth = std::clamp(0.7f * (255 - UiAtlas::kSdfEdge) / 255.0f / UiAtlas::kSdfPadding / s * 0.5f, 0.01f, 0.25f);
  const float edge = bold ? UiBatch::kBoldEdge : UiBatch::kRegularEdge;
  // The field reaches kSdfPadding atlas px beyond the glyph: an outline cuts it further out.
  float outlineEdge = 0;
  const bool outlined = outlinePx > 0 && outline.a > 0;
  if (outlined) {
    // Capped at 5 atlas px, one short of the padding, to stay within the field. A 2 px outline at
    // s = 0.5 reaches 4 atlas px and lowers the cut by about 0.196.
    const float atlasPx = std::min(outlinePx / s, UiAtlas::kSdfPadding - 1.0f);
    outlineEdge = std::max(0.05f, edge - atlasPx * (255 - UiAtlas::kSdfEdge) / UiAtlas::kSdfPadding / 255.0f);
  }
  float minX = 1e9f, maxX = -1e9f;
  // Pass 0 adds the outlines of all lines and pass 1 the fills, so no outline follows a
  // neighbouring glyph's fill in the list. Text without an outline starts at pass 1.
  for (int pass = outlined ? 0 : 1; pass < 2; ++pass) {
    const eng::Color c = pass == 0 ? eng::Color{outline.r, outline.g, outline.b, outline.a * color.a} : color;
    const float cut = pass == 0 ? outlineEdge : edge;
    for (size_t li = 0; li < lines_.size(); ++li) {
      const Line& line = lines_[li];
      float pen = r.x + (r.w - line.width) * align.HFactor();
      minX = std::min(minX, pen), maxX = std::max(maxX, pen + line.width);
      const float baseline = top - static_cast<float>(li) * sizePx - atlas_.ascent() * s;
      uint32_t prev = 0;
      const std::string_view run = text.substr(line.begin, line.end - line.begin);
      for (size_t i = 0; i < run.size();) {
        const uint32_t cp = NextCodePoint(run, i);
        const Glyph& g = atlas_.GlyphFor(cp);
        pen += atlas_.Kerning(prev, cp) * s;
        // Glyphs without an image, such as a space, only move the pen.
        if (g.width > 0) {
          const float x0 = pen + g.offsetX * s, y1 = baseline - g.offsetY * s;
          Quad(x0, y1 - g.height * s, x0 + g.width * s, y1, g.rect, c, cut, smooth);
        }
        pen += g.advance * s;
        prev = cp;
      }
    }
  }
  const float pad = outlined ? outlinePx : 0;
  lastBounds_ = {minX - pad, top - blockH - pad, maxX - minX + 2 * pad, blockH + 2 * pad};
  return sizePx;
}

void UiBatch::AddFocusRing(const eng::ScreenRect& rect, float thickness) {
  constexpr eng::Color kBright = eng::Color::Rgb(0xFFD43B);  // the game's yellow
  constexpr eng::Color kDark = eng::Color::Rgb(0x0B1324);
  const AtlasRect white = atlas_.whiteTexel();
  // `out` is how far the frame's outer edge lies outside the rect, and `width` grows inwards from
  // there. The top and bottom strips own the corners, so the sides are shortened to avoid overlap.
  auto band = [&](float out, float width, eng::Color c) {
    const float x0 = rect.x - out, y0 = rect.y - out, x1 = rect.x + rect.w + out, y1 = rect.y + rect.h + out;
    Quad(x0, y0, x1, y0 + width, white, c);  // bottom
    Quad(x0, y1 - width, x1, y1, white, c);  // top
    Quad(x0, y0 + width, x0 + width, y1 - width, white, c);  // left
    Quad(x1 - width, y0 + width, x1, y1 - width, white, c);  // right
  };
  const float edge = std::max(1.0f, thickness / 3);
  const float gap = thickness / 2;
  // For thickness 6 the dark band spans 11 to 1 px outside the rect and the bright one 9 to 3,
  // leaving 2 px of dark on both sides. Dark must be added first, or it would cover the bright
  // band.
  band(gap + thickness + edge, thickness + 2 * edge, kDark);
  band(gap + thickness, thickness, kBright);
}

void UiBatch::Build(eng::World& world) {
  vertices_.clear();
  const eng::UiSystem& ui = world.ui();
  world.ui().ForEachDrawn([&](eng::SceneObject& o, const eng::UiPlacement& p) {
    const eng::ScreenRect rect = p.Rect();
    // A mirrored object has a negative scale; sizes derived from it must stay positive.
    const float scale = std::fabs(p.scale.y);
    const eng::Button* button = o.Get<eng::Button>();
    if (const eng::Image* image = o.Get<eng::Image>(); image && image->IsActiveAndEnabled()) {
      eng::Color c = image->color;
      if (button && button->IsActiveAndEnabled()) c = ButtonTint(c, button->state());
      AddImage(*image, rect, scale, c);
    }
    if (const eng::Text* text = o.Get<eng::Text>(); text && text->IsActiveAndEnabled()) {
      eng::Color c = text->color;
      const eng::SceneObject* parent = o.parentObject();
      // A label usually sits on a child of the button, so the direct parent is checked as well;
      // more distant ancestors are not.
      const eng::Button* owner = button ? button : (parent ? parent->Get<eng::Button>() : nullptr);
      if (owner && owner->state() == eng::ButtonState::Disabled) c.a *= 0.7f;
      const float own = text->fontSize * scale;
      const float grown = ui.GrownTextSize(text->fontSize) * scale;
      // The outline grows with the text: font size 20 at scale 2, enlarged to 26, gives own 40 and
      // grown 52, so an outline of 1 becomes 2.6 px. Passing `own` lets AddText give up the
      // enlargement first when space is short.
      AddText(text->text(), rect, grown, text->alignment, c, text->bold, text->outlineWidth * scale * (grown / own),
              text->outlineColor, own);
    }
  });
}

}  // namespace platform::render
