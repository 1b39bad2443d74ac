#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiSystem.h"

namespace eng {

class Canvas;
class SceneObject;
class World;

// Where a UI object is: the size of its rect in reference pixels and how that rect maps onto the
// screen. Children are laid out against `size`; `scale` carries the canvas scale and every local
// scale above, so a renderer sizes fonts and borders with it.
struct UiPlacement {
  Vec2 size;                       // reference px, the rect before any scaling
  Vec2 origin;                     // screen px of the rect's bottom-left corner
  Vec2 scale{1, 1};                // screen px per reference px, per axis
  const Canvas* canvas = nullptr;  // the canvas it lies on; null off any canvas

  Vec2 ToScreen(Vec2 local) const { return {origin.x + local.x * scale.x, origin.y + local.y * scale.y}; }
  // The rect on the screen, in pixels with the origin at the bottom-left (a mirrored one flipped back).
  ScreenRect Rect() const;
};

// Placement of a UI object inside its parent's rect, in reference pixels (720 x 1280 by default):
// the anchors pick a point or a box of the parent, the pivot is the rect's own fixed point.
//   size  = (anchorMax - anchorMin) * parent size + sizeDelta
//   pivot lands at lerp(anchorMin, anchorMax, pivot) * parent size + anchoredPosition
// The object's localScale (x, y) scales the rect and its children about the pivot. An object under
// a canvas without a RectTransform takes its parent's whole rect.
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};  // parent fractions 0..1, default the centre
  Vec2 anchorMax{0.5f, 0.5f};  // parent fractions 0..1, default the centre
  Vec2 pivot{0.5f, 0.5f};      // own fractions 0..1, default the centre
  Vec2 anchoredPosition;       // reference px from the anchor point to the pivot, default 0
  Vec2 sizeDelta{100, 100};    // reference px added to the anchor box, default 100 x 100

  RectTransform& SetAnchors(Vec2 min, Vec2 max);
  RectTransform& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
  RectTransform& SetPivot(Vec2 p);
  RectTransform& SetAnchoredPosition(Vec2 p);
  // With a point anchor this is the size itself.
  RectTransform& SetSize(Vec2 size);
  // Fills the parent, inset by the given reference px on each side.
  RectTransform& Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  // A fixed w x h box whose pivot sits at (x, y) from `anchor` (default the parent's centre).
  RectTransform& SetRect(float x, float y, float w, float h, Vec2 anchor = {0.5f, 0.5f});

  // Its size in reference px inside a parent of `parentSize`.
  Vec2 SizeIn(Vec2 parentSize) const;
  // Its size in reference px now (against its parent's rect).
  Vec2 Size() const;
  // Where it is on the screen now, in pixels with the origin at the bottom-left.
  ScreenRect WorldRect() const;

  // Placement of any object, walking its parents up to the nearest canvas. An object on no canvas
  // is laid out against the whole screen at scale 1.
  static UiPlacement Place(const SceneObject& o);
  // Placement of `o` as a child of a parent placed at `parent` (one step of Place).
  static UiPlacement PlaceIn(const UiPlacement& parent, const SceneObject& o);
};

}  // namespace eng
