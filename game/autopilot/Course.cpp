/*
 * Gathers obstacles, singly or from whole placed blocks, into one list by lane and z for the way
 * search to query. Adds may come in any order; Finish then sorts, and FirstFrom's binary search
 * relies on that order, while EndZ reads the whole list and does not.
 */
#include "game/autopilot/Course.h"

#include <algorithm>

namespace pilot {

namespace {

// The lanes as the block fills them: left, centre, right, after its mirroring.
std::array<const char*, 3> Lanes(const PlacedBlock& b) {
  if (b.mirrored) return {b.layout->right, b.layout->center, b.layout->left};
  return {b.layout->left, b.layout->center, b.layout->right};
}

}  // namespace

int BarricadeCount(const track::BlockLayout& layout) {
  int n = 0;
  for (const char* lane : {layout.left, layout.center, layout.right})
    for (ItemType t : track::ParseLane(lane)) n += t == ItemType::Barricade ? 1 : 0;
  return n;
}

void Course::Add(const Obstacle& o) { items_.push_back(o); }

void Course::AddBlock(const PlacedBlock& block) {
  if (!block.layout) return;
  const std::array<const char*, 3> lanes = Lanes(block);
  // Runs on across the three lanes, taken after mirroring, so largeBars 5 (binary 101) makes the
  // first and third barricades in that order large. The 32-bit draw has room for 32 barricades per
  // block.
  int bar = 0;
  for (int lane = 0; lane < 3; ++lane) {
    const std::vector<ItemType> cells = track::ParseLane(lanes[static_cast<size_t>(lane)]);
    for (size_t row = 0; row < cells.size(); ++row) {
      const double z = block.rootZ + track::kFirstRowAhead + track::kRowSpacing * static_cast<double>(row);
      switch (cells[row]) {
        case ItemType::None: break;
        case ItemType::Train: Add({Kind::Train, lane, z}); break;
        case ItemType::SlantTrain: Add({Kind::Slant, lane, z}); break;
        case ItemType::Barricade:
          Add({(block.largeBars >> bar) & 1u ? Kind::LargeBar : Kind::SmallBar, lane, z});
          bar += 1;
          break;
      }
    }
  }
}

void Course::Finish() {
  std::sort(items_.begin(), items_.end(), [](const Obstacle& a, const Obstacle& b) {
    return a.z != b.z ? a.z < b.z : a.lane < b.lane;
  });
}

// Gives the size of the list when nothing stands that far on.
size_t Course::FirstFrom(double z) const {
  return static_cast<size_t>(
      std::lower_bound(items_.begin(), items_.end(), z, [](const Obstacle& o, double v) { return o.z < v; }) -
      items_.begin());
}

double Course::EndZ() const {
  // An empty course keeps this value, so its end lies behind any real position.
  double end = -1e18;
  for (const Obstacle& o : items_) {
    const bool train = o.kind == Kind::Train || o.kind == Kind::Slant;
    // A train can reach further than a barricade listed after it, so the last item alone would not
    // give the end.
    end = std::max(end, o.z + (train ? track::kTrainLength : track::kBarricadeDepth / 2));
  }
  return end;
}

std::string Describe(const PlacedBlock& block) {
  std::string s = block.layout ? block.layout->name : "?";
  if (block.mirrored) s += " mirrored";
  if (block.layout && BarricadeCount(*block.layout) > 0) s += " large-bars " + std::to_string(block.largeBars);
  return s;
}

}  // namespace pilot
