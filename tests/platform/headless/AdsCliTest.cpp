// The ad network, analytics and reminder through the real command line.
#include <gtest/gtest.h>

#include "support/CliRun.h"

using testsupport::CliSandbox;

namespace {

// Each line is a time in seconds, an action and its argument. These three get a fresh save past
// the opening popup and close the ad on screen at 12.5 s; WithAnswer adds the answer a second
// later.
const char* kScript =
    "1 press AcceptButton\n"
    "1.5 press OK\n"
    "12.5 press AdCloseButton\n";

// The data-use answer on the menu, once the interstitial is closed.
std::string WithAnswer(const char* button) { return std::string(kScript) + "13.5 press " + button + "\n"; }

bool Has(const std::string& text, const std::string& needle) { return text.find(needle) != std::string::npos; }

// The answer comes at 13.5 s and the run ends at 14 s, so whatever was held back has half a second
// of run time to reach the events file.
TEST(AdsCliTest, LoadingLeavesItsAnalyticsLineAndTheFilledInterstitialIsClosedByTheScript) {
  CliSandbox box;
  std::string settings = box.Write("settings.json", "{\"showDebugLogs\": true}");
  auto r = box.Run({"--headless", "--seconds", "14", "--prefs", box.Path("save.db"), "--log", box.Path("log"),
                    "--script", box.Write("s.script", WithAnswer("ConsentAcceptButton")), "--settings", settings,
                    "--ads", "fill", "--analytics", box.Path("events.jsonl")});
  ASSERT_EQ(r.exit, 0) << r.err;
  const std::string log = box.Read("log");
  // "Loading" came before the answer: held, and written by the accept.
  EXPECT_TRUE(Has(box.Read("events.jsonl"), "\"event\":\"Loading\",\"params\":{}}")) << box.Read("events.jsonl");
  // The needle starts at the comma, so a line with "loading, non-personalised" would not match it.
  EXPECT_FALSE(Has(log, "loading, personalised")) << "every request before the accept is non-personalised";
  EXPECT_TRUE(Has(log, "AdsManagerX >> ShowInterstitialAd AdMob Interstitial Ad showing for State = Main Menu")) << log;
  EXPECT_TRUE(Has(log, "Test ads: interstitial 2 (vd-test-interstitial) closed"));
  // A press that finds no button logs an error and leaves the exit code at 0, so only the log
  // tells whether the ad was there to close.
  EXPECT_FALSE(Has(log, "press: no visible button named 'AdCloseButton'"));

  // A second process reads the same save file, so the reminder must have been stored there by the
  // run and not just held in memory.
  auto list = box.Run({"notifications", "list", "--prefs", box.Path("save.db")});
  ASSERT_EQ(list.exit, 0) << list.err;
  EXPECT_TRUE(Has(list.out, "1234\t")) << list.out;
  EXPECT_EQ(box.Run({"notifications", "due", "--prefs", box.Path("save.db")}).out, "") << "due tomorrow";
}

// The shared script still presses AdCloseButton at 12.5 s although no ad is up. That press does
// not end the run, so this test makes no check for missing buttons.
TEST(AdsCliTest, WithoutFillTheEndOfLoadingInterstitialIsNotReadyAndNothingShows) {
  CliSandbox box;
  std::string settings = box.Write("settings.json", "{\"showDebugLogs\": true}");
  auto r = box.Run({"--headless", "--seconds", "16", "--prefs", box.Path("save.db"), "--log", box.Path("log"),
                    "--script", box.Write("s.script", WithAnswer("ConsentDeclineButton") + "14 press Play\n"),
                    "--settings", settings, "--ads", "nofill"});
  ASSERT_EQ(r.exit, 0) << r.err;
  const std::string log = box.Read("log");
  EXPECT_TRUE(Has(log, "AdsManagerX >> ShowInterstitialAd Ad not ready for State = MAINMENU")) << log;
  EXPECT_FALSE(Has(log, "opened"));
  EXPECT_TRUE(Has(log, "Consent Declined."));
  // A decline: nothing of before the answer, nothing after it (the run's events included).
  EXPECT_EQ(box.Read("analytics.jsonl"), "") << "no analytics line at all after a decline";
  EXPECT_FALSE(Has(log, "loading, personalised")) << log;
}

// An option value outside the accepted set gives exit code 2 and names both the option and the
// value on stderr.
TEST(AdsCliTest, ABadAdsModeIsRefused) {
  CliSandbox box;
  auto r = box.Run({"--headless", "--ads", "always"});
  EXPECT_EQ(r.exit, 2);
  EXPECT_TRUE(Has(r.err, "--ads: 'always' is not fill, nofill or slow")) << r.err;
}

}  // namespace
