// How big a save grows with ten long runs kept: ten-minute runs played through swipes, kept with
// their replays in the desktop's SQLite save file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "game/replays/BestRuns.h"
#include "platform/core/SqlitePrefsBackend.h"
#include "platform/session/ReplayLink.h"
#include "support/PilotedRun.h"
#include "support/TempDir.h"

namespace {

std::string PayloadOf(uint64_t seed, int seconds) {
  std::string error;
  const std::optional<platform::Replay> replay =
      platform::Replay::Parse(testsupport::PilotedRunReplay(seed, seconds), error);
  EXPECT_TRUE(replay) << error;
  return replay ? platform::ReplayLink::Payload(*replay) : std::string();
}

TEST(BestRunsSaveSizeTest, TenTenMinuteRunsKeepTheSaveSmall) {
  // Two runs stand for ten: the file stores each kept copy in full.
  const std::string runs[] = {PayloadOf(4, 600), PayloadOf(5, 600)};
  testsupport::TempDir dir("vd-best-runs");
  const std::string path = (dir.path() / "save.db").string();
  size_t replayChars = 0;
  {
    eng::Prefs prefs(platform::SqlitePrefsBackend::Open(path));
    for (int i = 0; i < 10; ++i) {
      BestRun r;
      r.score = 10000 + i;
      r.utcSeconds = 1799020800 + i;
      const std::string& payload = runs[i % 2];
      ASSERT_LE(payload.size(), BestRuns::kMaxReplayChars);
      EXPECT_NE(BestRuns::Keep(prefs, r, payload), 0);
      replayChars += payload.size();
    }
    for (const BestRun& r : BestRuns::Load(prefs)) EXPECT_FALSE(BestRuns::Replay(prefs, r.id).empty());
    ASSERT_TRUE(prefs.Flush());
  }
  uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) bytes += entry.file_size();
  std::printf("ten 10-minute runs: %zu characters of replays, a save of %ju bytes\n", replayChars, bytes);
  EXPECT_LT(bytes, 256u * 1024u);
}

}  // namespace
