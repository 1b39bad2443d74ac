// What a frame costs the GPU on the real scenes: the main menu with its world behind it, and a
// run with its effects, stay within the draw calls a low-end phone affords.
#ifdef VD_HAVE_RENDER
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "game/autopilot/QuickStart.h"
#include "game/flow/RunFeedback.h"
#include "game/menus/MenuWorld.h"
#include "game/player/PlayerScript.h"
#include "platform/render/Renderer.h"
#include "support/GameWorld.h"
#include "support/OffscreenFrame.h"

using namespace eng;
using namespace platform;

namespace {

constexpr int kW = 390, kH = 844;
constexpr int kMenuDrawCalls = 4, kRunDrawCalls = 16;

// The suite shares one off-screen frame, made before the first test and deleted after the last.
// Where no context can be made, each test is skipped and not failed.
class FrameBudgetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { frame_ = new testsupport::OffscreenFrame(kW, kH); }
  static void TearDownTestSuite() { delete frame_; }
  void SetUp() override {
    if (!frame_->ready()) GTEST_SKIP() << "no off-screen GL ES 3 context on this machine";
  }
  int DrawCalls(World& w) { return frame_->Draw(w); }
  static testsupport::OffscreenFrame* frame_;
};
testsupport::OffscreenFrame* FrameBudgetTest::frame_ = nullptr;

TEST_F(FrameBudgetTest, TheMenuShowsItsWorldAndTheRunStaysWithinItsDrawCalls) {
  testsupport::GameWorld game;
  MenuWorld* backdrop = game.world().FindComponent<MenuWorld>();
  ASSERT_NE(backdrop, nullptr);
  EXPECT_TRUE(backdrop->showing());
  int menu = 0;
  for (int i = 0; i < 4; ++i) {
    game.Seconds(0.5);
    menu = std::max(menu, DrawCalls(game.world()));
  }
  EXPECT_GE(frame_->renderer().scene().groups().size(), 2u) << "the street and the runner behind the menu";
  EXPECT_LE(menu, kMenuDrawCalls);

  autopilot::AddSessionObjects(game.world(), true);  // plays the run, once the menu was looked at
  ASSERT_TRUE(game.StartRun());
  EXPECT_FALSE(backdrop->showing());
  int run = 0;
  for (int i = 0; i < 40; ++i) {
    game.Seconds(0.5);
    if (RunFeedback* fx = RunFeedback::Instance(); fx && i % 4 == 0) fx->Coin(PlayerScript::instance()->object().position());
    run = std::max(run, DrawCalls(game.world()));
  }
  std::cout << "draw calls: menu " << menu << ", run " << run << " (most in any frame)\n";
  EXPECT_LE(run, kRunDrawCalls);
}

TEST_F(FrameBudgetTest, LeavingTheMenuHandsTheCameraBackWhereTheSceneSetIt) {
  testsupport::GameWorld game;
  SceneObject& cam = Camera::Main(game.world())->object();
  MenuWorld* backdrop = game.world().FindComponent<MenuWorld>();
  ASSERT_NE(backdrop, nullptr);
  // Copied by value, because `cam` is a live reference whose position moves on.
  const Vec3 drifting = cam.position();
  game.Seconds(3);
  const Vec3 later = cam.position();
  EXPECT_GT(std::abs(later.x - drifting.x) + std::abs(later.z - drifting.z), 0.05) << "the camera drifts";
  ASSERT_TRUE(game.StartRun());
  // The chase camera owns it now: behind and above the runner, looking down the track.
  const Vec3 runner = PlayerScript::instance()->object().position();
  // The run goes towards +z, so a smaller z than the runner's means behind her.
  EXPECT_LT(cam.position().z, runner.z);
  EXPECT_GT(cam.position().y, runner.y);
  // Turns the forward axis by the camera's rotation. A z above 0.9 allows about 25 degrees of
  // downward tilt, while x near 0 rules out any sideways turn left over from the menu.
  const Vec3 ahead = cam.rotation().Rotate({0, 0, 1});
  EXPECT_GT(ahead.z, 0.9);
  EXPECT_NEAR(ahead.x, 0, 1e-6);
}

}  // namespace
#endif
