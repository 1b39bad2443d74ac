/*
 * Places a group's active children in a row, column or grid by overwriting their anchors, size and
 * position. Each late tick hashes the inputs of the layout and arranges again only when the hash
 * differs from the one stored by the last arrangement, or when the group is marked dirty.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

uint64_t Mix(uint64_t h, uint64_t v) {
  // The shifts of the old hash make order count, so reordering children changes the result.
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}
uint64_t Mix(uint64_t h, float f) {
  uint32_t bits;  // no std::bit_cast in the web build's library
  std::memcpy(&bits, &f, sizeof bits);
  return Mix(h, static_cast<uint64_t>(bits));
}
uint64_t Mix(uint64_t h, Vec2 v) { return Mix(Mix(h, v.x), v.y); }

// Children it arranges: active, with a RectTransform.
template <class Fn>
void ForEachArranged(const SceneObject& group, Fn&& fn) {
  const World& w = group.world();
  for (ObjectId id : group.children()) {
    SceneObject* c = w.Get(id);
    // A child waiting to be destroyed gives up its place at once.
    if (!c || !c->activeSelf() || c->IsPendingDestroy()) continue;
    if (RectTransform* rt = c->Get<RectTransform>()) fn(*c, *rt);
  }
}

// Puts the child's top-left corner at (x, y) below and right of the group's top-left corner.
void PinAt(RectTransform& rt, Vec2 size, float x, float y) {
  // With both anchors on one point, sizeDelta is the whole size and no longer stretches with the
  // group.
  rt.anchorMin = rt.anchorMax = {0, 1};
  rt.sizeDelta = size;
  // UI y grows upwards, hence the minus signs. A 100x40 child with a centred pivot at x 10, y 20
  // gets the position (60, -40).
  rt.anchoredPosition = {x + size.x * rt.pivot.x, -y - size.y * (1 - rt.pivot.y)};
}

}  // namespace

void LayoutGroup::Enabled() {
  dirty_ = true;
  Arrange();
}

void LayoutGroup::LateTick() {
  const Vec2 own = RectTransform::Place(object()).size;
  if (!dirty_ && Signature(own) == signature_) return;
  Arrange();
}

// Covers whatever Arrange reads, plus child ids and pivots. Child positions are left out, so
// moving a child by hand does not bring on a new arrangement.
uint64_t LayoutGroup::Signature(Vec2 ownSize) const {
  uint64_t h = Mix(0, ownSize);
  h = Mix(h, static_cast<uint64_t>(kind));
  h = Mix(Mix(h, spacing), cellSize);
  h = Mix(Mix(Mix(Mix(h, padding.left), padding.right), padding.top), padding.bottom);
  // Three values per axis give a distinct number from 0 to 8 for each pair.
  h = Mix(h, static_cast<uint64_t>(childAlignment.h) * 3 + static_cast<uint64_t>(childAlignment.v));
  h = Mix(h, static_cast<uint64_t>(static_cast<uint32_t>(columns)) * 2 + (expandCrossAxis ? 1 : 0));
  ForEachArranged(object(), [&h, ownSize](SceneObject& c, RectTransform& rt) {
    // The generation in the upper half tells a new object from an old one that had the same index.
    h = Mix(h, (static_cast<uint64_t>(c.id().gen) << 32) | c.id().index);
    h = Mix(Mix(h, rt.SizeIn(ownSize)), rt.pivot);
  });
  return h;
}

void LayoutGroup::Arrange() {
  const Vec2 own = RectTransform::Place(object()).size;
  const float innerW = own.x - padding.left - padding.right;
  const float innerH = own.y - padding.top - padding.bottom;
  const float fx = childAlignment.HFactor();
  const float fy = 1 - childAlignment.VFactor();  // measured downwards from the top

  int count = 0;
  Vec2 total;  // the block's extent along the main axis (row or column)
  // Sizes are summed before any child is moved, because the alignment offset needs the full extent
  // first.
  ForEachArranged(object(), [&](SceneObject&, RectTransform& rt) {
    Vec2 s = rt.SizeIn(own);
    total.x += s.x;
    total.y += s.y;
    ++count;
  });

  if (kind == LayoutKind::Grid) {
    const float cw = cellSize.x, ch = cellSize.y;
    int cols = columns;
    // n cells have n - 1 gaps, so one spacing is added to the width: 320 wide with cells of 100
    // and gaps of 10 gives 330 / 110 = 3 columns.
    if (cols <= 0) cols = cw + spacing.x > 0 ? static_cast<int>(std::floor((innerW + spacing.x) / (cw + spacing.x))) : 1;
    cols = std::max(cols, 1);
    // Two children in a three-column grid are aligned as a block two cells wide.
    const int usedCols = std::min(cols, std::max(count, 1));
    // Rounds up: 7 children in 3 columns take 9 / 3 = 3 rows, and none take 0.
    const int rows = (count + cols - 1) / cols;
    const float blockW = usedCols * cw + (usedCols - 1) * spacing.x;
    const float blockH = rows * ch + std::max(rows - 1, 0) * spacing.y;
    // A block larger than the inner width makes the free space negative, so a centred one
    // overhangs both sides equally.
    const float x0 = padding.left + (innerW - blockW) * fx;
    const float y0 = padding.top + (innerH - blockH) * fy;
    int i = 0;
    ForEachArranged(object(), [&](SceneObject&, RectTransform& rt) {
      const int col = i % cols, row = i / cols;
      PinAt(rt, cellSize, x0 + col * (cw + spacing.x), y0 + row * (ch + spacing.y));
      ++i;
    });
  } else if (kind == LayoutKind::Horizontal) {
    const float blockW = total.x + std::max(count - 1, 0) * spacing.x;
    float x = padding.left + (innerW - blockW) * fx;
    ForEachArranged(object(), [&](SceneObject&, RectTransform& rt) {
      // Read before PinAt replaces the anchors this size may depend on.
      Vec2 s = rt.SizeIn(own);
      if (expandCrossAxis) s.y = innerH;
      PinAt(rt, s, x, padding.top + (innerH - s.y) * fy);
      x += s.x + spacing.x;
    });
  } else {
    const float blockH = total.y + std::max(count - 1, 0) * spacing.y;
    float y = padding.top + (innerH - blockH) * fy;
    ForEachArranged(object(), [&](SceneObject&, RectTransform& rt) {
      Vec2 s = rt.SizeIn(own);
      if (expandCrossAxis) s.x = innerW;
      PinAt(rt, s, padding.left + (innerW - s.x) * fx, y);
      y += s.y + spacing.y;
    });
  }
  dirty_ = false;
  // Hashed after the children are resized, so the group's own writes do not look like a change on
  // the next tick.
  signature_ = Signature(own);
}

}  // namespace eng
