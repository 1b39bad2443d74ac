#pragma once
#include <vector>

#include "engine/Engine.h"
#include "game/track/ItemType.h"

class BlockScript;

// On the root of every block template, next to its BlockScript: lays rows of three coins, each
// with an even chance, in the cells that hold no train.
class GenerateCoinsInBlock : public eng::Component {
 public:
  static constexpr float kRowLead = 3;  // units from a cell's obstacle position to its first coin

  eng::Ref<BlockScript> myBlockScript;   // the block's own layout, found at Begin
  std::vector<ItemType> leftLaneItem;    // the layout's lanes as they stand at Begin
  std::vector<ItemType> centerLaneItem;
  std::vector<ItemType> rightLaneItem;
  int noOfCoinInOneRow = 3;              // coins in a row

  void TryCoinRow(int lane, int row);
  bool coinsPlaced() const { return placed_; }

  void Enabled() override;
  void Begin() override;

 private:
  bool placed_ = false;
  bool shown_ = false;  // its block has been handed out before
};
