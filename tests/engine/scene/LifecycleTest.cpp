// The hook order of the frame loop, pinned by a component that records every call.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/AllocationCounter.h"

using namespace eng;

namespace {

// Pins the order of component hooks by having a Recorder append its tag and the hook's name to one
// shared list. The fixture points gCalls at its own vector before a test and resets it afterwards.
// Take hands out what was recorded since the last Take and empties the list, so an expectation
// covers just the steps in between. The allocation test at the end uses a world of its own and no
// Recorder.
std::vector<std::string>* gCalls = nullptr;

class Recorder : public Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {
    RegisterOp("Ping", [this] { Rec("Ping"); });
  }
  void Init() override { Rec("Init"); }
  void Enabled() override { Rec("Enabled"); }
  void Begin() override { Rec("Begin"); }
  void Tick() override { Rec("Tick"); }
  void LateTick() override { Rec("LateTick"); }
  void PhysicsTick() override { Rec("PhysicsTick"); }
  void Disabled() override { Rec("Disabled"); }
  void Destroyed() override { Rec("Destroyed"); }
  void ApplicationPause(bool p) override { Rec(p ? "Pause" : "Resume"); }
  void ApplicationQuit() override { Rec("Quit"); }
  void Rec(const char* what) {
    // The fixture's world is destroyed after TearDown has reset gCalls, so a hook that runs that
    // late finds null and records nothing.
    if (gCalls) gCalls->push_back(tag_ + ":" + what);
  }

 private:
  std::string tag_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { gCalls = &calls; }
  void TearDown() override { gCalls = nullptr; }
  std::vector<std::string> Take() {
    auto c = calls;
    calls.clear();
    return c;
  }
  std::vector<std::string> calls;
  World world;
};

using V = std::vector<std::string>;

}  // namespace

TEST_F(LifecycleTest, FrameRunsHooksInTheirFixedOrder) {
  auto& o = world.Create("a");
  auto& r = o.Add<Recorder>("a");
  EXPECT_EQ(Take(), (V{"a:Init", "a:Enabled"}));  // at once, outside a build
  // A delay of 0 does not run the call here; it runs in the next frame, between Tick and LateTick.
  r.Invoke("Ping", 0);
  world.Step(1.0 / 60);
  // No PhysicsTick in this frame, although it lasts a full 1/60 s: the component had not begun
  // before it.
  EXPECT_EQ(Take(), (V{"a:Begin", "a:Tick", "a:Ping", "a:LateTick"}));
  world.Step(1.0 / 60);
  EXPECT_EQ(Take(), (V{"a:PhysicsTick", "a:Tick", "a:LateTick"}));
  const eng::ObjectId id = o.id();  // `o` is gone once the frame ends
  world.Destroy(id);
  EXPECT_TRUE(Take().empty());  // deferred
  world.Step(1.0 / 60);
  EXPECT_EQ(Take(), (V{"a:Disabled", "a:Destroyed"}));  // skipped by the frame, gone at its end
  EXPECT_FALSE(world.IsAlive(id));
}

TEST_F(LifecycleTest, BuildBatchDefersInitUntilTheTreeIsWired) {
  {
    World::BuildScope build(world);
    auto& p = world.Create("p");
    p.Add<Recorder>("p");
    auto& c = world.Create("c", p.id());
    c.Add<Recorder>("c");
    EXPECT_TRUE(Take().empty());
  }
  // The batch ends at the brace above. Init and Enabled come as a pair for one object before the
  // next, the parent first.
  EXPECT_EQ(Take(), (V{"p:Init", "p:Enabled", "c:Init", "c:Enabled"}));
}

TEST_F(LifecycleTest, ActivationRunsThroughTheHierarchy) {
  auto& p = world.Create("p");
  auto& c = world.Create("c", p.id());
  p.SetActive(false);
  c.Add<Recorder>("c");
  EXPECT_TRUE(Take().empty()) << "Init waits until the object is first active";
  p.SetActive(true);
  EXPECT_EQ(Take(), (V{"c:Init", "c:Enabled"}));
  c.SetActive(false);
  // c is already off by its own flag, so switching off its parent gives no second Disabled.
  p.SetActive(false);
  EXPECT_EQ(Take(), (V{"c:Disabled"}));
  c.SetActive(true);  // still under an inactive parent
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(c.activeInHierarchy());
  p.SetActive(true);
  EXPECT_EQ(Take(), (V{"c:Enabled"}));
}

TEST_F(LifecycleTest, ComponentEnableFlagAndBeginOnce) {
  auto& o = world.Create("o");
  auto& r = o.Add<Recorder>("o");
  // Uses up Begin, and the Take after it empties the list, so a second Begin would show in the
  // final check.
  world.Step(1.0 / 60);
  Take();
  r.SetEnabled(false);
  world.Step(1.0 / 60);
  r.SetEnabled(true);
  world.Step(1.0 / 60);
  EXPECT_EQ(Take(), (V{"o:Disabled", "o:Enabled", "o:PhysicsTick", "o:Tick", "o:LateTick"}))
      << "a disabled component gets no hooks; Begin runs only once";
}

TEST_F(LifecycleTest, PauseAndQuitReachRunningComponentsOnly) {
  world.Create("a").Add<Recorder>("a");
  auto& off = world.Create("off");
  off.SetActive(false);
  off.Add<Recorder>("off");
  Take();
  world.ApplicationPause(true);
  world.ApplicationPause(false);
  // Quit comes before the objects are taken down. The recorder under "off" never had its Init, and
  // so gets no Disabled or Destroyed either.
  world.Shutdown();
  EXPECT_EQ(Take(), (V{"a:Pause", "a:Resume", "a:Quit", "a:Disabled", "a:Destroyed"}));
}

TEST_F(LifecycleTest, DestroyInsideTheFrameSkipsRemainingHooks) {
  struct Killer : Component {
    ObjectId victim;
    void Tick() override { world().Destroy(victim); }
  };
  // k must be created before v: with the two swapped, v would tick before it was marked.
  auto& k = world.Create("k");
  auto& killer = k.Add<Killer>();
  auto& v = world.Create("v");
  v.Add<Recorder>("v");
  killer.victim = v.id();
  world.Step(0.016);  // both begin; the killer's Tick runs first and marks v
  EXPECT_EQ(Take(), (V{"v:Init", "v:Enabled", "v:Begin", "v:Disabled", "v:Destroyed"}));
}

namespace {
struct NeverYetOn : Component {
  int enabled = 0;
  void Enabled() override { ++enabled; }
};
}  // namespace

// A pooled pickup's first showing switches on component types that have not run yet in the
// world; a run's frame must not pay for their bookkeeping then.
TEST(LifecycleAllocationTest, SwitchingOnATypeForTheFirstTimeAllocatesNothing) {
  World w;
  SceneObject& o = w.Create("pooled");
  o.SetActive(false);
  auto& c = o.Add<NeverYetOn>();
  w.Step(1.0 / 60);
  // Counting starts once the object, the component and a frame are done, so the difference covers
  // SetActive alone.
  const uint64_t before = testsupport::AllocationCount();
  o.SetActive(true);
  EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
  EXPECT_EQ(c.enabled, 1);
}

namespace {
V Begins(const V& calls) {
  V out;
  for (const std::string& c : calls)
    if (c.ends_with(":Begin")) out.push_back(c);
  return out;
}
}  // namespace

// Components waiting switched off are out of the begin queue; switched on, they begin in creation
// order, and during the Begin phase as if they had waited in place: after the one beginning now
// they begin at once, before it at the next frame.
TEST_F(LifecycleTest, SwitchedOffComponentsBeginInCreationOrderOnceSwitchedOn) {
  struct Starter : Recorder {
    using Recorder::Recorder;
    std::function<void()> onBegin;
    void Begin() override {
      Recorder::Begin();
      if (onBegin) onBegin();
    }
  };
  auto& early = world.Create("early");
  early.SetActive(false);
  early.Add<Recorder>("early");
  auto& a = world.Create("a");
  a.SetActive(false);
  a.Add<Recorder>("a");
  auto& starterObject = world.Create("starter");
  starterObject.SetActive(false);
  auto& starter = starterObject.Add<Starter>("starter");
  auto& b = world.Create("b");
  b.SetActive(false);
  b.Add<Recorder>("b");
  world.Step(1.0 / 60);
  Take();

  b.SetActive(true);
  a.SetActive(true);
  EXPECT_EQ(Take(), (V{"b:Init", "b:Enabled", "a:Init", "a:Enabled"}));
  world.Step(1.0 / 60);
  EXPECT_EQ(Begins(Take()), (V{"a:Begin", "b:Begin"})) << "creation order, not switch-on order";

  auto& late = world.Create("late");
  late.SetActive(false);
  late.Add<Recorder>("late");
  world.Step(1.0 / 60);
  starter.onBegin = [&] {
    early.SetActive(true);
    late.SetActive(true);
  };
  starterObject.SetActive(true);
  Take();
  world.Step(1.0 / 60);
  EXPECT_EQ(Begins(Take()), (V{"starter:Begin", "late:Begin"}));
  world.Step(1.0 / 60);
  EXPECT_EQ(Begins(Take()), V{"early:Begin"});
}
