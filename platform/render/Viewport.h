#pragma once

namespace platform::render {

// Where the game is drawn inside a drawable (window or canvas), in drawable pixels with the origin at
// the bottom-left. A portrait game: a drawable wider than the reference aspect is letterboxed to it
// (bars left and right); a taller one is used whole.
struct Viewport {
  int x = 0, y = 0;
  int width = 0, height = 0;

  bool Contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

inline constexpr float kReferenceAspect = 720.0f / 1280.0f;  // width / height of the UI reference

inline Viewport FitViewport(int drawableWidth, int drawableHeight) {
  Viewport v{0, 0, drawableWidth > 0 ? drawableWidth : 1, drawableHeight > 0 ? drawableHeight : 1};
  const float maxWidth = static_cast<float>(v.height) * kReferenceAspect;
  if (static_cast<float>(v.width) > maxWidth + 0.5f) {
    const int w = static_cast<int>(maxWidth + 0.5f);
    v.x = (v.width - w) / 2;
    v.width = w < 1 ? 1 : w;
  }
  return v;
}

}  // namespace platform::render
