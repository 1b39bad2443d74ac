#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// The root of a UI tree: covers the whole screen and scales the reference layout to it. The scale
// log-lerps between "fit the width" and "fit the height", so a taller or wider screen than the
// reference grows the UI by the geometric mean of the two ratios at the default 0.5.
// A canvas under another canvas starts a tree of its own (drawn in its own sort place); any
// RectTransform on a canvas object is ignored.
class Canvas : public Component {
 public:
  Canvas();

  float referenceWidth = 720;       // reference px, default 720
  float referenceHeight = 1280;     // reference px, default 1280
  float matchWidthOrHeight = 0.5f;  // 0 follows the width, 1 the height, default 0.5
  int sortOrder = 0;                // draw order among canvases, higher on top, default 0

  // Screen px per reference px for the current screen size.
  float ScaleFactor() const;
  // The screen's size in reference px (the rect its children lay out against).
  Vec2 ReferenceSize() const;
  UiPlacement RootPlacement() const;
  // Breaks ties between equal sort orders: the canvas made later draws on top.
  uint64_t creationOrder() const { return creationOrder_; }

  // An untagged canvas object is tagged "Canvas", where the game parents its screens.
  void Init() override;
  void Enabled() override;
  void Disabled() override;

 private:
  uint64_t creationOrder_ = 0;
};

}  // namespace eng
