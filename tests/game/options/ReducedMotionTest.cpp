// Reduced motion: no camera shake, no screen flashes and no flicker, a third of the particles, and
// the menu's camera holding still.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/ParticleEffect.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/RunFeedback.h"
#include "game/menus/HudController.h"
#include "game/options/OptionKeys.h"
#include "game/options/PlayerOptions.h"
#include "game/player/RunnerBlink.h"
#include "game/scenes/GameContent.h"
#include "support/GameWorld.h"

using namespace eng;

namespace {

SceneObject& Camera() { return *GamePlayManager::Instance()->mainCamera.get(); }

TEST(ReducedMotionTest, ACrashNeitherShakesNorFlashesAndItsEffectIsThinner) {
  testsupport::GameWorld g;
  // Set before the run starts, so the run has the setting from its first frame.
  g.prefs().SetInt(option_keys::kReducedMotion, 1);
  ASSERT_TRUE(g.StartRun());
  RunFeedback& fx = *RunFeedback::Instance();
  const Vec3 before = Camera().position();
  GamePlayManager::Instance()->GameIsOver();
  // Keeps the largest offset seen over 20 frames, a third of a second, because a shake could be
  // back at its starting point by the last frame. Depth is left out of the sum.
  double moved = 0;
  for (int i = 0; i < 20; ++i) {
    g.Seconds(1.0 / 60);
    const Vec3 d = Camera().position() - before;
    moved = std::max(moved, std::abs(d.x) + std::abs(d.y));
    EXPECT_EQ(fx.flashAlpha(), 0) << "frame " << i;
  }
  EXPECT_LT(moved, 1e-9) << "no shake";
  EXPECT_TRUE(fx.crash()->isPlaying()) << "the crash still shows";
  // The effect still plays; its density is what carries the reduced share of particles.
  EXPECT_FLOAT_EQ(fx.crash()->density, player_options::kReducedParticleShare);
  SceneObject* flash = g.Below(HudController::Instance()->object(), HudController::kCrashFlashName);
  ASSERT_NE(flash, nullptr);
  EXPECT_FALSE(flash->activeSelf());
  // Nor does the runner flicker through a revive's grace.
  ASSERT_NE(RunnerBlink::Instance(), nullptr);
  // Start is called directly, and the blink itself must decline while the setting is on.
  RunnerBlink::Instance()->Start();
  EXPECT_FALSE(RunnerBlink::Instance()->blinking());
}

TEST(ReducedMotionTest, TheMenuCameraHoldsStill) {
  // The pass with the setting off proves that the camera does drift over these three seconds;
  // without it, a camera that never moved would pass too.
  for (bool reduced : {false, true}) {
    testsupport::GameWorld g;
    g.prefs().SetInt(option_keys::kReducedMotion, reduced ? 1 : 0);
    // Lets the menu settle before the first position is taken, so the opening movement is not
    // measured as drift.
    g.Seconds(0.5);
    const Vec3 a = Camera().position();
    g.Seconds(3);
    const Vec3 d = Camera().position() - a;
    if (reduced) EXPECT_LT(std::abs(d.x) + std::abs(d.z), 1e-9);
    else EXPECT_GT(std::abs(d.x) + std::abs(d.z), 0.1) << "the drift the setting stops";
  }
}

}  // namespace
