// Trigger contacts: which pairs report, when, in what order, and what a receiver may do meanwhile.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsScene.h"

using namespace eng;
using physics_test::AddBox;
using physics_test::AddRunner;

namespace {

// Writes "receiver<-other" for every contact; an optional reaction runs after it.
struct ContactLog : Component {
  // Borrowed from the test and shared between logs; when null, contacts still go into infos.
  std::vector<std::string>* out = nullptr;
  std::function<void(const ContactInfo&)> react;
  std::vector<ContactInfo> infos;
  void Contact(const ContactInfo& info) override {
    infos.push_back(info);
    // Get is dereferenced unchecked, so the other object must still exist when its contact is
    // delivered.
    if (out) out->push_back(object().name() + "<-" + world().Get(info.other)->name());
    // Runs last, so the contact is already written down when a reaction destroys or switches off
    // something.
    if (react) react(info);
  }
};

class PhysicsContactsTest : public ::testing::Test {
 protected:
  // The log goes on the collider's object, not on the collider, so it hears the contacts of every
  // collider there.
  ContactLog& Listen(Component& c) {
    auto& log = c.object().Add<ContactLog>();
    log.out = &calls;
    return log;
  }
  World w;
  // One list for all listeners, which makes the order between different receivers visible.
  std::vector<std::string> calls;
};

}  // namespace

TEST_F(PhysicsContactsTest, EnterFiresOnceForBothSidesAndAgainAfterSeparation) {
  auto& runner = AddRunner(w, {0, 0, 0});
  // The coin spans z 4.5 .. 5.5, well clear of the runner, so the first step has nothing to
  // report.
  auto& coin = AddBox(w, "coin", {0, 1, 5}, {1, 1, 1}, true, "Coin");
  ContactLog& runnerLog = Listen(runner);
  Listen(coin);
  SceneObject& c = coin.object();
  w.Step(1.0 / 60);
  EXPECT_TRUE(calls.empty());

  c.SetPosition({0, 1, 0.6});  // now overlaps the runner's box (z -0.5 .. 0.5) by 0.1
  w.Step(1.0 / 60);
  // The runner was made first, so it is told first.
  EXPECT_EQ(calls, (std::vector<std::string>{"runner<-coin", "coin<-runner"}));
  ASSERT_EQ(runnerLog.infos.size(), 1u);
  const ContactInfo& info = runnerLog.infos[0];
  EXPECT_EQ(info.self, runner.objectId());
  EXPECT_EQ(info.other, c.id());
  EXPECT_EQ(info.selfCollider, runner.id());
  EXPECT_EQ(info.otherCollider, coin.id());
  EXPECT_EQ(info.otherTag, Name("Coin"));
  EXPECT_TRUE(info.otherIsTrigger);
  // Deliveries are counted for each side: one pair makes two.
  EXPECT_EQ(w.physics().contactsDelivered(), 2u);

  calls.clear();
  for (int i = 0; i < 3; ++i) w.Step(1.0 / 60);
  EXPECT_TRUE(calls.empty()) << "a pair that stays overlapping fires once";
  // The pair is still held although it no longer fires; that is how the next step knows it is not
  // new.
  EXPECT_EQ(w.physics().overlapCount(), 1u);

  // The coin now spans z 0.5 .. 1.5 and begins exactly where the runner's box ends.
  c.SetPosition({0, 1, 1.0});  // faces touch: not an overlap
  w.Step(1.0 / 60);
  c.SetPosition({0, 1, 0.6});
  w.Step(1.0 / 60);
  EXPECT_EQ(calls, (std::vector<std::string>{"runner<-coin", "coin<-runner"})) << "separated, then entered again";
}

TEST_F(PhysicsContactsTest, OnlyOverlapsWithATriggerReport) {
  struct Case {
    const char* what;
    bool aTrigger, bTrigger;
    Vec3 bCenter;
    bool sphereB;  // b is a sphere of radius 0.5 instead of a unit box
    bool sameObject;
    bool reports;
  };
  // Box a spans -0.5 .. 0.5 on each axis. The sphere at (0.9, 0.9) is nearest to the edge (0.5,
  // 0.5), about 0.57 away and so beyond its radius of 0.5, although its bounding box overlaps a.
  // At (0.9, 0) the face is only 0.4 away.
  const Case cases[] = {
      {"two solids", false, false, {0.5, 0, 0}, false, false, false},
      {"trigger and solid", true, false, {0.5, 0, 0}, false, false, true},
      {"two triggers", true, true, {0.5, 0, 0}, false, false, true},
      {"faces touching", true, false, {1.0, 0, 0}, false, false, false},
      {"same object", true, false, {0, 0, 0}, false, true, false},
      {"sphere off the box's edge", true, false, {0.9, 0.9, 0}, true, false, false},
      {"sphere into the box's face", true, false, {0.9, 0, 0}, true, false, true},
  };
  for (const Case& k : cases) {
    World world;
    auto& a = AddBox(world, "a", {0, 0, 0}, {1, 1, 1}, k.aTrigger);
    // In the same-object case both colliders sit on a's object, and they must not report however
    // much they overlap.
    SceneObject& host = k.sameObject ? a.object() : world.Create("b");
    if (!k.sameObject) host.SetPosition(k.bCenter);
    Collider* b;
    if (k.sphereB) {
      auto& s = host.Add<SphereCollider>();
      s.radius = 0.5;
      b = &s;
    } else {
      // The size stays at its default, the unit box that the table's distances count on.
      auto& box = host.Add<BoxCollider>();
      b = &box;
    }
    b->isTrigger = k.bTrigger;
    world.physics().Step();
    // Nobody listens in these worlds; the counter shows the deliveries without a receiver.
    EXPECT_EQ(world.physics().contactsDelivered(), k.reports ? 2u : 0u) << k.what;
  }
}

TEST_F(PhysicsContactsTest, PairsAreDeliveredByCreationOrderNotByPlacement) {
  // Made in the order far, runner, near; z order is the other way round.
  auto& far = AddBox(w, "far", {0, 1, 0.4}, {1, 1, 1}, true);
  // In z, far spans -0.1 .. 0.9, the runner -0.5 .. 0.5 and near -0.9 .. 0.1, so all three overlap
  // one another and make three pairs.
  auto& runner = AddRunner(w, {0, 0, 0});
  auto& near = AddBox(w, "near", {0, 1, -0.4}, {1, 1, 1}, true);
  Listen(far);
  Listen(runner);
  Listen(near);
  w.physics().Step();
  // Pairs go by their earlier-made member, then by the later one, and within a pair the
  // earlier-made side hears first.
  EXPECT_EQ(calls, (std::vector<std::string>{"far<-runner", "runner<-far", "far<-near", "near<-far",
                                             "runner<-near", "near<-runner"}));
}

TEST_F(PhysicsContactsTest, AReceiverMayDestroyOrSwitchOffObjectsWhileContactsAreDelivered) {
  auto& runner = AddRunner(w, {0, 0, 0});
  auto& first = AddBox(w, "first", {0, 1, 0}, {1, 1, 1}, true);
  auto& second = AddBox(w, "second", {0, 1, 0.2}, {1, 1, 1}, true);
  ObjectId secondId = second.objectId();
  // Runs during the very first call, while the pairs of second are still waiting for delivery.
  Listen(runner).react = [&](const ContactInfo&) { w.Destroy(secondId); };
  // The first coin switches itself off when touched, as a collected coin does.
  Listen(first).react = [&](const ContactInfo&) { first.object().SetActive(false); };
  Listen(second);
  w.physics().Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"runner<-first", "first<-runner"}))
      << "the pairs of the destroyed coin are skipped; first and second never pair (both switched off)";

  // A side that switches itself off first still lets the other side hear of the contact.
  World w2;
  std::vector<std::string> calls2;
  // Made before the runner, so the coin is told first and is already inactive when the runner's
  // turn comes.
  auto& coin = AddBox(w2, "coin", {0, 1, 0}, {1, 1, 1}, true);
  auto& runner2 = AddRunner(w2, {0, 0, 0});
  auto& coinLog = coin.object().Add<ContactLog>();
  coinLog.out = &calls2;
  coinLog.react = [&](const ContactInfo&) { coin.object().SetActive(false); };
  runner2.object().Add<ContactLog>().out = &calls2;
  w2.physics().Step();
  EXPECT_EQ(calls2, (std::vector<std::string>{"coin<-runner", "runner<-coin"}));
}

TEST_F(PhysicsContactsTest, InactiveCollidersTakeNoPartAndDropTheirPairs) {
  auto& runner = AddRunner(w, {0, 0, 0});
  auto& coin = AddBox(w, "coin", {0, 1, 0}, {1, 1, 1}, true);
  Listen(runner);
  coin.SetEnabled(false);
  w.physics().Step();
  EXPECT_TRUE(calls.empty()) << "a disabled collider";
  // Only the runner is counted; a disabled collider leaves the count.
  EXPECT_EQ(w.physics().colliderCount(), 1u);

  coin.SetEnabled(true);
  w.physics().Step();
  // Only the runner has a log, so each contact adds one line from here on; the list is not cleared
  // in this test.
  EXPECT_EQ(calls, std::vector<std::string>{"runner<-coin"});

  coin.object().SetActive(false);
  w.physics().Step();
  EXPECT_EQ(w.physics().overlapCount(), 0u) << "an inactive object's pairs are dropped";
  coin.object().SetActive(true);
  w.physics().Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"runner<-coin", "runner<-coin"})) << "still overlapping: fires again";
  // No step runs while the collider is off. Comparing the overlaps of one step with the next would
  // see no change, so the switch itself has to make the pair new.
  coin.SetEnabled(false);
  coin.SetEnabled(true);  // a pooled coin reused at once
  w.physics().Step();
  EXPECT_EQ(calls.size(), 3u) << "off and on again between two steps fires again too";

  w.Destroy(coin.objectId());
  w.Step(0);  // no physics step, the destroy is flushed
  EXPECT_EQ(w.physics().colliderCount(), 1u);
  w.physics().Step();
  EXPECT_EQ(w.physics().overlapCount(), 0u);
}

TEST_F(PhysicsContactsTest, MoverWithDetectionOffReportsNothingForAnyOfItsObjectsColliders) {
  auto& runner = AddRunner(w, {0, 0, 0});
  // At the object's position it spans -1.5 .. 1.5 on each axis, so the coin overlaps both it and
  // the mover.
  auto& magnet = runner.object().Add<BoxCollider>();  // the runner's own pickup range
  magnet.isTrigger = true;
  magnet.size = {3, 3, 3};
  auto& coin = AddBox(w, "coin", {0, 1, 0}, {1, 1, 1}, true);
  Listen(coin);
  runner.detectCollisions = false;
  w.physics().Step();
  EXPECT_TRUE(calls.empty());
  RaycastHit hit;
  // The coin lies on this ray too; the last argument, false, keeps triggers out, so a hit could
  // only be the mover.
  EXPECT_FALSE(w.physics().Raycast({0, 1, -10}, {0, 0, 1}, 100, hit, kAllLayers, false))
      << "rays pass through it too";

  runner.detectCollisions = true;
  // Pairs suppressed while detection was off were not remembered as old: both fire now, though
  // nothing has moved.
  w.physics().Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"coin<-runner", "coin<-runner"})) << "the mover and its magnet";

  // Switched off by a receiver in the middle of the delivery: its later pairs are skipped.
  auto& other = AddBox(w, "other", {-0.6, 1, 5}, {1, 1, 1}, true);
  Listen(other);
  auto& coin2 = AddBox(w, "coin2", {0.6, 1, 5}, {1, 1, 1}, true);
  Listen(coin2);
  calls.clear();
  // Here the mover and the magnet each overlap both other and coin2, so four pairs are due in the
  // step. The two coins are 0.2 apart and make none between them.
  runner.object().SetPosition({0, 0, 5});
  coin.object().SetActive(false);
  // The flag goes off during the first call; the other side of that pair is still told, and the
  // remaining three pairs are not.
  Listen(runner).react = [&](const ContactInfo&) { runner.detectCollisions = false; };
  w.physics().Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"runner<-other", "other<-runner"}))
      << "the pair under way ends; every later pair with the runner or its magnet is skipped";
}

// Shapes are worked out again only for colliders that moved; every way of moving one counts.
TEST_F(PhysicsContactsTest, EveryKindOfPlacementChangeReachesTheContacts) {
  // Each case first arranges the target away from the probe at the origin, then makes one change
  // that must bring it into overlap.
  struct Case {
    const char* what;
    std::function<void(SceneObject&target, SceneObject&parent, SceneObject&grandparent)> arrange, change;
  };
  const Quat half = Quat::AngleAxis(180, Vec3::Up());
  const std::vector<Case> cases = {
      {"its parent moved",
       [](SceneObject& t, SceneObject& p, SceneObject&) {
         // Passing false to SetParent keeps the local place, so the target lands at the parent's z
         // of 10.
         p.SetLocalPosition({0, 0, 10});
         t.SetParent(p.id(), false);
       },
       [](SceneObject&, SceneObject& p, SceneObject&) {
         // Only the parent is touched: the target must count as moved although its own local
         // placement is the same.
         p.SetLocalPosition({0, 0, 0});
       }},
      {"its grandparent moved",
       [](SceneObject& t, SceneObject& p, SceneObject& g) {
         g.SetLocalPosition({0, 0, 10});
         p.SetParent(g.id(), false);
         t.SetParent(p.id(), false);
       },
       [](SceneObject&, SceneObject&, SceneObject& g) {
         // The change has to come down through two levels to reach the target.
         g.SetLocalPosition({0, 0, 0});
       }},
      {"its parent turned",
       [](SceneObject& t, SceneObject& p, SceneObject&) {
         // The target starts at z 5 + 5 = 10; half a turn of the parent flips its offset, giving 5
         // - 5 = 0.
         p.SetLocalPosition({0, 0, 5});
         t.SetParent(p.id(), false);
         t.SetLocalPosition({0, 0, 5});
       },
       [half](SceneObject&, SceneObject& p, SceneObject&) { p.SetLocalRotation(half); }},
      {"its parent shrank",
       [](SceneObject& t, SceneObject& p, SceneObject&) {
         t.SetParent(p.id(), false);
         t.SetLocalPosition({0, 0, 5});
       },
       [](SceneObject&, SceneObject& p, SceneObject&) {
         // The target's centre comes to z 5 * 0.1 = 0.5, right on the probe's face, so even a
         // thinner box reaches inside.
         p.SetLocalScale({1, 1, 0.1});
       }},
      {"it turned about a centre off its pivot",
       [](SceneObject& t, SceneObject&, SceneObject&) {
         // The object stays at z 5 throughout; only the box moves, from 5 + 5 = 10 to 5 - 5 = 0.
         t.SetLocalPosition({0, 0, 5});
         t.Get<BoxCollider>()->center = {0, 0, 5};
       },
       [half](SceneObject& t, SceneObject&, SceneObject&) { t.SetLocalRotation(half); }},
      {"its sphere turned about a centre off its pivot",
       [](SceneObject& t, SceneObject&, SceneObject&) {
         // With the box off, the sphere alone can report. Turning leaves a sphere's form as it
         // was, but its offset centre still swings from z 10 to 0.
         t.Get<BoxCollider>()->SetEnabled(false);
         auto& s = t.Add<SphereCollider>();
         s.isTrigger = true;
         t.SetLocalPosition({0, 0, 5});
         s.center = {0, 0, 5};
       },
       [half](SceneObject& t, SceneObject&, SceneObject&) { t.SetRotation(half); }},
      {"it grew",
       [](SceneObject& t, SceneObject&, SceneObject&) {
         t.SetLocalPosition({0, 0, 3});
       },
       [](SceneObject& t, SceneObject&, SceneObject&) {
         // A plain field write, with no setter to announce it: the box grows from z 2.5 .. 3.5 to
         // -0.5 .. 6.5.
         t.Get<BoxCollider>()->size = {1, 1, 7};
       }},
      {"its centre moved",
       [](SceneObject& t, SceneObject&, SceneObject&) {
         t.SetLocalPosition({0, 0, 3});
       },
       [](SceneObject& t, SceneObject&, SceneObject&) {
         // Also a bare field write; the box's centre lands at z 3 - 3 = 0.
         t.Get<BoxCollider>()->center = {0, 0, -3};
       }},
      {"it left a far parent, keeping its local place",
       [](SceneObject& t, SceneObject& p, SceneObject&) {
         // The target's local place is the origin: z 10 under this parent, and 0 once it has none.
         p.SetLocalPosition({0, 0, 10});
         t.SetParent(p.id(), false);
       },
       [](SceneObject& t, SceneObject&, SceneObject&) { t.SetParent({}, false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World world;
    std::vector<std::string> seen;
    auto& probe = AddBox(world, "probe", {0, 0, 0}, {1, 1, 1});
    probe.object().Add<ContactLog>().out = &seen;
    SceneObject& grandparent = world.Create("grandparent");
    SceneObject& parent = world.Create("parent");
    SceneObject& target = AddBox(world, "target", {0, 0, 0}, {1, 1, 1}, true).object();
    c.arrange(target, parent, grandparent);
    // Several steps with nothing moving, so that the change is met by a shape already worked out
    // in an earlier step.
    for (int i = 0; i < 3; ++i) world.physics().Step();
    EXPECT_TRUE(seen.empty()) << "apart at first";
    c.change(target, parent, grandparent);
    world.physics().Step();
    // Exactly one line: the probe alone has a log, and the new pair fires once.
    EXPECT_EQ(seen, std::vector<std::string>{"probe<-target"});
  }
}
