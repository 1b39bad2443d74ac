// A pickup's motion: it bobs and spins while shown, and a pickup back in its pool is at rest, so
// its next showing starts as a new pickup's would.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/pickups/PickupBob.h"

using namespace eng;

TEST(PickupBobTest, APickupBackInItsPoolIsAtRestAndStartsAfresh) {
  World world;
  auto& root = world.Create("Pickup");
  auto& bob = world.Create("Bob", root.id());
  bob.SetLocalPosition({0, 2, 0});
  auto& spinner = world.Create("Model", bob.id());
  auto& motion = bob.Add<PickupBob>();
  motion.spinner = spinner;
  for (int i = 0; i < 37; ++i) world.Step(1.0 / 60);
  EXPECT_NE(spinner.localRotation(), Quat{});
  EXPECT_NE(bob.localPosition().y, 2);

  root.SetActive(false);
  EXPECT_EQ(spinner.localRotation(), Quat{});
  EXPECT_EQ(bob.localPosition().y, 2);

  // Shown again, it has turned by one frame's spin, not carried on from where it was.
  root.SetActive(true);
  world.Step(1.0 / 60);
  const Vec3 angles = spinner.localRotation().EulerAngles();
  EXPECT_NEAR(angles.y, 90.0 / 60, 1e-9);
}
