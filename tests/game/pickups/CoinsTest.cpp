// Coin behaviour: the magnet's pull, the jetpack trail, and the clearance volumes on track objects.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/pickups/CoinScript.h"
#include "game/pickups/HurdleForCoins.h"
#include "game/pickups/UpperCoinsScript.h"
#include "game/player/RunnerTestRig.h"
#include "game/track/ObjectPoolingManager.h"

using namespace eng;

namespace {
// Used two ways: registered as the template the trail's pool makes coins from, and called directly
// by the magnet test. It sets no position, so the caller has to place the coin.
ObjectId MakeCoin(World& w) {
  auto& coin = w.Create("Coin");
  coin.SetTag("Coin");
  auto& sphere = coin.Add<SphereCollider>();
  sphere.isTrigger = true;
  coin.Add<CoinScript>();
  return coin.id();
}

// The rig plus a coin pool for the trail.
struct TrailRig : RunnerTestRig {
  explicit TrailRig(Prefs* prefs = nullptr) : RunnerTestRig(prefs) {
    World::BuildScope scope(world);
    TemplateId coin = world.templates().Register("TestCoin", MakeCoin);
    auto& poolObj = world.Create("Pools");
    auto& pool = poolObj.Add<ObjectPooling>();
    pool.objectToPool = {coin};
    poolObj.Add<ObjectPoolingManager>().coinPool = &pool;
  }
  std::vector<Vec3> TrailPositions() {
    std::vector<Vec3> out;
    for (const ObjRef& c : UpperCoinsScript::instance()->UpperCoinList) out.push_back(c->position());
    return out;
  }
};
}  // namespace

TEST(UpperCoinsScriptTest, TrailLengthGrowsWithTheFlightTime) {
  EXPECT_EQ(UpperCoinsScript::TrailLength(7), 70);
  EXPECT_EQ(UpperCoinsScript::TrailLength(9), 90);
  // The half second adds 4 coins, not 5: ten a second would make 95, so the expected length can't
  // be had by multiplying the time by ten.
  EXPECT_EQ(UpperCoinsScript::TrailLength(9.5f), 94);
}

TEST(UpperCoinsScriptTest, ASeventyCoinTrailSwitchesLaneEveryTenCoinsAndClearsAfterTheFlight) {
  TrailRig t;
  t.runner().RightSwiped();
  // Lets the lane change finish, so the flight starts at x 7 and z0 is read right where it takes
  // off.
  t.Seconds(0.5);
  const double z0 = t.Pos().z;
  t.powers().EnableJetPack();
  t.Seconds(1.5);
  std::vector<Vec3> trail = t.TrailPositions();
  ASSERT_EQ(trail.size(), 70u);
  EXPECT_EQ(t.gm().numberOfUpperCoins, 70);
  // With the first coin at z0 + 106 and 6 units between coins, the 70th lies at z0 + 106 + 69 * 6
  // = z0 + 520.
  EXPECT_NEAR(trail[0].z, z0 + 106, 1e-9);
  EXPECT_NEAR(trail[1].z - trail[0].z, 6, 1e-9);
  for (size_t i = 0; i < trail.size(); ++i) {
    EXPECT_EQ(trail[i].y, 30);
    // Coins 1 to 9 give run 0, so the first lane has nine coins. Coins 10 to 19 give run 1 in the
    // middle, 20 to 29 run 2 on a side, and coin 70 alone gives run 7.
    const size_t run = (i + 1) / 10;  // coin i + 1 of the trail; every 10th starts a new lane
    if (run % 2 == 1) {
      EXPECT_EQ(trail[i].x, 0) << "coin " << i + 1;
    } else if (run == 0) {
      EXPECT_EQ(trail[i].x, 7) << "the runner's lane first";
    } else {
      EXPECT_NE(trail[i].x, 0) << "coin " << i + 1;
    }
  }
  // With the 1.5 s above this makes 7.9 s since take-off, 0.9 s after a 7 s flight. The next 0.2 s
  // crosses the 8 s mark.
  t.Seconds(5.5 + 0.9);
  EXPECT_EQ(t.TrailPositions().size(), 70u) << "cleared 1 s after the flight";
  t.Seconds(0.2);
  EXPECT_TRUE(UpperCoinsScript::instance()->UpperCoinList.empty());
}

TEST(UpperCoinsScriptTest, TwoFlyingSecondsMakeNinetyCoinsAndAReusedCoinIsLeftInPlace) {
  Prefs prefs;
  prefs.SetFloat("Flying", 2);
  TrailRig t(&prefs);
  t.powers().EnableJetPack();
  t.Seconds(2);
  ASSERT_EQ(t.TrailPositions().size(), 90u);
  // One trail coin is collected and the pool hands it out again for a row on the ground.
  SceneObject* reused = UpperCoinsScript::instance()->UpperCoinList[0].get();
  // An inactive coin is free for the pool to hand out, yet it still stands in UpperCoinList. That
  // stale entry is what Reset has to cope with.
  reused->SetActive(false);
  ObjectPooling* pool = ObjectPoolingManager::instance()->coinPool.get();
  ASSERT_EQ(pool->GetObject(), reused);
  reused->SetPosition({0, 1.5, 500});
  reused->SetActive(true);
  UpperCoinsScript::instance()->Reset();
  EXPECT_TRUE(reused->activeSelf());
  // The one active coin is the reused one; the other 89 of the trail were switched off.
  EXPECT_EQ(pool->ActiveCount(), 1);
}

TEST(CoinScriptTest, OnlyACoinEnteringTheCollectorWhileTheMagnetIsOnIsPulled) {
  TrailRig t;
  ObjectId early = MakeCoin(t.world);
  t.world.Get(early)->SetPosition({7, 1.5, 14});  // inside the collector before the magnet
  // The early coin's entry has to happen before the magnet is on, because only an entry made while
  // it is on starts a pull.
  t.Step(2);
  t.powers().EnableMagnet();
  ObjectId late = MakeCoin(t.world);
  // The runner stays in the middle lane at x 0, so a coin at x -7 can be collected only if it is
  // pulled.
  t.world.Get(late)->SetPosition({-7, 1.5, 40});
  t.Seconds(1);
  EXPECT_FALSE(t.world.Get(early)->Get<CoinScript>()->moveCoinTowardsPlayer);
  EXPECT_TRUE(t.world.Get(early)->activeSelf()) << "left lying in its lane";
  EXPECT_FALSE(t.world.Get(late)->activeSelf()) << "pulled across to the runner and collected";
  EXPECT_EQ(GamePlayGUI::Instance()->coinsCollected, 1);
}

TEST(HurdleComponentsTest, AnObstaclesHurdleSwitchesOffTheCoinsAndLettersInsideIt) {
  RunnerTestRig t;
  // The volume spans z 198 to 202, which holds the coin at 200 and the letter at 201 but not the
  // coin at 210. At x 20 all of them are clear of the runner's lanes.
  auto& hurdle = t.Trigger("Untagged", {20, 1, 200}, {4, 4, 4}, "Hurdle");
  hurdle.Add<HurdleForCoins>();
  auto& coin = t.Trigger("Coin", {20, 1, 200}, {1, 1, 1});
  auto& letter = t.Trigger("alphabet", {20, 1, 201}, {1, 1, 1});
  auto& outside = t.Trigger("Coin", {20, 1, 210}, {1, 1, 1});
  t.Step();
  EXPECT_FALSE(coin.activeSelf());
  EXPECT_FALSE(letter.activeSelf());
  EXPECT_TRUE(outside.activeSelf());
}
