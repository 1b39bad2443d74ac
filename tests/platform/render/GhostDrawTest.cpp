// The ghost runner a run races costs one draw call: a see-through copy of the runner's model in a
// group of its own, drawn after everything else, and nothing when it is out of view.
#ifdef VD_HAVE_RENDER
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/Engine.h"
#include "game/autopilot/QuickStart.h"
#include "game/flow/DailyRun.h"
#include "game/flow/MyGame.h"
#include "game/ghost/GhostRunner.h"
#include "game/scenes/GameContent.h"
#include "platform/render/Renderer.h"
#include "support/OffscreenFrame.h"

namespace {

using platform::render::SceneRenderer;

// A daily run racing today's best, which runs `offset` from the runner all the way.
std::unique_ptr<eng::World> RaceWithGhostAt(eng::Vec3 offset) {
  MyGame::gameState = MyGame::GameState::None;
  auto world = std::make_unique<eng::World>();
  RegisterGame(*world);
  autopilot::AddSessionObjects(*world, false);
  PositionTrack best;
  best.trackSeed = DailyRun::SeedOfDay(DailyRun::Today(*world));
  best.Add(0, eng::Vec3{0, 0, 0} + offset);
  best.Add(6000, eng::Vec3{0, 0, 3000} + offset);
  eng::Prefs& prefs = world->prefs();
  prefs.SetInt(DailyRun::kBestDayKey, static_cast<int32_t>(DailyRun::Today(*world)));
  prefs.SetInt(DailyRun::kBestKey, 1000);
  prefs.SetString(DailyRun::kGhostKey, best.Encode());
  DailyRun::Choose(*world, true);
  autopilot::QuickStart(*world);
  for (int i = 0; i < 30; ++i) world->Step(1.0 / 60);
  DailyRun::Choose(*world, false);
  return world;
}

int GhostGroups(const SceneRenderer& scene) {
  return static_cast<int>(std::count_if(scene.groups().begin(), scene.groups().end(),
                                        [](const SceneRenderer::Group& g) { return g.ghost; }));
}

TEST(GhostDrawTest, TheGhostIsOneSeeThroughDrawAfterTheRestAndNoneOutOfView) {
  testsupport::OffscreenFrame frame(390, 844);
  if (!frame.ready()) GTEST_SKIP() << "no off-screen GL ES 3 context on this machine";
  {
    auto world = RaceWithGhostAt({7, 0, 12});  // a lane to her right, a little ahead
    ASSERT_TRUE(GhostRunner::instance() && GhostRunner::instance()->racing());
    const int draws = frame.Draw(*world);
    const SceneRenderer& scene = frame.renderer().scene();
    ASSERT_EQ(GhostGroups(scene), 1);
    const SceneRenderer::Group& last = scene.groups().back();
    EXPECT_TRUE(last.ghost) << "drawn last, over what it passes";
    EXPECT_EQ(last.count, 1);
    EXPECT_LT(scene.instances()[static_cast<size_t>(last.first)].tint[3], 1.0f) << "see-through";
    frame.Keep("ghost-beside-her.png");
    // The same frame without the ghost's look to wear: one call less.
    GhostRunner::instance()->model = eng::ObjRef();
    EXPECT_EQ(draws - frame.Draw(*world), 1);
    EXPECT_EQ(GhostGroups(scene), 0);
  }
  {
    auto world = RaceWithGhostAt({0, 0, -200});  // far behind the camera
    ASSERT_TRUE(GhostRunner::instance()->racing());
    frame.Draw(*world);
    EXPECT_EQ(GhostGroups(frame.renderer().scene()), 0);
  }
}

}  // namespace
#endif
