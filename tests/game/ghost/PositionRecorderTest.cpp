// Every run records where the runner was, within a few centimetres and in a few kilobytes, and
// the best daily run of the day keeps it for the ghost.
#include "game/ghost/PositionRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

#include "engine/Engine.h"
#include "game/autopilot/QuickStart.h"
#include "game/flow/DailyRun.h"
#include "game/flow/MyGame.h"
#include "game/flow/RunEnd.h"
#include "game/player/PlayerScript.h"
#include "game/replays/BestRuns.h"
#include "game/scenes/GameContent.h"

namespace {

struct Session {
  explicit Session(uint64_t seed) : world(eng::WorldConfig{.seed = seed}) {
    MyGame::gameState = MyGame::GameState::None;
    RegisterGame(world);
    autopilot::AddSessionObjects(world, true);
  }
  eng::World world;
};

// Long autopilot runs, flights and revives included: at every frame played, the track's line is
// within the recorder's tolerance (and half a step of rounding) of where the runner really was.
TEST(PositionRecorderTest, TheTrackFollowsTheRunnerWithinItsToleranceInAFewKilobytes) {
  struct Case {
    uint64_t seed;
    int minutes;
    size_t maxChars;  // the encoded track's length at most
  };
  for (const Case c : {Case{1, 3, 6000}, Case{4, 10, 20000}}) {
    Session s(c.seed);
    autopilot::QuickStart(s.world);
    std::vector<eng::Vec3> truth;  // by playing frame
    truth.reserve(static_cast<size_t>(c.minutes) * 3600);
    eng::ComponentId runner = PlayerScript::instance()->id();
    for (int f = 0; f < c.minutes * 3600; ++f) {
      s.world.Step(1.0 / 60);
      if (PlayerScript::instance()->id() != runner) break;  // a game over the autopilot played again from
      if (MyGame::gameState == MyGame::GameState::Playing)
        truth.push_back(PlayerScript::instance()->object().position());
    }
    const PositionRecorder* recorder = PositionRecorder::instance();
    ASSERT_NE(recorder, nullptr);
    ASSERT_EQ(static_cast<size_t>(recorder->playingFrames()), truth.size());
    const PositionTrack track = recorder->Track();
    const double allowed = PositionRecorder::kToleranceUnits + PositionTrack::kStepUnits;
    double worst = 0;
    for (size_t f = 0; f < truth.size(); ++f) {
      const eng::Vec3 d = track.At(static_cast<double>(f)) - truth[f];
      worst = std::max({worst, std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)});
    }
    EXPECT_LE(worst, allowed) << "seed " << c.seed;
    EXPECT_EQ(track.endFrame() + 1, static_cast<int32_t>(truth.size())) << "the last frame played ends it";
    const std::string text = track.Encode();
    EXPECT_LE(text.size(), c.maxChars) << "seed " << c.seed;
    std::cout << "seed " << c.seed << ": " << truth.size() / 60 << " s played, " << track.keys().size() << " keys, "
              << text.size() << " characters, worst " << worst << " units\n";
  }
}

TEST(PositionRecorderTest, TodaysBestDailyRunKeepsItsTrackAndTheSessionKeepsItsFirstRun) {
  Session s(1);
  DailyRun::Choose(s.world, true);
  autopilot::QuickStart(s.world);
  for (int f = 0; f < 60 * 20; ++f) s.world.Step(1.0 / 60);
  const std::string run = PositionRecorder::instance()->EncodedTrack();
  run_end::Keep(s.world);  // as a way out of the run does
  EXPECT_EQ(s.world.prefs().GetString(DailyRun::kGhostKey, ""), run);
  ASSERT_NE(BestRuns::LastKept(s.world), 0) << "a first run is among the best";
  EXPECT_EQ(BestRuns::Ghost(s.world.prefs(), BestRuns::LastKept(s.world)), run) << "kept with the best runs too";
  EXPECT_EQ(PositionRecorder::FirstRunTrack(s.world), run) << "the first run, while it lasts";

  // Play again: the first run is the one a watched link hands on; a worse daily run keeps the ghost.
  autopilot::QuickStart(s.world);
  for (int f = 0; f < 60 * 5; ++f) s.world.Step(1.0 / 60);
  EXPECT_EQ(PositionRecorder::FirstRunTrack(s.world), run);
  EXPECT_NE(PositionRecorder::instance()->EncodedTrack(), run);
  run_end::Keep(s.world);
  EXPECT_EQ(s.world.prefs().GetString(DailyRun::kGhostKey, ""), run);
  DailyRun::Choose(s.world, false);

  Session other(1);
  EXPECT_EQ(PositionRecorder::FirstRunTrack(other.world), "") << "another session starts with none";
}

}  // namespace
