// Racing a ghost: today's best daily run (kept with its positions) or a watched link's run runs
// beside the runner, the HUD says by how much she leads or trails, and the ghost is only a picture:
// the run goes exactly as it would without it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/autopilot/QuickStart.h"
#include "game/autopilot/RunRecorder.h"
#include "game/flow/DailyRun.h"
#include "game/flow/MyGame.h"
#include "engine/ui/Text.h"
#include "game/ghost/GhostRunner.h"
#include "game/ghost/PositionRecorder.h"
#include "game/player/PlayerScript.h"
#include "game/scenes/GameContent.h"
#include "game/track/TrackRandom.h"
#include "support/AllocationCounter.h"

namespace {

constexpr int64_t kNewYear = 1767268800;  // 2026-01-01 12:00 UTC, UTC day 20454
constexpr int64_t kDay = 20454;
constexpr uint64_t kSeed = 1;  // a session whose first track the autopilot runs for minutes without a crash

// A world on a fixed day with the autopilot, its next run today's daily one or an endless one.
struct Race {
  explicit Race(bool daily, uint64_t seed = kSeed) : config{.seed = seed, .clock = &clock} {
    MyGame::gameState = MyGame::GameState::None;
    world = std::make_unique<eng::World>(config);
    RegisterGame(*world);
    autopilot::AddSessionObjects(*world, true);
    DailyRun::Choose(*world, daily);
  }
  ~Race() { DailyRun::Choose(*world, false); }
  // The best daily run of `day`, `score`, kept with `ghost` run on that day's track.
  void KeepBest(int score, PositionTrack ghost, int64_t day = kDay) {
    world->prefs().SetInt(DailyRun::kBestDayKey, static_cast<int32_t>(day));
    world->prefs().SetInt(DailyRun::kBestKey, score);
    ghost.trackSeed = DailyRun::SeedOfDay(day);
    world->prefs().SetString(DailyRun::kGhostKey, ghost.Encode());
  }
  void Start() { autopilot::QuickStart(*world); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world->Step(1.0 / 60);
  }
  std::string Mark() {
    const eng::SceneObject* plate = world->FindByName(GhostRunner::kMarkName);
    if (!plate || plate->children().empty()) return "(no mark)";
    const eng::Text* words = world->Get(plate->children()[0])->Get<eng::Text>();
    return words ? words->text() : "(no mark)";
  }
  eng::ManualClock clock{kNewYear};
  eng::WorldConfig config;
  std::unique_ptr<eng::World> world;
};

// A ghost that sets off faster than any runner and stops 150 m down the track after 2 s.
PositionTrack QuickStarter() {
  PositionTrack t;
  t.Add(0, {0, 0, 2});
  t.Add(120, {0, 0, 152});
  return t;
}

TEST(GhostRaceTest, RacingTodaysBestTheMarkGoesFromBehindToAheadAsSheOvertakes) {
  Race race(true);
  race.KeepBest(150, QuickStarter());
  race.Start();
  std::vector<std::string> marks;  // each new kind of mark, in order
  int behindMost = 0;
  for (int f = 0; f < 60 * 12; ++f) {
    race.Frames(1);
    const GhostRunner* ghost = GhostRunner::instance();
    ASSERT_NE(ghost, nullptr);
    ASSERT_TRUE(ghost->racing()) << "frame " << f;
    // The ghost is where its run was after as many frames of play.
    ASSERT_NEAR(ghost->position().z, QuickStarter().At(ghost->frame()).z, 1e-9);
    const double lead = PlayerScript::instance()->object().position().z - ghost->position().z;
    ASSERT_EQ(ghost->aheadMeters(), static_cast<int>(std::lround(lead))) << "frame " << f;
    behindMost = std::min(behindMost, ghost->aheadMeters());
    const std::string mark = race.Mark();
    const std::string kind = mark.substr(0, mark.find(" by"));
    if (marks.empty() || marks.back() != kind) marks.push_back(kind);
    if (f == 60 * 3) {
      EXPECT_EQ(mark, "behind by " + std::to_string(-ghost->aheadMeters()) + " m");
    }
  }
  EXPECT_EQ(MyGame::gameState, MyGame::GameState::Playing);
  EXPECT_LE(behindMost, -60) << "the ghost got well ahead first";
  EXPECT_EQ(marks, (std::vector<std::string>{"behind", "level", "ahead"}));
  EXPECT_GT(GhostRunner::instance()->aheadMeters(), 100);
  EXPECT_TRUE(GhostRunner::instance()->finished()) << "it stays where its run ended";
}

// Which runs race a ghost: a daily run against today's best, and a run on the track a watched
// link's run was on.
TEST(GhostRaceTest, ARunRacesTheGhostOfItsOwnTrackOnly) {
  struct Case {
    const char* what;
    bool daily;
    int64_t bestDay;  // of the kept best; 0 for none
    int linkRun;      // the run of this session's seed a watched link's run was on; -1 for none
    bool racing;
  };
  const Case cases[] = {
      {"today's daily run against today's best", true, kDay, -1, true},
      {"today's daily run against yesterday's best", true, kDay - 1, -1, false},
      {"an endless run, with today's best kept", false, kDay, -1, false},
      {"the first run of the link's seed", false, 0, 0, true},
      {"a link's run on another run's track", false, 0, 1, false},
      {"a daily run after a watched link", true, 0, 0, false},
  };
  for (const Case& c : cases) {
    Race race(c.daily);
    if (c.bestDay) race.KeepBest(150, QuickStarter(), c.bestDay);
    if (c.linkRun >= 0) {
      PositionTrack link = QuickStarter();
      link.trackSeed = TrackRandom::SeedOfRun(kSeed, static_cast<uint64_t>(c.linkRun));
      GhostRunner::OfferTrack(*race.world, link.Encode());
    }
    race.Start();
    race.Frames(30);
    ASSERT_NE(GhostRunner::instance(), nullptr) << c.what;
    EXPECT_EQ(GhostRunner::instance()->racing(), c.racing) << c.what;
    EXPECT_EQ(race.Mark().empty(), !c.racing) << c.what << ": " << race.Mark();
    // Play again lays a fresh endless track, which the link's run was not on.
    if (c.racing && !c.daily) {
      autopilot::QuickStart(*race.world);
      race.Frames(30);
      EXPECT_FALSE(GhostRunner::instance()->racing()) << c.what << ", played again";
      EXPECT_EQ(race.Mark(), "");
    }
    GhostRunner::OfferTrack(*race.world, "");
  }
  // A kept ghost that cannot be read is left out with a warning; the run goes on.
  Race race(true);
  race.KeepBest(150, QuickStarter());
  race.world->prefs().SetString(DailyRun::kGhostKey, "AQ!");
  race.Start();
  race.Frames(30);
  EXPECT_FALSE(GhostRunner::instance()->racing());
  EXPECT_EQ(MyGame::gameState, MyGame::GameState::Playing);
}

// The ghost weaves through every lane at the runner's height, through trains and barriers: the
// run it races is the same run, frame for frame, as the one without it.
TEST(GhostRaceTest, TheGhostNeverTouchesTheRun) {
  PositionTrack weaver;
  for (int i = 0; i <= 60; ++i) weaver.Add(i * 30, {(i % 3 - 1) * 7.0, i % 2 ? 0.0 : 1.5, 2 + i * 15.0});
  const auto play = [&](bool withGhost) {
    Race race(true);
    race.KeepBest(1, withGhost ? weaver : PositionTrack());
    race.Start();
    race.Frames(60 * 30);
    EXPECT_EQ(GhostRunner::instance()->racing(), withGhost);
    const eng::Vec3 at = PlayerScript::instance()->object().position();
    return RunRecorder::instance()->SummaryLine() + " at " + std::to_string(at.x) + "," + std::to_string(at.y) + "," +
           std::to_string(at.z);
  };
  const std::string without = play(false);
  EXPECT_EQ(play(true), without);
  EXPECT_NE(without.find("crashes=0"), std::string::npos) << without;
}

TEST(GhostRaceTest, ARaceAllocatesNothingOnceUnderWay) {
  PositionTrack ghost;
  for (int i = 0; i <= 100; ++i) ghost.Add(i * 60, {0, 0, 2 + i * 36.0});
  Race race(true);
  race.KeepBest(1, ghost);
  race.Start();
  race.Frames(60 * 40);
  ASSERT_TRUE(GhostRunner::instance()->racing());
  int allocating = 0;
  for (int i = 0; i < 60 * 40; ++i) {
    const uint64_t before = testsupport::ThreadAllocationCount();
    race.Frames(1);
    allocating += testsupport::ThreadAllocationCount() != before;
  }
  EXPECT_EQ(allocating, 0);
  EXPECT_EQ(MyGame::gameState, MyGame::GameState::Playing);
}

}  // namespace
