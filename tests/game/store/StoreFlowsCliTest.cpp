// What coins buy, played by script on the real command line from a fresh save.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/CliRun.h"

using testsupport::CliResult;
using testsupport::CliSandbox;

namespace {

// A save past the consent popup with `coins`, a test ad network that never fills (no interstitial
// to close) and `script` pressed from the main menu on (the loading scene takes about ten seconds).
class Flow {
 public:
  // Fills the save through the prefs command, one run per key, before the game is first started on
  // it.
  explicit Flow(int coins) {
    Set("GDRPEnable", "int", "1");
    Set("ConsentValue", "int", "2");
    Set("coins", "int", std::to_string(coins));
    settings_ = box_.Write("settings.json", R"({"testAdFill": "nofill"})");
  }
  void Set(const std::string& key, const std::string& type, const std::string& value) {
    // A failing command marks the test as failed but returns from Set only, so the constructor
    // carries on with the next key.
    ASSERT_EQ(box_.Run({"prefs", "set", key, type, value, "--prefs", db()}).exit, 0);
  }
  // Runs the game once on this Flow's save. The script should end in quit, or `more` should carry
  // a time limit such as --seconds. Each script line starts with the second at which it acts.
  CliResult Play(const std::string& script, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"--headless",
                                     "--seed",
                                     "1",
                                     "--prefs",
                                     db(),
                                     "--settings",
                                     settings_,
                                     "--log",
                                     box_.Path("log.txt"),
                                     "--script",
                                     box_.Write("flow.txt", script)};
    args.insert(args.end(), more.begin(), more.end());
    CliResult r = box_.Run(args);
    EXPECT_EQ(r.exit, 0) << r.err;
    const std::string log = box_.Read("log.txt");
    // The exit code is not the only check: a press reported as an error in the log fails the test
    // too, and the whole log is printed with it.
    EXPECT_EQ(log.find("error press"), std::string::npos) << log;
    return r;
  }
  // The saved value of `key` as `prefs dump` prints it; empty when absent.
  std::string Saved(const std::string& key) {
    // Read by a separate run after the game has ended, so it shows what reached the save file and
    // not what the game held in memory.
    CliResult dump = box_.Run({"prefs", "dump", "--prefs", db()});
    std::smatch m;
    // A dumped line is key, tab, type, tab, value, so "coins", "int", "250" gives "250". Matching
    // from the line start to the tab keeps longer keys that contain this one out. The key goes
    // into the pattern unescaped, so it must hold no regex characters.
    if (!std::regex_search(dump.out, m, std::regex("(?:^|\n)" + key + "\t\\w+\t([^\n]*)"))) return {};
    return m[1];
  }

 private:
  // The prefs commands and the game share this one path; that is how a balance set beforehand
  // reaches the run.
  std::string db() const { return box_.Path("a.db"); }
  CliSandbox box_;
  std::string settings_;
};

}  // namespace

TEST(StoreFlowsCliTest, AStoreStepWithExactlyItsPriceLeavesNothingAndOneShortChargesNothing) {
  for (int coins : {250, 249}) {
    SCOPED_TRACE(coins);
    Flow f(coins);
    f.Play("11 press StoreCallBack\n11.5 press BuyMagnet\n12 press CloseStoreCallBack\n12.5 quit\n");
    const bool enough = coins == 250;
    EXPECT_EQ(f.Saved("coins"), enough ? "0" : "249");
    EXPECT_EQ(f.Saved("magnetpowerupclickCount"), enough ? "1" : "0");
    // One coin short leaves the key absent, hence the empty string, while the step count and the
    // next price are in the save either way.
    EXPECT_EQ(f.Saved("MagnetTime"), enough ? "1" : "");
    EXPECT_EQ(f.Saved("validBuyMagnetCoins"), enough ? "500" : "250");
  }
}

TEST(StoreFlowsCliTest, ALookBoughtWithExactlyItsPriceIsWornAndDoublesTheNextRunsCoins) {
  Flow f(5000);
  // Three presses of Next go from look 0 to look 3, whose price is the whole balance. The script
  // has no quit; the 40 second limit ends the session.
  CliResult r = f.Play(
      "11 press CharacterSelectCallBack\n11.2 press Next\n11.3 press Next\n11.4 press Next\n11.6 press Play1\n"
      "12 press PlayButtonClicked\n12.5 press NoButton\n",
      {"--autopilot", "--seconds", "40"});
  EXPECT_EQ(f.Saved("Purchase3"), "1");
  EXPECT_EQ(f.Saved("playerSelect"), "3");
  std::smatch m;
  // The pattern holds crashes=0 literally, so a summary with any crash does not match and the test
  // stops here.
  ASSERT_TRUE(std::regex_search(r.out, m, std::regex(R"(coins=(\d+) distance=\d+ crashes=0)"))) << r.out;
  const int runCount = std::stoi(m[1]);
  const int balance = std::stoi(f.Saved("coins"));  // 0 after the purchase, then the run's coins
  EXPECT_GT(runCount, 0) << "the autopilot picked up coins";
  EXPECT_EQ(runCount % 2, 0) << "look 3 counts each coin twice in the run";
  // The doubling is already in the run's count and must not be applied again on saving: ten coins
  // picked up count as 20 and add 20, not 40.
  EXPECT_EQ(balance, runCount) << "the session's end keeps the run's coins, doubled";
}

TEST(StoreFlowsCliTest, AVantrelChargeIsBoughtForThreeHundred) {
  Flow f(300);
  // The balance pays for exactly one charge, and the popup is closed before quitting so the script
  // ends on the menu.
  f.Play("11 press DoubleTapPowerCallBack\n11.5 press DoubleTapBuyerCallBack\n12 press closeDoubleTapPopUp\n12.5 quit\n");
  EXPECT_EQ(f.Saved("coins"), "0");
  EXPECT_EQ(f.Saved("vantrelpurchase"), "5") << "four from the first start and one bought";
}
