// Pools hand out switched-off objects and make new ones only when none is free.
#include "game/track/TrackFixture.h"

using namespace eng;

namespace {

using PoolTest = TrackFixture;

TEST_F(PoolTest, ReusesASwitchedOffObjectAndGrowsOnlyWhenAllAreOn) {
  ObjectPooling& pool = *pools->redTrainPool.get();
  SceneObject* a = pool.GetObject();
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(a->activeSelf());  // the caller switches it on
  EXPECT_EQ(a->parent(), pool.objectId());
  a->SetActive(true);
  SceneObject* b = pool.GetObject();
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a->id(), b->id());
  EXPECT_EQ(pool.objectArrayList.size(), 2u);
  b->SetActive(true);
  a->SetActive(false);
  EXPECT_EQ(pool.GetObject()->id(), a->id());
  EXPECT_EQ(pool.objectArrayList.size(), 2u);
}

TEST_F(PoolTest, ForgetsADestroyedObjectAndCopesWithoutTemplates) {
  ObjectPooling& pool = *pools->coinPool.get();
  SceneObject* a = pool.GetObject();
  a->SetActive(true);
  ObjectId gone = a->id();
  world.Destroy(gone);
  Steps(1);
  SceneObject* b = pool.GetObject();
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b->id(), gone);
  EXPECT_EQ(pool.objectArrayList.size(), 1u);

  pool.objectToPool.clear();
  b->SetActive(true);
  LogCapture log;
  EXPECT_EQ(pool.GetObject(), nullptr);
  EXPECT_TRUE(log.Contains("pool without a template"));
}

TEST_F(PoolTest, FillsItsInitialSizeSwitchedOff) {
  ObjectPooling* pool = nullptr;
  {
    World::BuildScope build(world);  // as a scene builds it: Init once the fields are set
    pool = &world.Create("warm pool").Add<ObjectPooling>();
    pool->objectToPool = {world.templates().Find("coin")};
    pool->initialSize = 5;
  }
  EXPECT_EQ(pool->objectArrayList.size(), 5u);
  EXPECT_EQ(pool->ActiveCount(), 0);
}

}  // namespace
