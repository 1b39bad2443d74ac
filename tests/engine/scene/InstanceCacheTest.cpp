// The lookup behind every static Instance(): the cached one while it lives, a fresh find when it is
// gone, and a remembered "none here" that holds until a scene loads or one becomes active.
#include <gtest/gtest.h>

#include "engine/Engine.h"

using namespace eng;

namespace {
struct Manager : Component {};
// Only the exact type's own activity refreshes a remembered miss; a subclass shows whether the
// lookup looked again.
struct LateManager : Manager {};

InstanceCache<Manager> cache;

struct SelfFinding : Component {
  static inline InstanceCache<SelfFinding> instance;
  SelfFinding* seen = nullptr;
  void Init() override { seen = instance.Find(); }
};
}  // namespace

TEST(InstanceCacheTest, KeepsTheLiveOneAndFindsAnotherOnceItIsGone) {
  World w;
  cache.Reset();
  auto& first = w.Create("first").Add<Manager>();
  auto& second = w.Create("second").Add<Manager>();
  EXPECT_EQ(cache.Find(), &first);
  w.Destroy(first.objectId());
  w.Step(0.016);
  EXPECT_EQ(cache.Find(), &second);
  cache = &second;
  EXPECT_EQ(cache.get(), &second);
}

TEST(InstanceCacheTest, AMissHoldsUntilOneBecomesActiveOrTheSceneLoads) {
  World w;
  w.scenes().Register("Other", [](World&) {});
  cache.Reset();
  EXPECT_EQ(cache.Find(), nullptr);

  // Not looked for again: a subclass does not refresh the exact type's miss.
  auto& late = w.Create("late").Add<LateManager>();
  EXPECT_EQ(cache.Find(), nullptr) << "the miss is remembered";
  w.Create("noise").Add<Component>();
  EXPECT_EQ(cache.Find(), nullptr) << "other types do not refresh it";

  // A switched-off one switched on again is found.
  auto& off = w.Create("off");
  off.SetActive(false);
  auto& m = off.Add<Manager>();
  EXPECT_EQ(cache.Find(), nullptr);
  off.SetActive(true);
  EXPECT_EQ(cache.Find(), &m);
  w.Destroy(off.id());
  w.Step(0.016);
  EXPECT_EQ(cache.Find(), &late) << "with the cached one gone the next find looks again";

  // A scene load forgets the miss.
  cache.Reset();
  w.Destroy(late.objectId());
  w.Step(0.016);
  EXPECT_EQ(cache.Find(), nullptr);
  auto& keep = w.Create("kept");
  w.KeepAlive(keep.id());
  auto& kept = keep.Add<LateManager>();
  EXPECT_EQ(cache.Find(), nullptr);
  w.LoadSceneNow("Other");
  EXPECT_EQ(cache.Find(), &kept);
}

TEST(InstanceCacheTest, AManagerLookingItselfUpInItsInitFindsItselfAfterAnEarlierMiss) {
  World w;
  EXPECT_EQ(SelfFinding::instance.Find(), nullptr);
  SelfFinding* made = nullptr;
  {
    World::BuildScope scope(w);
    made = &w.Create("m").Add<SelfFinding>();
    EXPECT_EQ(SelfFinding::instance.Find(), nullptr) << "not active before the build ends";
  }
  EXPECT_EQ(made->seen, made);
}

TEST(InstanceCacheTest, AMissOfOneWorldIsNotTakenIntoTheNext) {
  cache.Reset();
  {
    World w;
    EXPECT_EQ(cache.Find(), nullptr);
  }
  World w;
  auto& late = w.Create("late").Add<LateManager>();  // leaves the exact type's stamp as it was
  EXPECT_EQ(cache.Find(), &late);
}
