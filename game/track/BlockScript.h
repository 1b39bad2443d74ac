#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/track/ItemType.h"
#include "game/track/TrackLayout.h"
#include "game/track/TrackRandom.h"

// On the root of every block template: where trains, slanted trains and barricades stand, row by
// row and lane by lane. When the block begins it mirrors itself at random and takes its obstacles
// from the pools; obstacles are placed in world space, not under the block.
//
// A block has done its whole job once its obstacles and coin rows are placed, so it then switches
// its object off and the block manager hands it out again for a later segment: a recycle builds
// from parts already made instead of making a block.
class ObjectPooling;

class BlockScript : public eng::Component {
 public:
  // The block created last: set at Init.
  static BlockScript* instance();

  std::vector<ItemType> leftLaneItem;    // one entry per row, row 0 nearest; set with the template
  std::vector<ItemType> centerLaneItem;  // same length as leftLaneItem
  std::vector<ItemType> rightLaneItem;   // same length as leftLaneItem
  float initialTrainGap = track::kFirstRowAhead;  // units along z from the block root to row 0; default 150
  float trainLength = track::kRowSpacing;         // units along z between rows; default 25
  std::string currentTrainType;          // colour of the train run being filled: "", "Red", "Green"

  // Mirrors (at random) once; the coin rows call it too, so they always see the final lanes.
  void MirrorOnce();
  bool mirrored() const { return mirrored_; }
  // Places the obstacles of one lane (lane index 0, 1, 2).
  void FillLane(const std::vector<ItemType>& items, int lane);
  // World position of row `row` in lane `lane`.
  eng::Vec3 RowPosition(int row, int lane) const;
  // Switches the block off once its obstacles and its coin rows (if it has any) are placed.
  void ReleaseWhenDone();
  bool obstaclesPlaced() const { return placed_; }
  // The streams of the block laid as number `index` of the track of `trackSeed`; set before it begins.
  void SeedLayout(uint64_t trackSeed, uint64_t index);
  eng::Random& coinRandom() { return coins_; }  // the coin rows' draws

  void Init() override;
  void Enabled() override;
  void Begin() override;

 private:
  void PlaceTrain(const eng::Vec3& at);
  void PlaceFrom(ObjectPooling* pool, const eng::Vec3& at);
  static eng::Ref<BlockScript> instance_;
  bool mirrored_ = false;
  bool swapped_ = false;  // the side lanes are exchanged from the template's order
  bool placed_ = false;
  bool shown_ = false;    // it has been handed out before
  eng::Random layout_;    // mirroring, barricade sizes, train colours
  eng::Random coins_;     // which coin rows are laid
};
