/*
 * Turns the screen size into the scale and root rect of a UI tree, and lists the canvas with the
 * world's UI only while it is enabled. Nothing is cached, so a resized screen counts from the next
 * call.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace eng {

Canvas::Canvas() {
  static uint64_t made = 0;
  creationOrder_ = ++made;
}

float Canvas::ScaleFactor() const {
  const Input& in = world().input();
  // A zero size would break the division or the logarithm, so the scale falls back to 1.
  if (in.screenWidth() <= 0 || in.screenHeight() <= 0 || referenceWidth <= 0 || referenceHeight <= 0) return 1;
  const float logW = std::log2(static_cast<float>(in.screenWidth()) / referenceWidth);
  const float logH = std::log2(static_cast<float>(in.screenHeight()) / referenceHeight);
  const float match = Clamp01(matchWidthOrHeight);
  // A 1440x1280 screen against 720x1280 has ratios 2 and 1, so logs 1 and 0; at match 0.5 the
  // scale is 2^0.5, about 1.41.
  return std::exp2(logW + (logH - logW) * match);
}

Vec2 Canvas::ReferenceSize() const {
  const Input& in = world().input();
  const float k = ScaleFactor();
  return {static_cast<float>(in.screenWidth()) / k, static_cast<float>(in.screenHeight()) / k};
}

UiPlacement Canvas::RootPlacement() const {
  const float k = ScaleFactor();
  const Input& in = world().input();
  UiPlacement p;
  // Size times scale gives back the screen in pixels.
  p.size = {static_cast<float>(in.screenWidth()) / k, static_cast<float>(in.screenHeight()) / k};
  p.scale = {k, k};
  p.canvas = this;
  return p;
}

void Canvas::Init() {
  // A tag set beforehand is kept.
  if (object().tag().empty()) object().SetTag("Canvas");
}

void Canvas::Enabled() { world().ui().AddCanvas(id()); }
void Canvas::Disabled() { world().ui().RemoveCanvas(id()); }

}  // namespace eng
