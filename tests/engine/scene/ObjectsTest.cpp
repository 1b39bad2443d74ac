// Handles, finds, templates, keep-alive objects and scene loading.
#include <gtest/gtest.h>

#include "engine/Engine.h"

using namespace eng;

namespace {
// Covers what survives a destroy or a scene load and what does not: handles, finds, placement in
// the hierarchy, templates, scene changes and subscriptions. Destroy, ReloadScene and
// LoadSceneAsync take effect in a later Step, so the tests step the world before they look at the
// result, while LoadSceneNow needs no Step. Marker and Derived carry a value that tells which
// component a find returned, and Counter counts its hooks.
struct Marker : Component {
  int value = 0;
};
struct Derived : Marker {};
struct Counter : Component {
  static inline int inits = 0, destroyed = 0;
  void Init() override { ++inits; }
  void Destroyed() override { ++destroyed; }
};
}  // namespace

TEST(ObjectsTest, StaleHandlesReadEmptyAndSlotsAreReused) {
  World w;
  auto& a = w.Create("a");
  ObjectId id = a.id();
  Ref<Marker> ref = &a.Add<Marker>();
  ObjRef oref = a;
  w.Destroy(id);
  EXPECT_TRUE(ref) << "still there until the end of the frame";
  w.Step(0.016);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(oref);
  EXPECT_EQ(w.Get(id), nullptr);
  oref.SetActive(true);  // harmless on an empty reference
  auto& b = w.Create("b");
  EXPECT_EQ(b.id().index, id.index) << "slot reused";
  EXPECT_NE(b.id(), id) << "with a new generation";
  // The index now belongs to b, so without the generation check the old id would hand out b.
  EXPECT_EQ(w.Get(id), nullptr);
}

TEST(ObjectsTest, FindsSeeOnlyActiveLiveObjectsInCreationOrder) {
  World w;
  auto& a = w.Create("one");
  a.SetTag("Coin");
  auto& b = w.Create("two");
  b.SetTag("Coin");
  auto& hidden = w.Create("three");
  hidden.SetTag("Coin");
  hidden.SetActive(false);
  a.Add<Marker>().value = 1;
  b.Add<Derived>().value = 2;
  EXPECT_EQ(w.CountWithTag("Coin"), 2);
  EXPECT_EQ(w.FindWithTag("Coin"), &a);
  EXPECT_EQ(w.FindByName("two"), &b);
  EXPECT_EQ(w.FindByName("three"), nullptr);
  EXPECT_EQ(w.FindComponent<Marker>()->value, 1);
  EXPECT_EQ(w.FindComponent<Derived>()->value, 2);
  // No Step follows: finds drop an object as soon as it is marked, while a reference to it holds
  // until the frame ends.
  w.Destroy(a.id());
  EXPECT_EQ(w.FindWithTag("Coin"), &b) << "an object being destroyed is not found";
  EXPECT_EQ(w.FindComponent<Marker>()->value, 2) << "derived types are found too";
  // "three" still carries Coin but is inactive, so moving b to Train brings the Coin count to 0.
  b.SetTag("Train");
  EXPECT_EQ(w.CountWithTag("Coin"), 0);
  EXPECT_EQ(w.CountWithTag("Train"), 1);
}

TEST(ObjectsTest, HierarchyTransformsAndChildLookup) {
  World w;
  auto& root = w.Create("root");
  root.SetPosition({10, 0, 100});
  root.SetLocalScale({2, 2, 2});
  auto& child = w.Create("child", root.id());
  child.SetLocalPosition({1, 0, 0});
  auto& grand = w.Create("grand", child.id());
  // The parent's scale applies to the local offset: 10 + 2 * 1 = 12 on x.
  EXPECT_EQ(child.position(), (Vec3{12, 0, 100}));
  EXPECT_EQ(root.FindChild("child/grand"), &grand);
  EXPECT_EQ(root.FindDescendant("grand"), &grand);
  EXPECT_EQ(root.FindChild("nope"), nullptr);
  // The empty id makes grand a root, so its local position has to take over the whole world
  // position.
  grand.SetParent({}, true);
  EXPECT_EQ(grand.position(), (Vec3{12, 0, 100})) << "world placement kept";
  root.SetParent(grand.id());
  LogCapture log;
  // The chain is now grand, root, child, so putting grand under child would close it into a loop.
  grand.SetParent(child.id());  // would be a cycle: refused
  EXPECT_TRUE(log.Contains("cycle"));
}

TEST(ObjectsTest, TemplatesBuildFreshCopiesAndPrototypesNeverRun) {
  World w;
  // The counts are static and outlive a world, so they are zeroed before a Counter is made here.
  Counter::inits = Counter::destroyed = 0;
  w.templates().Register("Box", [](World& world) {
    auto& root = world.Create("Box");
    root.Add<Counter>();
    auto& lid = world.Create("Lid", root.id());
    lid.Add<Marker>().value = 7;
    return root.id();
  });
  ObjectId proto = w.MakePrototype("Box");
  EXPECT_EQ(Counter::inits, 0) << "the stored copy never runs its hooks";
  // Its own flag is not enough to start a prototype: it stays outside the active hierarchy, as the
  // check on activeInHierarchy shows.
  w.Get(proto)->SetActive(true);
  EXPECT_EQ(Counter::inits, 0);
  EXPECT_FALSE(w.Get(proto)->activeInHierarchy());

  auto& parent = w.Create("Canvas");
  ObjectId a = w.InstantiateCopyOf(proto, parent.id());
  ObjectId b = w.Instantiate("Box");
  // One Init for each of the two copies and none from the prototype.
  EXPECT_EQ(Counter::inits, 2);
  EXPECT_NE(a, b);
  EXPECT_EQ(w.Get(a)->parent(), parent.id());
  EXPECT_EQ(w.Get(a)->FindChild("Lid")->Get<Marker>()->value, 7);

  LogCapture log;
  EXPECT_TRUE(w.Instantiate("Nope").IsNull());
  // "Canvas" is an ordinary object and no prototype, so copying it gives a null id and an error,
  // as the unknown name does.
  EXPECT_TRUE(w.InstantiateCopyOf(parent.id()).IsNull());
  EXPECT_EQ(log.CountLevel(LogLevel::Error), 2);
}

TEST(ObjectsTest, SceneLoadsKeepOnlyKeptAliveObjects) {
  World w;
  int builds = 0;
  w.scenes().Register("Menu", [&](World& world) {
    ++builds;
    world.Create("scene-object");
    auto& holder = world.Create("holder");
    world.KeepAlive(holder.id());
  });
  w.LoadSceneNow("Menu");
  EXPECT_EQ(w.sceneName(), "Menu");
  ObjRef first = w.FindByName("holder");
  ObjRef obj = w.FindByName("scene-object");
  w.ReloadScene();
  EXPECT_TRUE(obj) << "a load happens at the end of the frame";
  w.Step(0.016);
  EXPECT_EQ(builds, 2);
  EXPECT_FALSE(obj);
  // The builder ran again in full, so a second "holder" now stands beside the kept one; this
  // reference still means the first.
  EXPECT_TRUE(first) << "kept alive across the load";
  EXPECT_NE(w.FindByName("scene-object"), nullptr);

  LogCapture log;
  w.LoadScene("Missing");
  EXPECT_TRUE(log.Contains("unknown scene 'Missing'"));
}

TEST(ObjectsTest, AsyncLoadReportsProgressThenActivates) {
  World w;
  w.scenes().Register("A", [](World& world) { world.Create("in-a"); });
  w.scenes().Register("B", [](World& world) { world.Create("in-b"); });
  w.LoadSceneNow("A");
  w.scenes().asyncFrames = 4;
  auto op = w.LoadSceneAsync("B");
  std::vector<float> progress;
  while (!op->isDone) {
    w.Step(0.016);
    progress.push_back(op->progress);
    // Ends the test if the load never finishes, where the loop would otherwise run for ever.
    ASSERT_LT(progress.size(), 10u);
  }
  EXPECT_EQ(progress.size(), 4u);
  EXPECT_LT(progress[0], progress[1]);
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(w.sceneName(), "B");
  EXPECT_EQ(w.FindByName("in-a"), nullptr);
  EXPECT_NE(w.FindByName("in-b"), nullptr);
}

TEST(ObjectsTest, ReceiverOfANotificationThatWasDestroyedIsNeverCalled) {
  World w;
  Multicast<int> changed;
  int calls = 0;
  auto& a = w.Create("a");
  auto& c = a.Add<Marker>();
  changed.Subscribe(c.id(), [&](int) { ++calls; });
  changed.Subscribe({}, [&](int) { calls += 10; });  // no owner: lives with the list
  changed.Raise(1);
  EXPECT_EQ(calls, 11);
  w.Destroy(a.id());
  w.Step(0.016);
  changed.Raise(2);
  // Only the handler without an owner ran: 11 + 10 = 21. A result of 22 would mean the dead
  // owner's handler was called too.
  EXPECT_EQ(calls, 21);
  EXPECT_EQ(changed.Count(), 1);
}

TEST(ObjectsTest, HandlersAddedWhileRaisingWaitForTheNextRaise) {
  World w;
  Multicast<> ev;
  int late = 0;
  // Each raise adds one more inner handler. The second raise runs the one added by the first and
  // not the one it adds itself, so late is 1 and not 2.
  ev.Subscribe({}, [&] { ev.Subscribe({}, [&] { ++late; }); });
  ev.Raise();
  EXPECT_EQ(late, 0);
  ev.Raise();
  EXPECT_EQ(late, 1);
}
