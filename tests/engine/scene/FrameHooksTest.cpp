// The frame loop calls each hook of the components that override it, however the override is
// declared, and a component asked to begin again begins at the next Begin phase.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"

using namespace eng;

namespace {
std::string gCalls;

struct Plain : Component {};
struct Ticking : Component {
  void Tick() override { gCalls += "T"; }
};
struct TickingBelow : Ticking {};  // inherits the override
struct Hidden : Component {
 private:
  void LateTick() override { gCalls += "L"; }
  void PhysicsTick() override { gCalls += "P"; }
};
struct Restarting : Component {
  void Begin() override { gCalls += "B"; }
  void Again() { BeginAgain(); }
};
}  // namespace

TEST(FrameHooksTest, EveryOverrideIsCalledHoweverItIsDeclared) {
  World w;
  auto& o = w.Create("o");
  o.Add<Plain>();
  o.Add<TickingBelow>();
  o.Add<Hidden>();
  w.Step(1.0 / 60);  // they begin
  gCalls.clear();
  w.Step(1.0 / 60);
  EXPECT_EQ(gCalls, "PTL");
  o.SetActive(false);
  gCalls.clear();
  w.Step(1.0 / 60);
  EXPECT_EQ(gCalls, "");
}

TEST(FrameHooksTest, BeginAgainBeginsOnceMoreAtTheNextBeginPhaseAndWaitsWhileSwitchedOff) {
  World w;
  auto& o = w.Create("o");
  auto& r = o.Add<Restarting>();
  gCalls.clear();
  w.Step(1.0 / 60);
  w.Step(1.0 / 60);
  EXPECT_EQ(gCalls, "B");
  o.SetActive(false);
  r.Again();
  w.Step(1.0 / 60);
  EXPECT_EQ(gCalls, "B") << "not while switched off";
  o.SetActive(true);
  w.Step(1.0 / 60);
  w.Step(1.0 / 60);
  EXPECT_EQ(gCalls, "BB");
}
