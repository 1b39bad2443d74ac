// Copies of templates handed out again: free while switched off, made only when all are at work,
// never stale after the template changes, and a copy something destroyed is forgotten.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/track/TemplatePool.h"

using namespace eng;

TEST(TemplatePoolTest, ACopyIsHandedOutAgainOnceSwitchedOffAndMadeOnlyWhenAllAreAtWork) {
  World world;
  int built = 0;
  const TemplateId tpl = world.templates().Register("thing", [&built](World& w) {
    ++built;
    return w.Create("Thing").id();
  });
  TemplatePool pool;
  pool.Prepare(world, tpl, {});
  pool.Prepare(world, tpl, {});
  EXPECT_EQ(built, 1) << "one ready copy is enough";

  SceneObject* a = pool.Take(world, tpl, {});
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(a->activeSelf()) << "the caller places it, then switches it on";
  a->SetActive(true);
  SceneObject* b = pool.Take(world, tpl, {});
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b->id(), a->id());
  EXPECT_EQ(built, 2);
  b->SetActive(true);
  a->SetActive(false);
  EXPECT_EQ(pool.Take(world, tpl, {})->id(), a->id());
  EXPECT_EQ(built, 2);

  // Destroyed by something else: forgotten, never handed out as a dead object.
  const ObjectId gone = a->id();
  world.Destroy(gone);
  world.Step(1.0 / 60);
  b->SetActive(false);
  EXPECT_EQ(pool.Take(world, tpl, {})->id(), b->id());
  EXPECT_EQ(pool.size(), 1u);

  // Registered again: the old copies are stale.
  const TemplateId same = world.templates().Register("thing", [](World& w) { return w.Create("Thing 2").id(); });
  ASSERT_EQ(same, tpl);
  SceneObject* fresh = pool.Take(world, tpl, {});
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->name(), "Thing 2");
}
