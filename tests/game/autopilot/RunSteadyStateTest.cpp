// A long autopilot run stays flat: the track recycles and lays its blocks from parts already
// made, so those frames allocate nothing; frames allocate only where a pickup or a letter comes
// or goes and at the odd event after one (a power starting, the word's letters redrawn); pools
// stop growing once warm, and the number of objects stays put.
#include <gtest/gtest.h>

#include <set>

#include "engine/Engine.h"
#include "game/autopilot/QuickStart.h"
#include "game/flow/MyGame.h"
#include "game/scenes/GameContent.h"
#include "game/track/BlockManager.h"
#include "game/track/ObjectPoolingManager.h"
#include "support/AllocationCounter.h"

using namespace eng;

namespace {

// Pickups and letters on the track, switched on.
int Pickups(const World& w) {
  return w.CountWithTag("MagnetPower") + w.CountWithTag("DoubleCoin") + w.CountWithTag("JatPackPower") +
         w.CountWithTag("alphabet");
}

size_t PooledObjects() {
  ObjectPoolingManager* p = ObjectPoolingManager::instance();
  size_t n = 0;
  for (const Ref<ObjectPooling>* pool : {&p->coinPool, &p->redTrainPool, &p->greenTrainPool, &p->slantTrainPool,
                                          &p->smallBarigadePool, &p->largeBarigadePool})
    n += (*pool)->objectArrayList.size();
  return n;
}

TEST(RunSteadyStateTest, ALongAutopilotRunStaysFlat) {
  World world(WorldConfig{2});
  MyGame::gameState = MyGame::GameState::None;
  RegisterGame(world);
  autopilot::AddSessionObjects(world, true);
  autopilot::QuickStart(world);
  for (int i = 0; i < 60 * 60; ++i) world.Step(1.0 / 60);
  ASSERT_EQ(MyGame::gameState, MyGame::GameState::Playing);

  const int frames = 60 * 120;
  const size_t objectsWarm = world.ObjectCount();
  const size_t pooledWarm = PooledObjects();
  int framesAllocating = 0, unexplained = 0, recycles = 0, allocatingRecycles = 0;
  int blocks = BlockManager::instance()->blocksGenerated();
  size_t objects = world.ObjectCount();
  int pickups = Pickups(world);
  size_t pooled = PooledObjects();
  bool madeLastFrame = false, recycledLastFrame = false;
  std::set<ObjectId> blocksUsed;
  for (int i = 0; i < frames; ++i) {
    const uint64_t before = testsupport::AllocationCount();
    world.Step(1.0 / 60);
    const bool allocated = testsupport::AllocationCount() != before;
    // A pickup or a letter is made at a spawn (a recycle may make one too) and begins the frame
    // after; a recycle's block is laid the frame after.
    const bool pickup = Pickups(world) != pickups;
    // A pool that grows makes an object too (a coin row beside a long coin trail).
    const bool made = world.ObjectCount() != objects || pickup || PooledObjects() != pooled;
    pooled = PooledObjects();
    const bool recycled = BlockManager::instance()->blocksGenerated() != blocks;
    pickups = Pickups(world);
    blocks = BlockManager::instance()->blocksGenerated();
    objects = world.ObjectCount();
    if (recycled) {
      ++recycles;
      blocksUsed.insert(BlockManager::instance()->tempBlock.id());
    }
    if (allocated) {
      ++framesAllocating;
      if (!made && !madeLastFrame) ++unexplained;
      if ((recycled || recycledLastFrame) && !made && !madeLastFrame) ++allocatingRecycles;
    }
    madeLastFrame = made;
    recycledLastFrame = recycled;
  }
  EXPECT_GT(recycles, 20);
  // The rare exception: a pool replacing an object something destroyed.
  EXPECT_LE(allocatingRecycles, recycles / 20) << "a recycle builds its block from parts already made";
  const BlockManager& manager = *BlockManager::instance();
  EXPECT_LE(blocksUsed.size(), manager.blockTemplates.size()) << "each template's one block, used again and again";
  ASSERT_EQ(MyGame::gameState, MyGame::GameState::Playing);
  EXPECT_LE(unexplained, frames / 1000) << framesAllocating << " frames allocated";
  EXPECT_EQ(PooledObjects(), pooledWarm);
  EXPECT_LE(world.ObjectCount(), objectsWarm + 20);
}

}  // namespace
