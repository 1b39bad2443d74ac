// The runner's mover against floors, roofs, walls, ledges, ramps and ceilings.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/PhysicsScene.h"

using namespace eng;
using physics_test::AddRunner;
using physics_test::AddSolid;

namespace {

class CharacterMoverTest : public ::testing::Test {
 protected:
  // The track's floor: top at y = 0, x -5 .. 5, z -10 .. 100.
  BoxCollider& Floor() { return AddSolid(w, "floor", {-5, -1, -10}, {5, 0, 100}); }
  // The position is the middle of the box's underside. The box reaches 0.5 out in x and z and 2
  // up, and the stopping points expected below rest on that.
  Vec3 Feet(const CharacterMover& m) const { return m.object().position(); }
  // Both the collider and the side must match in the same entry, so touching a solid from above
  // does not count as running into it.
  bool HitWith(const CharacterMover& m, const Collider& c, CollisionFlags where) const {
    for (const MoverHit& h : m.hitDetails())
      if (h.collider == c.id() && h.where == where) return true;
    return false;
  }
  World w;
};

}  // namespace

TEST_F(CharacterMoverTest, FallsOntoTheFloorAndReportsGrounded) {
  auto& floor = Floor();
  auto& runner = AddRunner(w, {0, 1, 0});
  // A solid of the runner's own (a child below its feet) is never stood on.
  auto& part = w.Create("part", runner.objectId());
  // The part moves along with the runner, so a mover that took it for ground would be held up at
  // once instead of falling.
  part.SetLocalPosition({0, -0.5, 0});
  part.Add<BoxCollider>();

  runner.Move({0, -0.6, 0});
  EXPECT_NEAR(Feet(runner).y, 0.4, 1e-9);
  EXPECT_FALSE(runner.isGrounded());
  EXPECT_EQ(runner.collisionFlags(), CollisionFlags::None);

  // The second argument is the time the move took. Velocity comes from the distance really
  // covered, so it is -0.4 / 0.1 = -4 and not the -6 that was asked for.
  runner.Move({0, -0.6, 0}, 0.1);
  EXPECT_DOUBLE_EQ(Feet(runner).y, 0.0) << "stopped on the floor's top";
  EXPECT_TRUE(runner.isGrounded());
  EXPECT_EQ(runner.collisionFlags(), CollisionFlags::Below);
  EXPECT_EQ(runner.hits(), std::vector<ComponentId>{floor.id()});
  EXPECT_EQ(runner.hitDetails()[0].normal, Vec3::Up());
  EXPECT_NEAR(runner.velocity().y, -4.0, 1e-9) << "0.4 units in 0.1 s";

  runner.Move({0, -0.5, 0});
  EXPECT_DOUBLE_EQ(Feet(runner).y, 0.0);
  EXPECT_TRUE(runner.isGrounded());
  runner.Move({0, 0, 0.1});
  EXPECT_FALSE(runner.isGrounded()) << "grounded only when the downward part of the move was blocked";

  // With nothing below there is no ground at all.
  runner.object().SetPosition({0, 0, 200});
  runner.Move({0, -1, 0});
  EXPECT_DOUBLE_EQ(Feet(runner).y, -1.0);
  EXPECT_FALSE(runner.isGrounded());
}

TEST_F(CharacterMoverTest, RunsAlongATrainRoofAndFallsOffItsEnd) {
  Floor();
  auto& roof = AddSolid(w, "train", {-1, 0, 0}, {1, 3, 10});
  auto& runner = AddRunner(w, {0, 3, 1});
  double lastOnRoof = 0;
  // Forty steps of 0.5 lead from z = 1 to 21, well past the roof's end at 10.
  for (int i = 0; i < 40; ++i) {
    runner.Move({0, -0.05, 0.5});
    if (Feet(runner).z + 0.5 <= 10) {  // the box still over the roof
      ASSERT_DOUBLE_EQ(Feet(runner).y, 3.0) << "step " << i;
      ASSERT_TRUE(runner.isGrounded());
      lastOnRoof = Feet(runner).z;
    }
  }
  EXPECT_GT(lastOnRoof, 9.0);
  // It sinks only 0.05 a step, so it is still in the air when the loop ends; the check is that it
  // left the roof, not that it landed.
  EXPECT_LT(Feet(runner).y, 3.0) << "fell off the end";
  EXPECT_FALSE(HitWith(runner, roof, CollisionFlags::Sides));
}

TEST_F(CharacterMoverTest, SlidesAlongAWallItRunsInto) {
  Floor();
  auto& wall = AddSolid(w, "wall", {1, 0, -10}, {2, 5, 50});
  auto& runner = AddRunner(w, {0, 0, 0});
  // A diagonal move into a wall whose face is at x = 1: the sideways part ends at 1 - 0.5 = 0.5,
  // while the forward and downward parts are handled on their own.
  runner.Move({1.0, -0.01, 0.5});
  EXPECT_DOUBLE_EQ(Feet(runner).x, 0.5) << "the box's side stops at the wall's face";
  EXPECT_DOUBLE_EQ(Feet(runner).z, 0.5) << "keeps moving forward";
  EXPECT_EQ(runner.collisionFlags(), CollisionFlags::Below | CollisionFlags::Sides);
  ASSERT_TRUE(HitWith(runner, wall, CollisionFlags::Sides));
  EXPECT_EQ(runner.hitDetails()[1].normal, (Vec3{-1, 0, 0}));

  // A move fast enough to jump past a thin wall in one go is still stopped by it.
  auto& thin = AddSolid(w, "barrier", {-5, 0, 20}, {5, 2, 20.1});
  // The barrier is 0.1 thick and the move 40 long, so testing only the end position would miss it.
  // The front of the box stops at z = 20, which puts the feet at 19.5.
  runner.Move({0, 0, 40});
  EXPECT_DOUBLE_EQ(Feet(runner).z, 19.5);
  EXPECT_TRUE(HitWith(runner, thin, CollisionFlags::Sides));
}

TEST_F(CharacterMoverTest, ClimbsLedgesUpToItsStepOffset) {
  struct Case {
    double ledge;
    bool climbed;
  };
  // The limit is 0.3 and belongs to the climbable side; 0.31 is already a wall.
  for (Case k : {Case{0.1, true}, Case{0.3, true}, Case{0.31, false}, Case{1.0, false}}) {
    // A world for each case, so that the ledge of one case does not stand in the way of the next.
    World world;
    AddSolid(world, "floor", {-5, -1, -10}, {5, 0, 100});
    auto& ledge = AddSolid(world, "ledge", {-5, 0, 2}, {5, k.ledge, 10});
    auto& runner = AddRunner(world, {0, 0, 0});
    runner.Move({0, -0.01, 3});
    Vec3 feet = runner.object().position();
    if (k.climbed) {
      EXPECT_DOUBLE_EQ(feet.y, k.ledge) << k.ledge;
      EXPECT_DOUBLE_EQ(feet.z, 3) << k.ledge;
      EXPECT_TRUE(runner.isGrounded());
    } else {
      EXPECT_DOUBLE_EQ(feet.y, 0) << k.ledge;
      // The ledge begins at z = 2, and the box's front is 0.5 ahead of the feet.
      EXPECT_DOUBLE_EQ(feet.z, 1.5) << k.ledge;
      EXPECT_TRUE(Has(runner.collisionFlags(), CollisionFlags::Sides));
      EXPECT_EQ(runner.hits().back(), ledge.id());
    }
  }
}

TEST_F(CharacterMoverTest, LedgeWithoutHeadroomIsAWall) {
  Floor();
  // At 0.2 this step is low enough to climb, so only the roof above can turn it into a wall. On it
  // the head would be at 2.2, over the roof's underside at 2.1; on the floor it is at 2.0 and
  // fits.
  auto& step = AddSolid(w, "step", {-5, 0, 2}, {5, 0.2, 10});
  AddSolid(w, "low roof", {-5, 2.1, 2}, {5, 3, 10});  // the runner is 2 tall: no room on the step
  auto& runner = AddRunner(w, {0, 0, 0});
  runner.Move({0, -0.01, 3});
  EXPECT_DOUBLE_EQ(runner.object().position().z, 1.5);
  EXPECT_TRUE(HitWith(runner, step, CollisionFlags::Sides));
}

TEST_F(CharacterMoverTest, RunsUpARampOntoTheTrainRoof) {
  // A slanted train: ramp front z 5 .. 10 rising 0 -> 2.5 (about 26.6 degrees), then its roof. At
  // the faster pace a step rises 0.5, more than the step offset, and crosses onto the roof.
  for (double pace : {0.25, 1.0}) {
    World world;
    AddSolid(world, "floor", {-5, -1, -10}, {5, 0, 100});
    auto& rampObj = world.Create("ramp");
    // The position is the ramp's centre: with the size below it spans y 0 .. 2.5 and z 5 .. 10.
    rampObj.SetPosition({0, 1.25, 7.5});
    rampObj.Add<RampCollider>().size = {2, 2.5, 5};
    AddSolid(world, "roof", {-1, 0, 10}, {1, 2.5, 20});
    auto& runner = AddRunner(world, {0, 0, 0});
    // Sixty steps at 0.25 or fifteen at 1.0, so both paces end at z = 15.
    for (int i = 0; i < 15 / pace; ++i) {
      runner.Move({0, -0.05, pace});
      double lead = Feet(runner).z + 0.5;
      // The box rests on its leading lower edge, so the height is taken there and not at the feet.
      // The slope is 2.5 / 5 = 0.5: with the edge at z = 7 the feet are at y = 1.
      double surface = lead <= 5 ? 0 : lead >= 10 ? 2.5 : (lead - 5) * 0.5;
      ASSERT_NEAR(Feet(runner).y, surface, 1e-9) << "pace " << pace << " at z " << Feet(runner).z;
      ASSERT_TRUE(runner.isGrounded()) << "pace " << pace << " at z " << Feet(runner).z;
      // Neither the slope nor the upright end of the roof at z = 10 may count as something run
      // into.
      ASSERT_FALSE(Has(runner.collisionFlags(), CollisionFlags::Sides)) << "pace " << pace;
    }
    EXPECT_DOUBLE_EQ(Feet(runner).z, 15);
    EXPECT_DOUBLE_EQ(Feet(runner).y, 2.5);
  }

  // A ramp over the mover's slope limit is a wall, even where it is still low.
  World steepWorld;
  AddSolid(steepWorld, "floor", {-5, -1, -10}, {5, 0, 100});
  auto& steepObj = steepWorld.Create("ramp");
  steepObj.SetPosition({0, 1.25, 7.5});
  auto& steep = steepObj.Add<RampCollider>();
  steep.size = {2, 2.5, 5};
  auto& climber = AddRunner(steepWorld, {0, 0, 0});
  // Below the ramp's angle of about 26.6 degrees, which makes the whole ramp too steep.
  climber.slopeLimit = 20;
  // Enough steps for 7.5 units. The front meets the ramp's foot at z = 5, so the feet stay at 4.5.
  for (int i = 0; i < 30; ++i) climber.Move({0, -0.05, 0.25});
  EXPECT_DOUBLE_EQ(climber.object().position().z, 4.5);
  EXPECT_DOUBLE_EQ(climber.object().position().y, 0);
  EXPECT_EQ(climber.hits().back(), steep.id());
}

TEST_F(CharacterMoverTest, ARampComingAtTheRunnerLiftsIt) {
  Floor();
  auto& rampObj = w.Create("ramp");
  rampObj.SetPosition({0, 1.25, 7.5});
  auto& ramp = rampObj.Add<RampCollider>();
  ramp.size = {2, 2.5, 5};
  auto& runner = AddRunner(w, {0, 0, 5});  // the leading face is 0.5 up the ramp: 0.25 inside it
  // No forward part: the lift comes only from the overlap the runner starts with.
  runner.Move({0, -0.05, 0});
  EXPECT_DOUBLE_EQ(Feet(runner).y, 0.25);
  EXPECT_TRUE(runner.isGrounded());
  EXPECT_EQ(runner.hits(), std::vector<ComponentId>{ramp.id()});
  Vec3 n = runner.hitDetails()[0].normal;
  // A slope of 0.5 has the direction (0, 1, -0.5), whose length is sqrt(1.25).
  EXPECT_NEAR(n.z, -0.5 / std::sqrt(1.25), 1e-12) << "the slope's normal";
}

TEST_F(CharacterMoverTest, ATrainThatMovedIntoTheRunnerBlocksItFromTheFront) {
  Floor();
  auto& train = AddSolid(w, "train", {-1, 0, 0.3}, {1, 3, 20});  // 0.2 into the runner's box
  auto& runner = AddRunner(w, {0, 0, 0});
  // The overlap is not pushed apart: the forward part is dropped and z stays 0.
  runner.Move({0, -0.01, 0.3});
  EXPECT_DOUBLE_EQ(Feet(runner).z, 0) << "no further in";
  EXPECT_TRUE(HitWith(runner, train, CollisionFlags::Sides));
  // A mover that blocked every move begun inside a solid would trap the runner here.
  runner.Move({0, -0.01, -0.3});
  EXPECT_DOUBLE_EQ(Feet(runner).z, -0.3) << "backing out is free";
}

TEST_F(CharacterMoverTest, ACeilingStopsAJump) {
  Floor();
  auto& beam = AddSolid(w, "beam", {-5, 3, -1}, {5, 4, 1});
  auto& runner = AddRunner(w, {0, 0, 0});
  // The beam's underside is at 3 and the box is 2 tall, so 1.0 of the 1.5 is left to rise.
  runner.Move({0, 1.5, 0});
  EXPECT_DOUBLE_EQ(Feet(runner).y, 1.0) << "the top of the 2-unit box stops at the beam";
  EXPECT_EQ(runner.collisionFlags(), CollisionFlags::Above);
  EXPECT_TRUE(HitWith(runner, beam, CollisionFlags::Above));
}

TEST_F(CharacterMoverTest, WithDetectionOffItPassesThroughEverything) {
  Floor();
  AddSolid(w, "wall", {1, 0, -10}, {2, 5, 50});
  auto& runner = AddRunner(w, {0, 0, 0});
  runner.detectCollisions = false;
  // The target lies beyond the wall and below the floor's top, so arriving exactly there shows
  // that neither was tested.
  runner.Move({3, -1, 0});
  EXPECT_EQ(Feet(runner), (Vec3{3, -1, 0}));
  EXPECT_EQ(runner.collisionFlags(), CollisionFlags::None);
  EXPECT_TRUE(runner.hits().empty());
}

TEST_F(CharacterMoverTest, FindsSolidsMadeOrMovedSinceTheLastPhysicsStep) {
  auto& floor = Floor();
  auto& runner = AddRunner(w, {0, 0, 50});
  // Lets a physics step see the floor at its first place, so that the moves after it depend on
  // changes made since.
  w.Step(1.0 / 60);
  // The floor is recycled far ahead and a new piece, a little higher, is made under the runner.
  floor.object().SetPosition({0, -0.5, 300});
  auto& piece = AddSolid(w, "piece", {-5, -1, 40}, {5, 0.1, 60});
  // The runner's feet at 0 are 0.1 inside the new piece, a height within its step offset, so it
  // ends on top.
  runner.Move({0, -0.1, 0});
  EXPECT_DOUBLE_EQ(Feet(runner).y, 0.1) << "stepped up onto the new piece";
  EXPECT_TRUE(runner.isGrounded());

  w.Step(1.0 / 60);
  piece.object().SetPosition({0, 0, 500});
  // Back to the floor's first centre, with its top at y = 0 again and z from -10 to 100.
  floor.object().SetPosition({0, -0.5, 45});
  w.Step(0);  // a frame without a physics step
  // From 0.1 down by 0.2 would end at -0.1; the floor stops it at 0, and the piece that was moved
  // away no longer holds it.
  runner.Move({0, -0.2, 0});
  EXPECT_DOUBLE_EQ(Feet(runner).y, 0.0) << "stands on the floor moved back under it";
  EXPECT_EQ(runner.hits(), std::vector<ComponentId>{floor.id()});
}
