/*
 * Computes where UI objects land by recursing from an object up to its nearest canvas, or to a
 * screen-sized placement above the root, then applying PlaceIn once per level on the way back
 * down. Placements are not cached here, so each query reads the current fields and costs a step
 * per ancestor. The setters only write fields and return the transform for chaining.
 */
#include "engine/ui/RectTransform.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace eng {

ScreenRect UiPlacement::Rect() const {
  ScreenRect r{origin.x, origin.y, size.x * scale.x, size.y * scale.y};
  // A negative scale gives a negative extent: x 100 with width -40 becomes x 60 with width 40, the
  // form ScreenRect::Contains needs.
  if (r.w < 0) {
    r.x += r.w;
    r.w = -r.w;
  }
  if (r.h < 0) {
    r.y += r.h;
    r.h = -r.h;
  }
  return r;
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 p) {
  pivot = p;
  return *this;
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 p) {
  anchoredPosition = p;
  return *this;
}

RectTransform& RectTransform::SetSize(Vec2 size) {
  sizeDelta = size;
  return *this;
}

RectTransform& RectTransform::Stretch(float left, float bottom, float right, float top) {
  // The offset is worked out from the pivot as it is now, so set the pivot first. With left 10,
  // right 30 and pivot 0.5, the width shrinks by 40 and the offset is 10 - 20 = -10.
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {-(left + right), -(bottom + top)};
  // The rect's left edge is at anchoredPosition + (left + right) * pivot; solve for it to be `left`.
  anchoredPosition = {left - (left + right) * pivot.x, bottom - (bottom + top) * pivot.y};
  return *this;
}

RectTransform& RectTransform::SetRect(float x, float y, float w, float h, Vec2 anchor) {
  anchorMin = anchorMax = anchor;
  anchoredPosition = {x, y};
  sizeDelta = {w, h};
  return *this;
}

Vec2 RectTransform::SizeIn(Vec2 parentSize) const {
  return {parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
          parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Vec2 RectTransform::Size() const { return Place(object()).size; }

ScreenRect RectTransform::WorldRect() const { return Place(object()).Rect(); }

UiPlacement RectTransform::Place(const SceneObject& o) {
  // Tested before the parent, so a nested canvas starts afresh and a RectTransform on the canvas
  // object itself is not read.
  if (const Canvas* c = o.Get<Canvas>()) return c->RootPlacement();
  if (const SceneObject* p = o.parentObject()) return PlaceIn(Place(*p), o);
  const Input& in = o.world().input();
  UiPlacement screen;
  screen.size = {static_cast<float>(in.screenWidth()), static_cast<float>(in.screenHeight())};
  return PlaceIn(screen, o);
}

UiPlacement RectTransform::PlaceIn(const UiPlacement& parent, const SceneObject& o) {
  // Without a RectTransform: the parent's whole rect, scaled about its centre.
  Vec2 amin{0, 0}, amax{1, 1}, pivot{0.5f, 0.5f}, pos, delta;
  if (const RectTransform* rt = o.Get<RectTransform>()) {
    amin = rt->anchorMin;
    amax = rt->anchorMax;
    pivot = rt->pivot;
    pos = rt->anchoredPosition;
    delta = rt->sizeDelta;
  }
  const Vec2 ps = parent.size;
  const Vec2 a0{ps.x * amin.x, ps.y * amin.y};
  const Vec2 a1{ps.x * amax.x, ps.y * amax.y};
  const Vec2 size{a1.x - a0.x + delta.x, a1.y - a0.y + delta.y};
  // For a parent 200 wide, a centre anchor, width 100, pivot 0.5 and scale 0.5, the pivot lands at
  // 100 and the scaled left edge at 100 - 25 = 75.
  const Vec2 pivotAt{a0.x + (a1.x - a0.x) * pivot.x + pos.x, a0.y + (a1.y - a0.y) * pivot.y + pos.y};
  const float sx = static_cast<float>(o.localScale().x);
  const float sy = static_cast<float>(o.localScale().y);

  UiPlacement out;
  out.size = size;
  out.scale = {parent.scale.x * sx, parent.scale.y * sy};
  // The scaled rect's corner, still in the parent's reference px.
  out.origin = parent.ToScreen({pivotAt.x - sx * size.x * pivot.x, pivotAt.y - sy * size.y * pivot.y});
  out.canvas = parent.canvas;
  return out;
}

}  // namespace eng
