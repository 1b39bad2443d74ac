// The command line's quick start, autopilot and end-of-run summary line.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/CliRun.h"

using testsupport::CliSandbox;

namespace {

struct Summary {
  bool found = false;
  int score = 0, coins = 0, distance = 0, crashes = 0, revives = 0, runs = 0;
};

// The one summary line of standard output.
Summary Parse(const std::string& out) {
  static const std::regex line(R"((?:^|\n)score=(\d+) coins=(\d+) distance=(\d+) crashes=(\d+) revives=(\d+) runs=(\d+)\n)");
  Summary s;
  std::smatch m;
  if (!std::regex_search(out, m, line)) return s;
  s.found = true;
  s.score = std::stoi(m[1]);
  s.coins = std::stoi(m[2]);
  s.distance = std::stoi(m[3]);
  s.crashes = std::stoi(m[4]);
  s.revives = std::stoi(m[5]);
  s.runs = std::stoi(m[6]);
  return s;
}

// Runs the command line to its end; a failed run or a missing summary line fails the test.
Summary RunToSummary(const CliSandbox& box, const std::vector<std::string>& args) {
  auto r = box.Run(args);
  EXPECT_EQ(r.exit, 0) << r.err;
  Summary s = Parse(r.out);
  EXPECT_TRUE(s.found) << r.out;
  return s;
}

TEST(AutopilotCliTest, QuickStartWithoutAPlayerCrashesEarly) {
  CliSandbox box;
  Summary s =
      RunToSummary(box, {"--headless", "--quick-start", "--seconds", "20", "--seed", "1", "--prefs", box.Path("a.db")});
  ASSERT_TRUE(s.found);
  EXPECT_EQ(s.crashes, 1);
  EXPECT_GT(s.score, 0);
  EXPECT_LT(s.distance, 300);
}

TEST(AutopilotCliTest, AutopilotPlaysThroughTheFirstSpeedStep) {
  CliSandbox box;
  Summary s = RunToSummary(
      box, {"--headless", "--quick-start", "--autopilot", "--seconds", "75", "--seed", "2", "--prefs", box.Path("b.db")});
  ASSERT_TRUE(s.found);
  EXPECT_EQ(s.crashes, 0);
  EXPECT_GT(s.score, 2000);
  EXPECT_GT(s.coins, 0);
  EXPECT_NEAR(s.distance, s.score, 5);
}

TEST(AutopilotCliTest, FromAFreshSaveTheAutopilotAnswersTheConsentAndPressesPlay) {
  CliSandbox box;
  const std::string save = box.Path("fresh.db");
  // The loading screen, its consent popup, the interstitial, the main menu's popup and PLAY take
  // well under 30 s; the rest is running.
  Summary s = RunToSummary(box, {"--headless", "--autopilot", "--seconds", "60", "--seed", "1", "--prefs", save});
  ASSERT_TRUE(s.found);
  EXPECT_EQ(s.runs, 1);
  EXPECT_GT(s.score, 300);
  EXPECT_GT(s.coins, 0);
  // Answered as a player would: the loading screen's popup accepted, the menu's consent declined.
  auto gdpr = box.Run({"prefs", "get", "GDRPEnable", "--prefs", save});
  EXPECT_EQ(gdpr.out, "1\n") << gdpr.err;
  auto consent = box.Run({"prefs", "get", "ConsentValue", "--prefs", save});
  EXPECT_EQ(consent.out, "1\n") << consent.err;
}

TEST(AutopilotCliTest, EveryHeadlessRunEndsWithTheSummary) {
  CliSandbox box;
  Summary s = RunToSummary(box, {"--headless", "--seconds", "2", "--prefs", box.Path("c.db")});
  ASSERT_TRUE(s.found);
  EXPECT_EQ(s.score, 0);
  EXPECT_EQ(s.crashes, 0);
  auto bad = box.Run({"--headless", "--autopilot=yes"});
  EXPECT_EQ(bad.exit, 2);
  EXPECT_NE(bad.err.find("--autopilot: takes no value"), std::string::npos) << bad.err;
}

}  // namespace
