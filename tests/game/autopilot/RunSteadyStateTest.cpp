// A long autopilot run stays flat: frames allocate when objects come or go (a block at each
// recycle, which then removes itself; a pickup or a letter made or taken) and at the odd event
// (a power starting), never as a matter of course; pools stop growing once warm, and the number
// of objects stays put.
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
  int framesAllocating = 0, unexplained = 0, makingFrames = 0;
  int blocks = BlockManager::instance()->blocksGenerated();
  size_t objects = world.ObjectCount();
  int pickups = Pickups(world);
  bool madeLastFrame = false;
  for (int i = 0; i < frames; ++i) {
    const uint64_t before = testsupport::AllocationCount();
    world.Step(1.0 / 60);
    const bool allocated = testsupport::AllocationCount() != before;
    // A block is made at a recycle and begins (and goes) the frame after.
    const bool made = BlockManager::instance()->blocksGenerated() != blocks || world.ObjectCount() != objects ||
                      Pickups(world) != pickups;
    pickups = Pickups(world);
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
  EXPECT_LE(unexplained, frames / 1000) << framesAllocating << " frames allocated, " << makingFrames << " made something";
  EXPECT_EQ(PooledObjects(), pooledWarm);
  EXPECT_LE(world.ObjectCount(), objectsWarm + 20);
}

}  // namespace
