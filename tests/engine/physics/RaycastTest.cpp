// Ray casts against every kind of collider, and pointer presses routed through the main camera.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/physics/PhysicsScene.h"

using namespace eng;
using physics_test::AddBox;

namespace {

// Counts the presses that reach its object. It sits beside the collider, so it also shows that a
// hit on a collider is passed to the object's other components.
struct PressLog : Component {
  int presses = 0;
  void PointerDown() override { ++presses; }
};

}  // namespace

TEST(PhysicsRaycastTest, NearestColliderWinsAndFiltersApply) {
  World w;
  auto& near = AddBox(w, "near", {0, 0, 10}, {1, 1, 1});
  auto& far = AddBox(w, "far", {0, 0, 20}, {1, 1, 1});
  auto& trigger = AddBox(w, "trigger", {0, 0, 5}, {1, 1, 1}, true);
  trigger.object().SetLayer(3);
  // Encloses the point the rays start from, so it would win at distance 0 if colliders around the
  // origin counted.
  auto& around = AddBox(w, "around the origin", {0, 0, 0}, {1, 1, 1});

  RaycastHit hit;
  // The direction has length 2 on purpose. Distances still come out in world units: the trigger's
  // near face lies at 5 - 0.5 = 4.5, not at 2.25 direction lengths.
  ASSERT_TRUE(w.physics().Raycast({0, 0, 0}, {0, 0, 2}, 100, hit));
  EXPECT_EQ(hit.collider, trigger.id()) << "triggers count; a collider the ray starts in does not";
  EXPECT_EQ(hit.object, trigger.objectId());
  EXPECT_DOUBLE_EQ(hit.distance, 4.5);
  EXPECT_EQ(hit.point, (Vec3{0, 0, 4.5}));
  EXPECT_EQ(hit.normal, (Vec3{0, 0, -1}));

  ASSERT_TRUE(w.physics().Raycast({0, 0, 0}, {0, 0, 1}, 100, hit, kAllLayers, false));
  EXPECT_EQ(hit.collider, near.id()) << "without triggers";
  // Layer masks hold one bit per layer; clearing bit 3 hides the trigger while trigger hits stay
  // allowed.
  ASSERT_TRUE(w.physics().Raycast({0, 0, 0}, {0, 0, 1}, 100, hit, kAllLayers & ~(1u << 3)));
  EXPECT_EQ(hit.collider, near.id()) << "layer 3 masked out";
  near.SetEnabled(false);
  // Mask 1u keeps layer 0 alone, which drops the trigger, and near is disabled, so the ray goes on
  // to far. Its near face is at 20 - 0.5 = 19.5, just beyond the 19.4 limit of the next cast.
  ASSERT_TRUE(w.physics().Raycast({0, 0, 0}, {0, 0, 1}, 100, hit, 1u));
  EXPECT_EQ(hit.collider, far.id());
  EXPECT_FALSE(w.physics().Raycast({0, 0, 0}, {0, 0, 1}, 19.4, hit, 1u)) << "beyond the distance";
  EXPECT_FALSE(w.physics().Raycast({0, 0, 0}, {0, 1, 0}, 100, hit)) << "nothing up there";
  // A zero direction can't be normalised; the cast must report no hit instead of producing NaN.
  EXPECT_FALSE(w.physics().Raycast({0, 0, 0}, {0, 0, 0}, 100, hit)) << "no direction";
  (void)around;
}

TEST(PhysicsRaycastTest, HitsRampSurfacesAndSpheresWhereTheyAre) {
  World w;
  auto& rampObj = w.Create("ramp");
  rampObj.SetPosition({0, 1, 5});
  auto& ramp = rampObj.Add<RampCollider>();
  ramp.size = {2, 2, 4};  // z 3 .. 7, rising 0 -> 2
  RaycastHit hit;
  ASSERT_TRUE(w.physics().Raycast({0, 10, 4}, {0, -1, 0}, 100, hit));
  EXPECT_NEAR(hit.point.y, 0.5, 1e-12) << "a quarter of the way up";
  // The slope rises 2 over 4, so its normal is (0, 1, -0.5) divided by sqrt(1.25), tilted back
  // towards the low end.
  EXPECT_NEAR(hit.normal.z, -0.5 / std::sqrt(1.25), 1e-12);
  ASSERT_TRUE(w.physics().Raycast({0, 1.5, 20}, {0, 0, -1}, 100, hit));
  EXPECT_DOUBLE_EQ(hit.point.z, 7) << "the high end is a vertical face";
  // At y 1.5 the ray enters the ramp's bounding box at z 3 but meets the slope at z 3 + 1.5 * 2 =
  // 6. The limit of 3.5 lies between, so entering the bounds must not pass for a hit.
  EXPECT_FALSE(w.physics().Raycast({0, 1.5, 0}, {0, 0, 1}, 3.5, hit)) << "the slope is further than the box";

  auto& ballObj = w.Create("ball");
  ballObj.SetPosition({10, 0, 0});
  // The stretch is along y while the ray runs along x. The ball stays a sphere of radius 0.5 * 3 =
  // 1.5, so the hit is at 10 - 1.5 = 8.5.
  ballObj.SetLocalScale({1, 3, 1});
  ballObj.Add<SphereCollider>().radius = 0.5;  // radius 1.5 by the largest scale factor
  ASSERT_TRUE(w.physics().Raycast({0, 0, 0}, {1, 0, 0}, 100, hit));
  EXPECT_DOUBLE_EQ(hit.distance, 8.5);
  EXPECT_EQ(hit.normal, (Vec3{-1, 0, 0}));
}

TEST(PhysicsRaycastTest, PointerDownGoesToTheNearestColliderUnderThePointer) {
  World w;
  auto& camObj = w.Create("camera");
  camObj.SetPosition({0, 5, -10});
  camObj.SetRotation(Quat::Euler(10, 0, 0));
  auto& cam = camObj.Add<Camera>();
  cam.isMain = true;
  auto& front = AddBox(w, "front", {0, 2, 10}, {2, 2, 2});
  // Larger than front and on nearly the same line of sight, so the press has to choose by
  // distance.
  auto& behind = AddBox(w, "behind", {0, 2, 20}, {6, 6, 2});
  auto& side = AddBox(w, "side", {4, 1, 12}, {1, 1, 1}, true);
  auto& hidden = AddBox(w, "hidden", {-4, 1, 12}, {1, 1, 1});
  hidden.object().SetLayer(5);
  cam.cullingMask = kAllLayers & ~(1u << 5);
  auto& frontLog = front.object().Add<PressLog>();
  auto& behindLog = behind.object().Add<PressLog>();
  auto& sideLog = side.object().Add<PressLog>();
  auto& hiddenLog = hidden.object().Add<PressLog>();
  Input& in = w.input();
  // Projects a world point to its pixel and presses there, so the test needs no pixel numbers.
  // Down and up go into separate steps, which ends one press before the next begins.
  auto press = [&](Vec3 worldPoint) {
    Vec3 p = cam.WorldToScreenPoint(worldPoint, in.screenWidth(), in.screenHeight());
    in.FeedPointerDown({static_cast<float>(p.x), static_cast<float>(p.y)});
    w.Step(1.0 / 60);
    in.FeedPointerUp({static_cast<float>(p.x), static_cast<float>(p.y)});
    w.Step(1.0 / 60);
  };

  press({0, 2, 10});
  EXPECT_EQ(frontLog.presses, 1);
  EXPECT_EQ(behindLog.presses, 0) << "the nearer box wins";
  press({4, 1, 12});
  EXPECT_EQ(sideLog.presses, 1) << "triggers take presses";
  press({-4, 1, 12});
  EXPECT_EQ(hiddenLog.presses, 0) << "a layer the camera does not draw";
  // The ray climbs from the camera's height of 5, while the tallest box ends at y 5, so it passes
  // above them all.
  press({0, 200, 1000});
  EXPECT_EQ(frontLog.presses + behindLog.presses + sideLog.presses, 2) << "nothing under the pointer";

  cam.isMain = false;
  press({0, 2, 10});
  EXPECT_EQ(frontLog.presses, 1) << "no main camera, no presses";
}
