// A frame of the idle play scene allocates nothing once it has settled.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/scenes/GameContent.h"
#include "support/AllocationCounter.h"

TEST(SteadyStateTest, IdlePlaySceneFrameAllocatesNothing) {
  eng::World world;
  RegisterGame(world);
  world.LoadSceneNow(kGamePlayScene);
  for (int i = 0; i < 120; ++i) world.Step(1.0 / 60);
  uint64_t before = testsupport::AllocationCount();
  for (int i = 0; i < 600; ++i) world.Step(1.0 / 60);
  EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
}
