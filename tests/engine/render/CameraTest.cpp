// Camera projection: pixels to rays and world points and back.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"

using namespace eng;

namespace {

// A portrait screen with even sides, so the integer halves used below, 360 and 640, are its exact
// centre.
constexpr int kW = 720, kH = 1280;
constexpr double kPi = 3.14159265358979323846;

// Leaves isMain alone, so tests that ask for the main camera have to mark it themselves.
Camera& MakeCamera(World& w, Vec3 at, Quat turn) {
  auto& o = w.Create("camera");
  o.SetPosition(at);
  o.SetRotation(turn);
  return o.Add<Camera>();
}

}  // namespace

TEST(RenderCameraTest, ScreenAndWorldPointsRoundTrip) {
  World w;
  Camera& cam = MakeCamera(w, {1, 6, -8}, Quat::Euler(15, 30, 5));
  // The exact centre, two opposite corners and two points off both axes. With the camera turned on
  // all three axes, a swapped or mirrored axis can't cancel out.
  const Vec2 pixels[] = {{360, 640}, {0, 0}, {720, 1280}, {100, 1100}, {650, 40}};
  for (Vec2 px : pixels) {
    for (double depth : {0.3, 5.0, 250.0}) {
      // A screen point carries its depth in z. The way back must return the pixel and that same
      // depth, from close up to far away.
      Vec3 world = cam.ScreenToWorldPoint({px.x, px.y, depth}, kW, kH);
      Vec3 back = cam.WorldToScreenPoint(world, kW, kH);
      EXPECT_NEAR(back.x, px.x, 1e-6) << px.x << "," << px.y << " at " << depth;
      EXPECT_NEAR(back.y, px.y, 1e-6);
      EXPECT_NEAR(back.z, depth, 1e-9);
    }
    Ray ray = cam.ScreenPointToRay(px, kW, kH);
    EXPECT_NEAR(ray.direction.Length(), 1, 1e-12);
    EXPECT_NEAR(cam.WorldToScreenPoint(ray.origin, kW, kH).z, cam.nearClip, 1e-9) << "starts on the near plane";
    // The origin and a point 40 units on both project to the same pixel, which together fix the
    // whole line and not just its start.
    Vec3 along = cam.WorldToScreenPoint(ray.At(40), kW, kH);
    EXPECT_NEAR(along.x, px.x, 1e-6) << "every point of the ray is under the pixel";
    EXPECT_NEAR(along.y, px.y, 1e-6);
  }
}

TEST(RenderCameraTest, FieldOfViewSpansTheScreenHeightAndTheCentreLooksForward) {
  World w;
  Camera& cam = MakeCamera(w, {0, 0, 0}, Quat::Euler(0, 90, 0));  // looking along +x
  // The angle covers the full height of the screen, so the middle of the top edge lies half of it,
  // 25 degrees, away from the centre ray.
  cam.fieldOfView = 50;
  Ray centre = cam.ScreenPointToRay({kW / 2, kH / 2}, kW, kH);
  EXPECT_NEAR(centre.direction.x, 1, 1e-12);
  // Screen y grows upwards, so kH is the top edge and its ray must tilt up.
  Ray top = cam.ScreenPointToRay({kW / 2, kH}, kW, kH);
  double angle = std::acos(Vec3::Dot(top.direction, centre.direction)) * 180 / kPi;
  EXPECT_NEAR(angle, 25, 1e-9);
  EXPECT_GT(top.direction.y, 0) << "a larger y is higher on the screen";
  Vec3 right = cam.WorldToScreenPoint({10, 0, -1}, kW, kH);
  EXPECT_GT(right.x, kW / 2.0) << "turned to +x, world -z is on the right";
  // Points behind the camera are still projected; their negative depth is how a caller tells them
  // apart.
  EXPECT_LT(cam.WorldToScreenPoint({-10, 0, 0}, kW, kH).z, 0) << "behind the camera";
}

TEST(RenderCameraTest, MainIsTheFirstActiveCameraMarkedMain) {
  World w;
  EXPECT_EQ(Camera::Main(w), nullptr);
  // Created first but not marked main, so creation order alone must not make it the answer.
  Camera& ui = MakeCamera(w, {}, {});
  Camera& first = MakeCamera(w, {}, {});
  Camera& second = MakeCamera(w, {}, {});
  first.isMain = second.isMain = true;
  EXPECT_EQ(Camera::Main(w), &first);
  // An inactive object and a disabled component both rule a camera out, and the choice passes to
  // the next marked one until none is left.
  first.object().SetActive(false);
  EXPECT_EQ(Camera::Main(w), &second);
  second.SetEnabled(false);
  EXPECT_EQ(Camera::Main(w), nullptr);
  // By default even the highest layer, 31, is drawn. A mask with bit 4 alone then draws layer 4
  // and leaves out layer 0.
  EXPECT_TRUE(ui.Draws(31));
  ui.cullingMask = 1u << 4;
  EXPECT_TRUE(ui.Draws(4));
  EXPECT_FALSE(ui.Draws(0));
}

// Every switch of the first camera, taken one after another: each answer is the first usable main
// camera in creation order, never a camera an earlier answer picked while the first was off.
TEST(RenderCameraTest, MainFollowsTheFirstCameraSwitchedOffAndOnAgain) {
  World w;
  Camera& first = MakeCamera(w, {}, {});
  Camera& second = MakeCamera(w, {}, {});
  first.isMain = second.isMain = true;
  enum Who { kFirst, kSecond, kNone };
  struct Step {
    const char* what;
    // A plain function pointer is enough, since the lambdas in the table capture nothing and
    // receive both cameras as arguments.
    void (*apply)(Camera& first, Camera& second);
    Who expected;
  };
  // The steps build on one another: each starts from the state the previous one left, so their
  // order matters. Near the end both cameras are off; second comes back first and is picked, then
  // first returns and must take over again.
  const Step steps[] = {
      {"both main", [](Camera&, Camera&) {}, kFirst},
      {"first's object off", [](Camera& f, Camera&) { f.object().SetActive(false); }, kSecond},
      {"first's object on again", [](Camera& f, Camera&) { f.object().SetActive(true); }, kFirst},
      {"first disabled", [](Camera& f, Camera&) { f.SetEnabled(false); }, kSecond},
      {"first enabled again", [](Camera& f, Camera&) { f.SetEnabled(true); }, kFirst},
      {"first no longer main", [](Camera& f, Camera&) { f.isMain = false; }, kSecond},
      {"first main again", [](Camera& f, Camera&) { f.isMain = true; }, kFirst},
      {"second off, then first off", [](Camera& f, Camera& s) { s.SetEnabled(false); f.SetEnabled(false); }, kNone},
      {"second on again", [](Camera&, Camera& s) { s.SetEnabled(true); }, kSecond},
      {"first on again", [](Camera& f, Camera&) { f.SetEnabled(true); }, kFirst},
  };
  for (const Step& step : steps) {
    step.apply(first, second);
    Camera* expected = step.expected == kFirst ? &first : step.expected == kSecond ? &second : nullptr;
    // Asked straight after the switch, before a frame has run, so an answer that is refreshed once
    // per frame would fail here.
    EXPECT_EQ(Camera::Main(w), expected) << step.what;
    w.Step(1.0 / 60);  // a frame between the switches changes nothing
    EXPECT_EQ(Camera::Main(w), expected) << step.what << ", a frame later";
  }
}

// A destroyed main camera is gone at once for the finds, and a later world never sees an earlier
// world's camera.
TEST(RenderCameraTest, MainForgetsDestroyedCamerasAndEarlierWorlds) {
  {
    // The inner scope destroys this world before the next one is made, and the new one may even
    // get the same address. An answer remembered from here must not come back there.
    World w;
    Camera& first = MakeCamera(w, {}, {});
    Camera& second = MakeCamera(w, {}, {});
    first.isMain = second.isMain = true;
    // Asking once before the destroy matters: it gives a remembered answer the chance to go stale.
    ASSERT_EQ(Camera::Main(w), &first);
    w.Destroy(first.object().id());
    EXPECT_EQ(Camera::Main(w), &second) << "pending destruction";
    w.Step(1.0 / 60);
    EXPECT_EQ(Camera::Main(w), &second);
  }
  World later;
  // The later world has no camera yet, so a result other than null could have come only from the
  // world before it.
  EXPECT_EQ(Camera::Main(later), nullptr);
  Camera& only = MakeCamera(later, {}, {});
  only.isMain = true;
  EXPECT_EQ(Camera::Main(later), &only);
}
