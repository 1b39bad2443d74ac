#include "game/track/GenerateCoinsInBlock.h"

#include "game/flow/GameManager.h"
#include "game/track/BlockScript.h"
#include "game/track/ObjectPoolingManager.h"

void GenerateCoinsInBlock::Enabled() {
  if (!shown_) {
    shown_ = true;
    return;
  }
  placed_ = false;  // its block is handed out again: new rows at the next Begin
  BeginAgain();
}

void GenerateCoinsInBlock::Begin() {
  BlockScript* block = GetComponent<BlockScript>();
  myBlockScript = block;
  if (!block) {
    placed_ = true;
    return;
  }
  // Mirroring first means coin rows follow the obstacles' final lanes and never lie on a train.
  block->MirrorOnce();
  leftLaneItem = block->leftLaneItem;
  centerLaneItem = block->centerLaneItem;
  rightLaneItem = block->rightLaneItem;
  const std::vector<ItemType>* lanes[3] = {&leftLaneItem, &centerLaneItem, &rightLaneItem};
  const size_t rows = block->leftLaneItem.size();
  for (size_t r = 0; r < rows; ++r) {
    for (int lane = 0; lane < 3; ++lane) {
      const std::vector<ItemType>& items = *lanes[lane];
      if (r >= items.size()) continue;  // a short lane gets no coins past its end
      if (items[r] == ItemType::None || items[r] == ItemType::Barricade) TryCoinRow(lane, static_cast<int>(r));
    }
  }
  placed_ = true;
  block->ReleaseWhenDone();
}

void GenerateCoinsInBlock::TryCoinRow(int lane, int row) {
  BlockScript* block = myBlockScript.get();
  if (!block || block->coinRandom().Value() < 0.5f) return;
  ObjectPoolingManager* pools = ObjectPoolingManager::instance();
  GameManager* gm = GameManager::Instance();
  ObjectPooling* pool = pools ? pools->coinPool.get() : nullptr;
  if (!pool || !gm) return;
  const double baseZ = object().position().z + block->trainLength * static_cast<double>(row) +
                       block->initialTrainGap + kRowLead;
  for (int k = 0; k < noOfCoinInOneRow; ++k) {
    eng::SceneObject* coin = pool->GetObject();
    if (!coin) return;
    coin->SetPosition({gm->lanePositions[static_cast<size_t>(lane)], 0, baseZ + gm->gapBetweenCoins * k});
    coin->SetActive(true);
  }
}
