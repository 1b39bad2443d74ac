#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"

namespace eng {

class RectTransform;

enum class LayoutKind { Horizontal, Vertical, Grid };

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;  // reference px, default 0
};

// Arranges the RectTransforms of its active children in a row, a column or a grid (rows filled
// left to right, top to bottom), in hierarchy order. Arranged children are pinned to the group's
// top-left corner and keep their own size, except a grid's cells and, when asked, the cross axis.
// It arranges when enabled, when marked dirty, and in LateTick when what it arranges changed
// (children, their sizes, its own size or settings); a frame where nothing changed costs one pass
// over the children and writes nothing, so a tween on a child is left alone.
class LayoutGroup : public Component {
 public:
  LayoutGroup() = default;
  explicit LayoutGroup(LayoutKind k) : kind(k) {}

  LayoutKind kind = LayoutKind::Vertical;  // default a column
  Vec2 spacing;            // reference px between columns (x) and rows (y); a row uses x, a column y
  Padding padding;         // reference px kept free inside the group's rect
  Alignment childAlignment{HAlign::Left, VAlign::Top};  // where the block sits, default top-left
  Vec2 cellSize{100, 100};  // reference px of each grid cell, default 100 x 100
  int columns = 0;          // grid columns; 0 fits as many as the width holds, default 0
  bool expandCrossAxis = false;  // rows and columns stretch children across, default false

  void MarkDirty() { dirty_ = true; }
  // Arranges now.
  void Arrange();

  void Enabled() override;
  void LateTick() override;

 private:
  uint64_t Signature(Vec2 ownSize) const;
  bool dirty_ = true;
  uint64_t signature_ = 0;  // of the inputs of the last arrangement
};

}  // namespace eng
