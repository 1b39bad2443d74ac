// The end of a run played through the real command line with scripts, from a fresh save: what a
// player sees through to the second run, and what the save, the analytics file and the summary
// line hold afterwards.
#include <gtest/gtest.h>

#include <string>

#include "support/CliRun.h"

using testsupport::CliSandbox;

namespace {

bool Has(const std::string& text, const std::string& needle) { return text.find(needle) != std::string::npos; }

int Occurrences(const std::string& text, const std::string& needle) {
  int n = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}

class GameOverCliTest : public ::testing::Test {
 protected:
  // A save past the data-use popup whose best score is out of reach, with `coins`.
  void SaveWith(int coins) {
    Set("ConsentValue", 2);
    Set("highScore", 100000);
    Set("coins", coins);
  }
  void Set(const char* key, int value) {
    auto r = box.Run({"prefs", "set", key, "int", std::to_string(value), "--prefs", box.Path("save.db")});
    ASSERT_EQ(r.exit, 0) << r.err;
  }
  int Get(const char* key) {
    auto r = box.Run({"prefs", "get", key, "--prefs", box.Path("save.db")});
    return r.exit == 0 ? std::stoi(r.out) : -1;
  }
  testsupport::CliResult Play(std::vector<std::string> args, const std::string& script) {
    for (const char* a : {"--headless", "--seed", "1", "--log"}) args.push_back(a);  // the track its times expect
    args.push_back(box.Path("log"));
    for (const std::string& a : {std::string("--prefs"), box.Path("save.db"), std::string("--analytics"),
                                 box.Path("events.jsonl"), std::string("--script"), box.Write("s.script", script)})
      args.push_back(a);
    return box.Run(args);
  }
  std::string Events() const { return box.Read("events.jsonl"); }
  CliSandbox box;
};

TEST_F(GameOverCliTest, AFreshPlayerPlaysThroughTheGameOverScreenIntoASecondRun) {
  // Consent, loading, menu, PLAY, "no"; a run with no input crashes; a first run is a new best, so
  // the high-score screen comes after the countdown (the rate prompt waits for later runs); then
  // play again, "no".
  const std::string script =
      "1 press AcceptButton\n"
      "1.5 press OK\n"
      "12.5 press ConsentAcceptButton\n"
      "13 press PlayButtonClicked\n"
      "14 press OnNoButtonClicked\n"
      "35 press ReStart\n"
      "36 press OnNoButtonClicked\n";
  auto r = Play({"--seconds", "60", "--ads", "nofill"}, script);
  ASSERT_EQ(r.exit, 0) << r.err;
  EXPECT_TRUE(Has(r.out, "crashes=2 revives=0 runs=2")) << r.out;
  EXPECT_FALSE(Has(box.Read("log"), "press: no visible button")) << box.Read("log");
  const std::string events = Events();
  EXPECT_EQ(Occurrences(events, "\"event\":\"Above_Meter_300\""), 2) << events;
  EXPECT_EQ(Occurrences(events, "\"event\":\"Restart_1\""), 1) << events;
  EXPECT_GT(Get("highScore"), 100) << "the best is stored";
  EXPECT_EQ(Get("ratedTheGame"), -1) << "never asked";
}

TEST_F(GameOverCliTest, CoinRevivesCostTwoHundredThenFourHundredAndTooFewCoinsReviveNothing) {
  SaveWith(600);
  std::string script;
  for (int t = 7; t <= 40; ++t) script += std::to_string(t) + " press SaveCallBack\n";
  auto r = Play({"--quick-start", "--seconds", "45", "--ads", "nofill"}, script);
  ASSERT_EQ(r.exit, 0) << r.err;
  EXPECT_TRUE(Has(r.out, "crashes=3 revives=2 runs=1")) << r.out;
  // 600 − 200 − 400 leaves nothing but the run's own coins, which the summary counts.
  const size_t at = r.out.find("coins=");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(Get("coins"), std::stoi(r.out.substr(at + 6))) << r.out;
}

TEST_F(GameOverCliTest, AWatchedVideoRevivesTheRun) {
  SaveWith(0);
  auto r = Play({"--quick-start", "--seconds", "16", "--ads", "fill"},
                "7 press ReviveVideoCallback\n"
                "13 press AdCloseButton\n");
  ASSERT_EQ(r.exit, 0) << r.err;
  EXPECT_TRUE(Has(r.out, "revives=1")) << r.out;
  EXPECT_EQ(Occurrences(Events(), "\"event\":\"Revived\""), 1);
}

TEST_F(GameOverCliTest, TheDoubleCoinsVideoPaysTheRunsCoinsOnceMore) {
  SaveWith(0);
  // The countdown's end shows an interstitial, closed first; the control is gone after its video.
  auto r = Play({"--quick-start", "--seconds", "22", "--ads", "fill"},
                "12 press AdCloseButton\n"
                "13 press DoubeTheCoins\n"
                "19 press AdCloseButton\n");
  ASSERT_EQ(r.exit, 0) << r.err;
  const size_t at = r.out.find("coins=");
  ASSERT_NE(at, std::string::npos) << r.out;
  const int shown = std::stoi(r.out.substr(at + 6));  // the run's count, doubled
  EXPECT_GT(shown, 0);
  EXPECT_EQ(shown % 2, 0);
  EXPECT_EQ(Get("coins"), shown) << "the save holds what the results show";
}

TEST_F(GameOverCliTest, HomeFromTheResultsOpensTheMainMenu) {
  SaveWith(0);
  auto r = Play({"--quick-start", "--seconds", "20", "--ads", "nofill"}, "13 press HomeCallBack\n");
  ASSERT_EQ(r.exit, 0) << r.err;
  EXPECT_EQ(Occurrences(Events(), "\"event\":\"MainMenu\""), 1) << Events();
  EXPECT_FALSE(Has(box.Read("log"), "press: no visible button"));
}

}  // namespace
