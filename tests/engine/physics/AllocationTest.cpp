// A steady-state physics step allocates nothing (the test program counts every operator new).
#include <gtest/gtest.h>

#include "engine/physics/PhysicsScene.h"
#include "support/AllocationCounter.h"

using namespace eng;
using physics_test::AddBox;
using physics_test::AddRunner;
using physics_test::AddSolid;

namespace {
struct CoinCounter : Component {
  int touched = 0;
  void Contact(const ContactInfo&) override { ++touched; }
};
}  // namespace

TEST(PhysicsAllocationTest, SteadyStateStepsAndMovesAllocateNothing) {
  World w;
  // A long track: floor pieces, side walls, three lanes of coins and some trains.
  for (int i = 0; i < 100; ++i) {
    double z = i * 10.0;
    AddSolid(w, "floor", {-4, -1, z}, {4, 0, z + 10});
    AddSolid(w, "wall", {4, 0, z}, {5, 4, z + 10});
    if (i % 5 == 3) AddSolid(w, "train", {1, 0, z}, {3, 3, z + 9});
  }
  for (int i = 0; i < 2000; ++i) AddBox(w, "coin", {(i % 3 - 1) * 2.0, 1, i / 3 + 0.5}, {0.5, 0.5, 0.5}, true);
  auto& runner = AddRunner(w, {-2, 0, 0});
  auto& counter = runner.object().Add<CoinCounter>();
  RaycastHit hit;
  auto frame = [&] {
    runner.Move({0, -0.1, 0.4});
    w.physics().Step();
    w.physics().Raycast(runner.object().position() + Vec3{0, 1, 0}, {0, 0, 1}, 50, hit);
  };
  for (int i = 0; i < 60; ++i) frame();  // warm up: scratch lists grow to their working size
  int before = counter.touched;
  uint64_t allocations = testsupport::AllocationCount();
  for (int i = 0; i < 300; ++i) frame();
  EXPECT_EQ(testsupport::AllocationCount() - allocations, 0u);
  EXPECT_GE(counter.touched, before + 115) << "a coin a unit along the lane, 120 units run meanwhile";
  EXPECT_TRUE(runner.isGrounded());
}
