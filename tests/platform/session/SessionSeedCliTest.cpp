// A start without --seed plays tracks of its own, and records the seed it drew so the session
// can be played back; a start with --seed plays the same tracks every time.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/CliRun.h"

using testsupport::CliResult;
using testsupport::CliSandbox;

namespace {

struct Start {
  std::string seed;   // the "seed N" line of its recording
  std::string state;  // the summary's state digest after the run
};

// A quick-started autopilot session of 20 s, recorded to `name`.
Start Play(const CliSandbox& box, const std::string& name, std::vector<std::string> more = {}) {
  std::vector<std::string> args = {"--headless", "--quick-start",        "--autopilot", "--seconds",   "20",
                                   "--prefs",    box.Path(name + ".db"), "--record",    box.Path(name)};
  args.insert(args.end(), more.begin(), more.end());
  CliResult r = box.Run(args);
  EXPECT_EQ(r.exit, 0) << r.err;
  Start s;
  std::smatch m;
  static const std::regex kState("state=([0-9a-f]{16})");
  if (std::regex_search(r.out, m, kState)) s.state = m[1];
  const std::string text = box.Read(name);
  static const std::regex kSeed("\nseed (\\d+)\n");
  if (std::regex_search(text, m, kSeed)) s.seed = m[1];
  EXPECT_NE(s.state, "") << r.out;
  EXPECT_NE(s.seed, "") << text;
  return s;
}

}  // namespace

TEST(SessionSeedCliTest, StartsWithoutASeedPlayDifferentTracksAndRecordTheirOwnSeed) {
  CliSandbox box;
  const Start a = Play(box, "a.replay");
  const Start b = Play(box, "b.replay");
  EXPECT_NE(a.seed, b.seed);
  EXPECT_NE(a.state, b.state) << "another seed, another track";

  // The recorded seed is the one the start played: its replay ends in the same state.
  CliResult played = box.Run({"--replay", box.Path("a.replay"), "--log", box.Path("play.log")});
  EXPECT_EQ(played.exit, 0) << played.err;
  EXPECT_NE(played.out.find("state=" + a.state), std::string::npos) << played.out;
}

TEST(SessionSeedCliTest, TheSameSeedPlaysTheSameTrack) {
  CliSandbox box;
  const Start a = Play(box, "a.replay", {"--seed", "77"});
  const Start b = Play(box, "b.replay", {"--seed", "77"});
  EXPECT_EQ(a.seed, "77");
  EXPECT_EQ(b.seed, "77");
  EXPECT_EQ(a.state, b.state);
}
