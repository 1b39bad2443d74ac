#include "game/flow/DailyRun.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "game/autopilot/QuickStart.h"
#include "game/flow/RunEnd.h"
#include "game/menus/GamePlayGUI.h"
#include "game/options/OptionKeys.h"
#include "game/scenes/GameContent.h"
#include "game/track/BlockManager.h"
#include "support/GameWorld.h"

namespace {

constexpr int64_t kNewYear = 1767268800;  // 2026-01-01 12:00 UTC

// The blocks laid so far, by template and place: the track a player sees.
std::string LaidBlocks(eng::World& world) {
  std::string track;
  BlockManager* blocks = BlockManager::instance();
  EXPECT_NE(blocks, nullptr);
  if (!blocks) return track;
  const eng::SceneObject* container = world.Get(blocks->blockContainer.id());
  EXPECT_NE(container, nullptr);
  if (!container) return track;
  for (eng::ObjectId id : container->children()) {
    const eng::SceneObject* block = world.Get(id);
    if (!block || block->position().z == 0) continue;  // a spare copy, not laid
    track += block->name() + "@" + std::to_string(static_cast<int>(block->position().z)) + " ";
  }
  return track;
}

// The blocks laid at a run's start.
std::string TrackOf(uint64_t worldSeed, bool daily, int64_t utc) {
  eng::ManualClock clock(utc);
  eng::WorldConfig config;
  config.seed = worldSeed;
  config.clock = &clock;
  eng::World world(config);
  RegisterGame(world);
  autopilot::AddSessionObjects(world, false);
  DailyRun::Choose(world, daily);
  autopilot::QuickStart(world);
  for (int i = 0; i < 120; ++i) world.Step(1.0 / 60);
  std::string track = LaidBlocks(world);
  DailyRun::Choose(world, false);
  return track;
}

}  // namespace

TEST(DailyRunTest, EveryPlayerGetsTheSameTrackOnADayAndAnotherTheNextDay) {
  EXPECT_EQ(DailyRun::SeedOfDay(20454), DailyRun::SeedOfDay(20454));
  EXPECT_NE(DailyRun::SeedOfDay(20454), DailyRun::SeedOfDay(20455));

  const std::string today = TrackOf(1, true, kNewYear);
  ASSERT_NE(today, "");
  EXPECT_EQ(TrackOf(77, true, kNewYear + 3600), today) << "another player, later the same day";
  EXPECT_NE(TrackOf(1, true, kNewYear + 86400), today) << "the next day";
  // The endless run keeps a track of its session's own.
  EXPECT_NE(TrackOf(1, false, kNewYear), TrackOf(77, false, kNewYear));
}

TEST(DailyRunTest, TheMenusDailyRunPlaysTodaysTrack) {
  // The menu's scene is up before the daily run is chosen: its track must still be today's.
  testsupport::GameWorld game;
  const int64_t now = game.world().clock().UtcSeconds();
  ASSERT_TRUE(game.StartRun(DailyRun::kDailyRunClicked));
  const std::string daily = LaidBlocks(game.world());
  EXPECT_EQ(daily, TrackOf(77, true, now));
  EXPECT_NE(daily, TrackOf(77, false, now));
  DailyRun::Choose(game.world(), false);
}

TEST(DailyRunTest, TodaysBestIsKeptForDailyRunsOnlyAndStartsAgainEachDay) {
  eng::ManualClock clock(kNewYear);
  eng::WorldConfig config;
  config.clock = &clock;
  eng::World world(config);
  EXPECT_EQ(DailyRun::Today(world), 20454);
  EXPECT_EQ(DailyRun::BestToday(world), 0);

  DailyRun::RunOver(world, 500);  // an endless run's score
  EXPECT_EQ(DailyRun::BestToday(world), 0);
  DailyRun::Choose(world, true);
  DailyRun::RunOver(world, 500);
  DailyRun::RunOver(world, 300);  // a worse run keeps the best
  EXPECT_EQ(DailyRun::BestToday(world), 500);
  EXPECT_EQ(world.prefs().GetInt(DailyRun::kBestKey, 0), 500);
  world.prefs().SetInt(option_keys::kRelaxedSpeed, 1);
  DailyRun::RunOver(world, 900);  // a relaxed run is kept apart
  EXPECT_EQ(DailyRun::BestToday(world), 500);
  world.prefs().SetInt(option_keys::kRelaxedSpeed, 0);

  clock.Advance(86400);
  EXPECT_EQ(DailyRun::BestToday(world), 0) << "a new day, a new track, a new best";
  DailyRun::RunOver(world, 120);
  EXPECT_EQ(DailyRun::BestToday(world), 120);
  DailyRun::Choose(world, false);
}
