// Colliders' world shapes under parents, scale and turns.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsScene.h"

using namespace eng;

namespace {

// Compares component by component with an absolute tolerance of 1e-9, because quaternion turns
// leave rounding errors that exact equality would reject.
void ExpectNear(const Vec3& a, const Vec3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-9) << what;
  EXPECT_NEAR(a.y, b.y, 1e-9) << what;
  EXPECT_NEAR(a.z, b.z, 1e-9) << what;
}

}  // namespace

// Three levels with turns and uneven scales, so the order in which scale, turn and offset are
// combined changes the result. The object's own transform is the yardstick; no expected numbers
// are written out.
TEST(ColliderShapeTest, WorldPoseMatchesTheSceneObjectsOwnTransform) {
  World w;
  auto& a = w.Create("a");
  a.SetLocalPosition({1, 2, 3});
  a.SetLocalRotation(Quat::Euler(10, 40, 5));
  a.SetLocalScale({2, 1, 3});
  auto& b = w.Create("b", a.id());
  b.SetLocalPosition({-1, 0.5, 2});
  b.SetLocalRotation(Quat::Euler(0, -70, 20));
  b.SetLocalScale({0.5, 2, 1});
  auto& c = w.Create("c", b.id());
  c.SetLocalPosition({3, -1, 1});
  WorldPose pose = WorldPose::Of(c);
  ExpectNear(pose.position, c.position(), "position");
  ExpectNear(pose.scale, c.lossyScale(), "scale");
  ExpectNear(pose.rotation.Rotate({1, 2, 3}), c.rotation().Rotate({1, 2, 3}), "rotation");
  ExpectNear(pose.TransformPoint({1, 1, 1}), c.TransformPoint({1, 1, 1}), "a point");
}

TEST(ColliderShapeTest, BoxBoundsFollowParentsScaleAndQuarterTurns) {
  World w;
  auto& segment = w.Create("segment");
  segment.SetPosition({0, 0, 100});
  segment.SetLocalScale({2, 2, 2});
  auto& part = w.Create("part", segment.id());
  part.SetLocalPosition({1, 0, 0});
  // A quarter turn about y swaps the box's x and z extents, so the bounds stay tight and can be
  // checked exactly.
  part.SetLocalRotation(Quat::Euler(0, 90, 0));
  auto& box = part.Add<BoxCollider>();
  box.size = {1, 2, 4};
  box.center = {0, 1, 1};
  Aabb b = box.WorldShape().bounds;
  // Centre: (2, 0, 100) + turned (0, 2, 2) = (2 + 2, 2, 100); the 2 x 4 x 8 box turned a quarter.
  ExpectNear(b.min, {4 - 4, 2 - 2, 100 - 1}, "min");
  ExpectNear(b.max, {4 + 4, 2 + 2, 100 + 1}, "max");

  part.SetLocalRotation(Quat::Euler(0, 45, 0));
  Aabb turned = box.WorldShape().bounds;
  // Scaled by 2, the box covers 2 by 8 in x and z. At 45 degrees its half extent on both axes is
  // (1 + 4) * sqrt(0.5), about 3.54, so the bounds grow to about 7.07 each way.
  double half = (2 + 8) / 2 * std::sqrt(0.5);
  EXPECT_NEAR(turned.max.x - turned.min.x, 2 * half, 1e-9) << "encloses the turned box";
  EXPECT_NEAR(turned.max.z - turned.min.z, 2 * half, 1e-9);
}

TEST(ColliderShapeTest, RampsRiseAlongTheObjectsForwardTurnedToTheNearestAxis) {
  struct Case {
    double yaw;
    int axis, sign;
  };
  // Axis 0 is x and 2 is z. A yaw of 170 degrees points forward to about (0.17, 0, -0.98), which
  // snaps to -z.
  for (Case k : {Case{0, 2, 1}, Case{180, 2, -1}, Case{90, 0, 1}, Case{-90, 0, -1}, Case{170, 2, -1}}) {
    World w;
    auto& o = w.Create("ramp");
    o.SetRotation(Quat::Euler(0, k.yaw, 0));
    auto& ramp = o.Add<RampCollider>();
    ramp.size = {2, 1, 4};
    ColliderShape s = ramp.WorldShape();
    EXPECT_EQ(s.riseAxis, k.axis) << k.yaw;
    EXPECT_EQ(s.riseSign, k.sign) << k.yaw;
  }
  // This ramp climbs from y 0 to 1 over z 0 to 4, a rise of 0.25 per unit, so z = 1 gives 0.25.
  ColliderShape s = ColliderShape::Ramp({{0, 0, 0}, {2, 1, 4}}, 2, 1);
  EXPECT_DOUBLE_EQ(s.SurfaceAt(1), 0.25);
  EXPECT_DOUBLE_EQ(s.SurfaceAt(-5), 0) << "clamped to the ramp";
  // The footprint is x 0 to 1 and z 0.5 to 2. Its uphill edge z = 2 decides: 2 * 0.25 = 0.5.
  EXPECT_DOUBLE_EQ(s.TopOver(0, 1, 0.5, 2), 0.5) << "the highest point over the footprint";
  EXPECT_EQ(s.TopOver(3, 4, 0, 1), -std::numeric_limits<double>::infinity()) << "footprint beside it";
  EXPECT_NEAR(s.SlopeDegrees(), std::atan(0.25) * 180 / 3.14159265358979323846, 1e-12);
  // Both boxes start at y 0.6 and overlap the ramp's bounding box. Over z 0 to 2 the slope reaches
  // 0.5 and stays below; over z 2 to 4 it climbs to 1 and cuts in.
  EXPECT_FALSE(s.Overlaps(ColliderShape::Box({{0, 0.6, 0}, {2, 1, 2}}))) << "above the slope";
  EXPECT_TRUE(s.Overlaps(ColliderShape::Box({{0, 0.6, 2}, {2, 1, 4}}))) << "into the high end";
}
