// Scenery motion, the despawn checks behind the camera and the curve offset of the track material.
#include <algorithm>
#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "game/track/DestroyObstacle.h"
#include "game/track/DestroyPowerUp.h"
#include "game/track/RotationScript.h"
#include "game/track/SetShaderOffsets.h"
#include "game/track/SimpleTranslation.h"
#include "game/track/TrackFixture.h"
#include "game/track/TranslationScript.h"

using namespace eng;

namespace {

using SceneryTest = TrackFixture;

// Checks what moves or despawns along the track: swinging, spinning and sliding objects, obstacles
// and pickups passed by the camera, and the curve value written to the track material. Swinging
// and spinning go by physics steps while sliding goes by world time, so PhysicsCounter counts the
// steps and expected values come from the matching clock. The despawn components sit on a child
// object and switch off its parent, and tests run further frames after moving the camera to let
// them act.
struct PhysicsCounter : Component {
  int steps = 0;
  void PhysicsTick() override { ++steps; }
};

TEST_F(SceneryTest, TranslationReachesTheEndAtThe101stStepThenTurns) {
  auto& o = world.Create("swing");
  o.SetLocalPosition({2, 5, 9});
  auto& t = o.Add<TranslationScript>();
  t.translate = true;
  t.direction = 1;
  t.randomDirection = false;
  t.angle = -90;  // straight up once flipped
  auto& steps = world.Create("counter").Add<PhysicsCounter>();
  // The loop ends on the frame in which counter first changes, at the end of a half swing. The cap
  // of 200 frames stops it if the swing never turns.
  for (int f = 0; t.counter == 0 && f < 200; ++f) world.Step(1.0 / 60);
  EXPECT_EQ(steps.steps, 101);
  EXPECT_EQ(t.direction, -1);
  EXPECT_GE(t.radius, 1.0f);
  EXPECT_NEAR(o.localPosition().x, 2, 1e-5);
  // The radius may overshoot 1 on the turning step, so the height is compared with the radius
  // itself.
  EXPECT_NEAR(o.localPosition().y, 5 + t.radius, 1e-5);
  EXPECT_DOUBLE_EQ(o.localPosition().z, 9);
  world.Step(1.0 / 60);
  EXPECT_LT(t.radius, 1.0f);
}

// A phone that draws 30 or 20 frames a second sees the same swing as one at 60: the motion is
// stepped with physics, which keeps real time.
TEST(SceneryFrameRateTest, ASwingTakesTheSameTimeAtEveryFrameRate) {
  for (double fps : {60.0, 30.0, 20.0}) {
    World world;
    auto& t = world.Create("swing").Add<TranslationScript>();
    t.translate = true;
    t.direction = 1;
    t.randomDirection = false;
    double seconds = 0;
    world.Step(1.0 / fps);  // begins it
    for (int f = 0; t.counter == 0 && f < 600; ++f) {
      world.Step(1.0 / fps);
      seconds += 1.0 / fps;
    }
    // 101 steps of 1/60 s, seen on the first frame at or after them.
    EXPECT_GE(seconds, 101 / 60.0 - 1e-9) << fps << " fps";
    // 101 steps last about 1.683 s. At 20 fps the first frame to end after that does so at 1.70 s,
    // within the one frame of 0.05 s allowed.
    EXPECT_LT(seconds, 101 / 60.0 + 1 / fps) << fps << " fps";
  }
}

TEST_F(SceneryTest, BlinkingShowsOneHalfSwingInSix) {
  auto& o = world.Create("blink");
  auto& r = o.Add<MeshRenderer>();
  auto& t = o.Add<TranslationScript>();
  t.translate = true;
  t.randomDirection = false;
  t.startFromBeginning = true;
  t.speed = 300;  // one step per half swing
  std::string seen;
  for (int end = 1; end <= 12; ++end) {
    int before = t.counter;
    while (t.counter == before) world.Step(1.0 / 60);
    // Read once per half swing, right after counter changes. The renderer is on only at the 6th
    // and 12th ends.
    seen += r.enabled() ? '1' : '0';
  }
  EXPECT_EQ(seen, "000001000001");
}

TEST_F(SceneryTest, RotationAndConstantMotion) {
  auto& spin = world.Create("spin");
  auto& r = spin.Add<RotationScript>();
  r.rotate = true;
  r.speed = 2;
  auto& slide = world.Create("slide");
  auto& s = slide.Add<SimpleTranslation>();
  s.direction = {0, 0, 1};
  s.speed = 6;
  auto& steps = world.Create("counter").Add<PhysicsCounter>();
  Steps(30);
  // At 2 degrees a step, 30 frames turn it by about 60, well short of the wrap at 360.
  EXPECT_NEAR(spin.localRotation().EulerAngles().z, 2.0 * steps.steps, 1e-6);
  EXPECT_NEAR(slide.position().z, 6 * world.time().time, 1e-9);
}

TEST_F(SceneryTest, ConstantMotionWithALoopStartsOverFromWhereItBegan) {
  auto& car = world.Create("car");
  car.SetPosition({-60, 0, -46});
  auto& s = car.Add<SimpleTranslation>();
  s.direction = {1, 0, 0};
  s.speed = 30;
  s.loopLength = 120;
  double furthest = -60;
  // At 30 units a second a loop of 120 takes 4 s. Nine seconds cover 270, which is two loops and
  // 30 more, so the car ends near -30.
  for (int f = 0; f < 60 * 9; ++f) {  // two starts over and a half
    world.Step(1.0 / 60);
    furthest = std::max(furthest, car.position().x);
    ASSERT_GE(car.position().x, -60 - 1e-9);
    ASSERT_LT(car.position().x, 60 + 1e-9);
  }
  // Catches a loop that starts over too early. A frame moves the car by 0.5, so it must be seen
  // close to 60.
  EXPECT_GT(furthest, 59);
  EXPECT_NEAR(car.position().x, -60 + std::fmod(30 * world.time().time, 120.0), 1e-6);
  EXPECT_DOUBLE_EQ(car.position().z, -46);
}

TEST_F(SceneryTest, ObstacleReturnsToItsPoolOnlyOnceStrictlyBehindTheCamera) {
  ObjectPooling& pool = *pools->smallBarricadePool.get();
  SceneObject* bar = pool.GetObject();
  auto& check = world.Create("Despawn", bar->id());
  check.Add<DestroyObstacle>();
  bar->SetPosition({0, 0, 50});
  CameraAt(50);
  bar->SetActive(true);
  Steps(200);
  EXPECT_TRUE(bar->activeSelf());  // level with the camera
  CameraAt(50.5);
  Steps(121);
  EXPECT_FALSE(bar->activeSelf());
  EXPECT_EQ(pool.GetObject()->id(), bar->id());
  // Switched on again ahead, it is checked afresh.
  bar->SetPosition({0, 0, 500});
  // At its old z of 50 the bar would already be behind the camera at 50.5, so it is moved before
  // it is switched on.
  bar->SetActive(true);
  Steps(200);
  EXPECT_TRUE(bar->activeSelf());
}

TEST_F(SceneryTest, PassedPickupClearsTheFlagAndGoesBackToItsPool) {
  auto& pickup = world.Create("pickup");
  world.Create("Despawn", pickup.id()).Add<DestroyPowerUp>();
  pickup.SetPosition({0, -1.2, 100});
  power->isPowerOnScreen = true;
  CameraAt(90);
  Steps(130);
  EXPECT_TRUE(pickup.activeSelf());
  EXPECT_TRUE(power->isPowerOnScreen);
  CameraAt(101);
  Steps(61);
  EXPECT_FALSE(pickup.activeSelf());
  EXPECT_FALSE(power->isPowerOnScreen);
  // Placed ahead again, it is checked afresh and stays until passed once more.
  pickup.SetPosition({0, -1.2, 300});
  // The flag was cleared above and the test places the pickup itself, so it sets the flag by hand.
  power->isPowerOnScreen = true;
  pickup.SetActive(true);
  Steps(130);
  EXPECT_TRUE(pickup.activeSelf());
  CameraAt(301);
  Steps(61);
  EXPECT_FALSE(pickup.activeSelf());
}

TEST_F(SceneryTest, ASwitchedOffPickupIsNoLongerOnScreen) {
  auto& pickup = world.Create("pickup");
  world.Create("Despawn", pickup.id()).Add<DestroyPowerUp>();
  pickup.SetPosition({0, -1.2, 100});
  CameraAt(0);
  Steps(2);
  power->isPowerOnScreen = true;
  const size_t objects = world.ObjectCount();
  pickup.SetActive(false);  // cleared by an obstacle it lay in
  Steps(1);
  // The camera at 0 has not passed the pickup at 100, so switching it off is what cleared the
  // flag.
  EXPECT_FALSE(power->isPowerOnScreen);
  EXPECT_EQ(world.ObjectCount(), objects) << "kept for its pool";
}

TEST_F(SceneryTest, CurveOffsetGoesToTheSharedMaterial) {
  gm->platformCurveAmount = {0, -0.0012f, 0, 0};
  auto material = std::make_shared<Material>("Track");
  // Both objects hold the same material, so a single read afterwards covers what either wrote.
  for (int i = 0; i < 2; ++i) {
    auto& o = world.Create("ground");
    o.Add<MeshRenderer>().material = material;
    o.Add<SetShaderOffsets>();
  }
  world.Create("bare").Add<SetShaderOffsets>();  // no renderer: nothing to do
  Steps(1);
  Vec4 q = material->GetVector("_QOffset");
  EXPECT_FLOAT_EQ(q.y, -0.0012f);
  EXPECT_FLOAT_EQ(q.x, 0);
}

}  // namespace
