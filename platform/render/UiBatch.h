#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "platform/render/UiAtlas.h"

namespace eng {
class Image;
class Text;
class World;
}  // namespace eng

namespace platform::render {

// A corner of a UI triangle: screen px (origin bottom-left of the game's viewport), atlas uv, tint
// and how to read the texel: `smooth` 0 takes the picture's colour; above 0 the alpha is a distance
// field cut at `edge` with that much softening (text).
struct UiVertex {
  float x, y;
  float u, v;
  uint8_t r, g, b, a;
  float edge;
  float smooth;
};

// Turns a world's visible UI into triangles over the atlas, in draw order, ready for one draw call.
// Keeps its buffers between frames, so a steady UI allocates nothing.
class UiBatch {
 public:
  // Distance-field cuts (0..1 of the alpha) text is drawn at. The font is bold: regular text is cut
  // thinner than the outline, bold a little fatter, but not so fat that the dot of an i or j
  // runs into its stem.
  static constexpr float kRegularEdge = 0.74f;
  static constexpr float kBoldEdge = 0.69f;

  explicit UiBatch(const UiAtlas& atlas);

  void Build(eng::World& world);
  const std::vector<UiVertex>& vertices() const { return vertices_; }

  // ---- pieces, public for tests
  void AddImage(const eng::Image& image, const eng::ScreenRect& rect, float uiScale, eng::Color tint);
  // Lays out `text` in `rect`: wraps at spaces to the rect's width and shrinks (down to half of
  // `ownPx`) when it does not fit; returns the size in px it was drawn at. `ownPx` is the size
  // before the player's text scale (0: `sizePx`): a scaled text that does not fit shrinks back to
  // it before going smaller, so a larger setting never draws a text smaller than the normal one.
  // An outline of `outlinePx` (at most about a tenth of the size) is drawn around every glyph,
  // under the fill.
  float AddText(std::string_view text, const eng::ScreenRect& rect, float sizePx, eng::Alignment align,
                eng::Color color, bool bold, float outlinePx = 0, eng::Color outline = {0, 0, 0, 0},
                float ownPx = 0);
  // The keyboard's focus ring around `rect`: a bright band `thickness` px wide with a dark edge on
  // both sides, a little outside the control, so it reads on any background.
  void AddFocusRing(const eng::ScreenRect& rect, float thickness);
  // Where the last AddText put its lines (px, the union of the lines' boxes).
  const eng::ScreenRect& lastTextBounds() const { return lastBounds_; }
  // Width in px of a run of text at `sizePx`.
  float Measure(std::string_view text, float sizePx) const;
  void Clear() { vertices_.clear(); }

 private:
  struct Line {
    size_t begin, end;  // byte range in the text
    float width;        // px
  };
  void Quad(float x0, float y0, float x1, float y1, AtlasRect uv, eng::Color c, float edge = 0, float smooth = 0);
  void NineSlice(const eng::ScreenRect& r, const AtlasPicture& pic, float border, eng::Color c);
  void Radial(const eng::ScreenRect& r, AtlasRect uv, float amount, eng::FillOrigin origin, bool clockwise, eng::Color c);
  bool Wrap(std::string_view text, float sizePx, float maxWidth);

  const UiAtlas& atlas_;
  std::vector<UiVertex> vertices_;
  std::vector<Line> lines_;
  eng::ScreenRect lastBounds_;
  std::vector<bool> warned_;  // picture names (by Name id) already reported missing
};

}  // namespace platform::render
