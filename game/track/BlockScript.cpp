/*
 * Lays a block's obstacles from the pools, lane by lane, then switches the block off for reuse.
 * The streams must be seeded before Begin, which mirrors the lanes, fills them and tries to
 * release the block. Mirroring, barricade sizes and train colours draw from one stream in that
 * order of work, so reordering the lanes or adding a draw changes the track a seed gives.
 */
#include "game/track/BlockScript.h"

#include <utility>

#include "game/flow/GameManager.h"
#include "game/track/GenerateCoinsInBlock.h"
#include "game/track/ObjectPoolingManager.h"

namespace {
const std::string kRed = "Red";
const std::string kGreen = "Green";
}  // namespace

eng::Ref<BlockScript> BlockScript::instance_;

BlockScript* BlockScript::instance() { return instance_.get(); }

void BlockScript::Init() { instance_ = this; }

void BlockScript::Enabled() {
  // The first switch-on only sets the mark; resetting and asking for another Begin is for reuse.
  if (!shown_) {
    shown_ = true;
    return;
  }
  // Handed out again: the template's layout, unmirrored, laid at the next Begin as a new block's.
  instance_ = this;
  // Undone while swapped_ still tells the truth; otherwise the next layout would depend on the
  // block's past and not on its seed alone.
  if (swapped_) std::swap(leftLaneItem, rightLaneItem);
  swapped_ = mirrored_ = placed_ = false;
  currentTrainType.clear();
  BeginAgain();
}

void BlockScript::Begin() {
  MirrorOnce();
  FillLane(leftLaneItem, 0);
  FillLane(centerLaneItem, 1);
  FillLane(rightLaneItem, 2);
  placed_ = true;
  ReleaseWhenDone();
}

void BlockScript::SeedLayout(uint64_t trackSeed, uint64_t index) {
  layout_ = TrackRandom::Stream(trackSeed, TrackRandom::Kind::BlockLayout, index);
  coins_ = TrackRandom::Stream(trackSeed, TrackRandom::Kind::BlockCoins, index);
}

void BlockScript::MirrorOnce() {
  if (mirrored_) return;
  // Set whatever the draw says, so later callers neither draw again nor swap back.
  mirrored_ = true;
  if (layout_.Value() < 0.5f) {
    std::swap(leftLaneItem, rightLaneItem);
    swapped_ = true;
  }
}

eng::Vec3 BlockScript::RowPosition(int row, int lane) const {
  GameManager* gm = GameManager::Instance();
  double x = gm ? gm->lanePositions[static_cast<size_t>(lane)] : 0.0;
  // With the default gap of 150 and spacing of 25, row 2 stands 200 units past the root.
  return object().position() + eng::Vec3{x, 0, initialTrainGap + trainLength * static_cast<double>(row)};
}

void BlockScript::FillLane(const std::vector<ItemType>& items, int lane) {
  currentTrainType.clear();
  ObjectPoolingManager* pools = ObjectPoolingManager::instance();
  if (!pools) return;
  for (size_t i = 0; i < items.size(); ++i) {
    // Neighbouring trains share a colour; for Train, None, Train the second one draws anew.
    if (items[i] != ItemType::Train) currentTrainType.clear();
    eng::Vec3 at = RowPosition(static_cast<int>(i), lane);
    switch (items[i]) {
      case ItemType::None: break;
      case ItemType::Train: PlaceTrain(at); break;
      case ItemType::SlantTrain: PlaceFrom(pools->slantTrainPool.get(), at); break;
      case ItemType::Barricade:
        PlaceFrom(layout_.Value() < 0.5f ? pools->smallBarricadePool.get() : pools->largeBarricadePool.get(), at);
        break;
    }
  }
}

void BlockScript::PlaceTrain(const eng::Vec3& at) {
  ObjectPoolingManager* pools = ObjectPoolingManager::instance();
  ObjectPooling* pool = nullptr;
  if (currentTrainType.empty()) {
    if (layout_.Range(0, 2) == 0) {
      pool = pools->redTrainPool.get();
      currentTrainType = kRed;
    } else {
      pool = pools->greenTrainPool.get();
      currentTrainType = kGreen;
    }
  } else {
    pool = currentTrainType == kRed ? pools->redTrainPool.get() : pools->greenTrainPool.get();
  }
  PlaceFrom(pool, at);
}

void BlockScript::PlaceFrom(ObjectPooling* pool, const eng::Vec3& at) {
  if (!pool) return;
  eng::SceneObject* o = pool->GetObject();
  if (!o) return;
  o->SetPosition(at);
  o->SetActive(true);
}

void BlockScript::ReleaseWhenDone() {
  if (!placed_) return;
  GenerateCoinsInBlock* coins = GetComponent<GenerateCoinsInBlock>();
  // Does nothing while coin rows are pending, so it must be called again once they are placed.
  if (coins && !coins->coinsPlaced()) return;
  object().SetActive(false);
}
