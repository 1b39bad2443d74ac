// A run kept among the best runs carries the session's replay up to its end: played back, it
// reaches the same result and the same state digest, and it never holds the replays kept before.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/services/Services.h"
#include "game/replays/BestRuns.h"
#include "game/track/TrackRandom.h"
#include "platform/session/GameSession.h"
#include "platform/session/ReplayLink.h"
#include "support/CliRun.h"

using platform::GameSession;

namespace {

class NoServices : public platform::ServiceSet {
 public:
  eng::Services& services() override { return services_; }

 private:
  eng::Services services_;
};

platform::SessionPlatform Recorded() {
  platform::SessionPlatform p;
  p.keepsReplay = true;
  p.makeServices = [](const platform::ShellOptions&, eng::Prefs&, const eng::Clock&) {
    return std::make_unique<NoServices>();
  };
  return p;
}

std::unique_ptr<GameSession> Open(platform::ShellOptions options) {
  std::string err;
  auto s = GameSession::Open(options, err, /*echoLog=*/false, Recorded(), /*consoleLog=*/false);
  EXPECT_TRUE(s) << err;
  return s;
}

// Steps until a run is kept; the digest just after the frame that kept it.
std::string StepUntilKept(GameSession& s, int64_t& id) {
  for (int i = 0; i < 120 * 60 && !s.finished(); ++i) {
    s.Step();
    if ((id = BestRuns::LastKept(s.world())) != 0) return s.StateField();
  }
  return {};
}

TEST(KeptRunReplayTest, AKeptRunPlaysBackToTheSameResult) {
  platform::ShellOptions options;
  options.seed = 11;
  options.quickStart = true;  // no input: the runner crashes and the results keep the run
  auto session = Open(options);
  int64_t first = 0;
  ASSERT_NE(StepUntilKept(*session, first), "");
  const std::vector<BestRun> runs = BestRuns::Load(session->world().prefs());
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].seed, TrackRandom::SeedOfRun(11, 0)) << "the record names the run's own track";
  EXPECT_EQ(runs[0].track, BestRunTrack::Normal);
  const std::string payload = BestRuns::Replay(session->world().prefs(), first);
  ASSERT_FALSE(payload.empty());
  const int64_t keptAt = session->frame();

  session.reset();

  platform::ShellOptions watch;
  watch.replayLink = "#replay=" + payload;
  watch.watchFromFrame = runs[0].fromFrame;
  auto played = Open(watch);
  ASSERT_TRUE(played->replaying());
  while (!played->finished()) played->Step();
  const std::vector<BestRun> again = BestRuns::Load(played->world().prefs());
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].score, runs[0].score);
  EXPECT_EQ(again[0].coins, runs[0].coins);
  EXPECT_EQ(played->frame(), keptAt);
  EXPECT_EQ(BestRuns::Replay(played->world().prefs(), first), "") << "a watched run is not recorded again";
}

TEST(KeptRunReplayTest, AReplayLeavesOutTheRunsKeptBeforeIt) {
  platform::ShellOptions options;
  options.seed = 12;
  options.quickStart = true;
  auto session = Open(options);
  session->world().prefs().SetString(std::string(BestRuns::kReplayKey) + "1", std::string(5000, 'A'));
  int64_t id = 0;
  ASSERT_NE(StepUntilKept(*session, id), "");
  std::string error;
  const std::optional<platform::Replay> replay =
      platform::ReplayLink::Parse("#replay=" + BestRuns::Replay(session->world().prefs(), id), error);
  ASSERT_TRUE(replay) << error;
  for (const auto& [key, value] : replay->prefs) EXPECT_FALSE(eng::Prefs::IsAside(key)) << key;
}

// The same digest needs a process of its own for each side: the game keeps some state in statics.
// A session that stops just after the frame that kept its run prints its digest; the kept replay,
// watched, ends on the same one.
TEST(KeptRunReplayTest, AKeptRunPlaysBackToTheSameStateInAProcessOfItsOwn) {
  testsupport::CliSandbox box;
  auto keptReplay = [&box](const std::string& db) {
    const std::string dump = box.Run({"prefs", "dump", "--prefs", box.Path(db)}).out;
    const std::string key = std::string(BestRuns::kReplayKey) + "1\tstring\t";
    const size_t at = dump.find(key);
    return at == std::string::npos ? std::string()
                                   : dump.substr(at + key.size(), dump.find('\n', at) - at - key.size());
  };
  const std::vector<std::string> run = {"--headless", "--quick-start", "--seed",
                                        "11",         "--record",      box.Path("r.replay")};
  std::vector<std::string> first = run;
  first.insert(first.end(), {"--seconds", "60", "--prefs", box.Path("a.db")});
  ASSERT_EQ(box.Run(first).exit, 0);
  std::string error;
  const std::optional<platform::Replay> replay = platform::ReplayLink::Parse(keptReplay("a.db"), error);
  ASSERT_TRUE(replay && replay->endFrame) << error;
  std::vector<std::string> cut = run;
  cut.insert(cut.end(), {"--seconds", std::to_string((static_cast<double>(*replay->endFrame) - 0.5) / 60), "--prefs",
                         box.Path("b.db")});
  const testsupport::CliResult stopped = box.Run(cut);
  ASSERT_EQ(stopped.exit, 0) << stopped.err;
  const std::string payload = keptReplay("b.db");
  ASSERT_FALSE(payload.empty());
  const testsupport::CliResult watched = box.Run({"--replay-link", "#replay=" + payload});
  ASSERT_EQ(watched.exit, 0) << watched.err;
  const auto state = [](const std::string& out) { return out.substr(out.rfind("state=")); };
  EXPECT_EQ(state(watched.out), state(stopped.out));
}

}  // namespace
