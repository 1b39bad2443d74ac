// The ten best runs kept with the save: their order, what falls off, and the size cap on their
// replays.
#include "game/replays/BestRuns.h"

#include <gtest/gtest.h>

#include <string>

namespace {

BestRun Ended(int score, int64_t utc = 1000) {
  BestRun r;
  r.score = score;
  r.coins = score / 10;
  r.utcSeconds = utc;
  return r;
}

std::vector<int> Scores(const eng::Prefs& prefs) {
  std::vector<int> out;
  for (const BestRun& r : BestRuns::Load(prefs)) out.push_back(r.score);
  return out;
}

TEST(BestRunsTest, KeepsTheTenBestAndTheLowestOldestFallOffWithTheirReplays) {
  eng::Prefs prefs;
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(BestRuns::Keep(prefs, Ended(i * 100), "replay" + std::to_string(i)), i);
  // An eleventh run below them all is not kept; one above drops the lowest with its replay.
  EXPECT_EQ(BestRuns::Keep(prefs, Ended(50), "low"), 0);
  EXPECT_EQ(BestRuns::Replay(prefs, 11), "");
  const int64_t id = BestRuns::Keep(prefs, Ended(550), "mid");
  EXPECT_EQ(id, 12);
  EXPECT_EQ(Scores(prefs), (std::vector<int>{1000, 900, 800, 700, 600, 550, 500, 400, 300, 200}));
  EXPECT_EQ(BestRuns::Replay(prefs, 1), "") << "the run that fell off took its replay along";
  EXPECT_EQ(BestRuns::Replay(prefs, 12), "mid");
  // Of equal lowest scores the older one goes.
  BestRuns::Keep(prefs, Ended(200), "newer 200");
  const std::vector<BestRun> runs = BestRuns::Load(prefs);
  ASSERT_EQ(runs.size(), 10u);
  EXPECT_EQ(runs.back().score, 200);
  EXPECT_EQ(runs.back().id, 13);
  EXPECT_EQ(BestRuns::Replay(prefs, 2), "");
}

TEST(BestRunsTest, ARevivedRunEndingAgainUpdatesItsRecordAndReplay) {
  eng::Prefs prefs;
  const int64_t id = BestRuns::Keep(prefs, Ended(300), "first end");
  BestRun again = Ended(800);
  again.id = id;
  EXPECT_EQ(BestRuns::Keep(prefs, again, "second end"), id);
  EXPECT_EQ(Scores(prefs), (std::vector<int>{800}));
  EXPECT_EQ(BestRuns::Replay(prefs, id), "second end");
}

TEST(BestRunsTest, ReplaysStayWithinTheirCaps) {
  eng::Prefs prefs;
  const std::string tooLong(BestRuns::kMaxReplayChars + 1, 'A');
  const int64_t big = BestRuns::Keep(prefs, Ended(5000), tooLong);
  EXPECT_NE(big, 0) << "the run is kept without its replay";
  EXPECT_EQ(BestRuns::Replay(prefs, big), "");
  // Ten replays at the per-run cap pass the total: the lowest scores lose theirs first.
  const std::string full(BestRuns::kMaxReplayChars, 'B');
  for (int i = 1; i <= 9; ++i) BestRuns::Keep(prefs, Ended(i * 10), full);
  size_t total = 0;
  for (const BestRun& r : BestRuns::Load(prefs)) total += BestRuns::Replay(prefs, r.id).size();
  EXPECT_LE(total, BestRuns::kMaxAsideChars);
  const std::vector<BestRun> runs = BestRuns::Load(prefs);
  EXPECT_NE(BestRuns::Replay(prefs, runs[1].id), "") << "the best replays stay";
  EXPECT_EQ(BestRuns::Replay(prefs, runs.back().id), "") << "the lowest score's replay went first";
  BestRuns::SetGhost(prefs, runs[1].id, "ghost");
  EXPECT_EQ(BestRuns::Ghost(prefs, runs[1].id), "ghost");
}

TEST(BestRunsTest, DamagedListEntriesAreSkipped) {
  eng::Prefs prefs;
  prefs.SetString(BestRuns::kListKey,
                  "3 700 70 1000 0 1 99 0;junk;4 x;5 500 50 1000 0 7 1 0;3 100 1 1 0 0 0 0;6 900 9 1 0 2 5 120");
  const std::vector<BestRun> runs = BestRuns::Load(prefs);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].score, 900);
  EXPECT_EQ(runs[0].track, BestRunTrack::Relaxed);
  EXPECT_EQ(runs[0].fromFrame, 120);
  EXPECT_EQ(runs[1].track, BestRunTrack::Daily);
  EXPECT_EQ(runs[1].seed, 99u);
  // A new run never takes an id still in the list, whatever the counter says.
  EXPECT_EQ(BestRuns::Keep(prefs, Ended(50), ""), 7);
}

}  // namespace
