// A long autopilot run stays flat: frames allocate only when a block or a pickup is made (the
// blocks are removed again), pools stop growing once warm, and the object count stays bounded.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/autopilot/QuickStart.h"
#include "game/flow/MyGame.h"
#include "game/scenes/GameContent.h"
#include "game/track/BlockManager.h"
#include "game/track/ObjectPoolingManager.h"
#include "support/AllocationCounter.h"

using namespace eng;

namespace {

size_t PooledObjects() {
  ObjectPoolingManager* p = ObjectPoolingManager::instance();
  size_t n = 0;
  for (const Ref<ObjectPooling>* pool : {&p->coinPool, &p->redTrainPool, &p->greenTrainPool, &p->slantTrainPool,
                                          &p->smallBarigadePool, &p->largeBarigadePool})
    n += (*pool)->objectArrayList.size();
  return n;
}

TEST(RunSteadyStateTest, AnAutopilotRunAllocatesOnlyWhenItMakesBlocksOrPickups) {
  World world(WorldConfig{2});
  MyGame::gameState = MyGame::GameState::None;
  RegisterGame(world);
  autopilot::AddSessionObjects(world, true);
  autopilot::QuickStart(world);
  for (int i = 0; i < 60 * 60; ++i) world.Step(1.0 / 60);
  ASSERT_EQ(MyGame::gameState, MyGame::GameState::Playing);

  const size_t objectsWarm = world.ObjectCount();
  const size_t pooledWarm = PooledObjects();
  int framesAllocating = 0, unexplained = 0, makingFrames = 0;
  int blocks = BlockManager::instance()->blocksGenerated();
  size_t objects = world.ObjectCount();
  bool madeLastFrame = false;
  for (int i = 0; i < 60 * 120; ++i) {
    const uint64_t before = testsupport::AllocationCount();
    world.Step(1.0 / 60);
    const bool allocated = testsupport::AllocationCount() != before;
    // A block is made at a recycle and begins (and goes) the frame after; pickups appear as objects.
    const bool made = BlockManager::instance()->blocksGenerated() != blocks || world.ObjectCount() > objects;
    blocks = BlockManager::instance()->blocksGenerated();
    objects = world.ObjectCount();
    if (made) ++makingFrames;
    if (allocated) {
      ++framesAllocating;
      if (!made && !madeLastFrame) ++unexplained;
    }
    madeLastFrame = made;
  }
  ASSERT_EQ(MyGame::gameState, MyGame::GameState::Playing);
  EXPECT_EQ(unexplained, 0) << framesAllocating << " frames allocated, " << makingFrames << " made something";
  EXPECT_LE(PooledObjects(), pooledWarm + 10);
  EXPECT_LE(world.ObjectCount(), objectsWarm + 20);
}

}  // namespace
