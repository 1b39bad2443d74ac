// Start-up through the real command line: the consent gate, the bar, the save file it leaves.
#include <gtest/gtest.h>

#include "support/CliRun.h"

using testsupport::CliSandbox;

namespace {
// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
int Count(const std::string& text, const std::string& needle) {
  int n = 0;
  for (size_t p = text.find(needle); p != std::string::npos; p = text.find(needle, p + 1)) ++n;
  return n;
}

const char* kConsentScript =
    "# press through the consent popup\n"
    "1 press AcceptButton\n"
    "1.5 press OK\n";
}  // namespace

// With consent given at 1.5 s the play scene is asked for well within 15 s, as the next test
// shows. Here nobody presses anything, so the same length of run must never get there.
TEST(StartupCliTest, FreshSaveWaitsAtTheConsentPopup) {
  CliSandbox box;
  auto r = box.Run({"--headless", "--seconds", "15", "--prefs", box.Path("new.db"), "--log", box.Path("log")});
  ASSERT_EQ(r.exit, 0) << r.err;
  EXPECT_EQ(Count(box.Read("log"), "Loading Game Play Scene"), 0);
  auto dump = box.Run({"prefs", "dump", "--prefs", box.Path("new.db")});
  // The key has to be absent, not merely 0: an unanswered popup stores nothing under it.
  EXPECT_EQ(dump.out.find("GDRPEnable"), std::string::npos) << dump.out;
}

TEST(StartupCliTest, ConsentThenAboutTenSecondsOfBarThenThePlayScene) {
  CliSandbox box;
  std::string script = box.Write("consent.script", kConsentScript);
  std::string db = box.Path("save.db");
  // OK is pressed at 1.5 s: the play scene is asked for about ten seconds later.
  auto early = box.Run({"--headless", "--seconds", "11.3", "--prefs", box.Path("early.db"), "--log",
                        box.Path("early.log"), "--script", script});
  // This run stops 9.8 s after OK, just short of the bar's end. It has its own early.db, because a
  // stored consent would let the longer run below skip the popup.
  ASSERT_EQ(early.exit, 0) << early.err;
  EXPECT_EQ(Count(box.Read("early.log"), "Loading Game Play Scene"), 0);

  auto r = box.Run({"--headless", "--seconds", "15", "--prefs", db, "--log", box.Path("log"), "--script", script});
  ASSERT_EQ(r.exit, 0) << r.err;
  std::string log = box.Read("log");
  EXPECT_EQ(Count(log, "Loading Game Play Scene"), 1);
  EXPECT_EQ(Count(log, "Creating Menu MainMenu"), 1) << "the play scene began";

  auto dump = box.Run({"prefs", "dump", "--prefs", db}).out;
  EXPECT_EQ(Count(dump, "GDRPEnable\tint\t1\n"), 1) << dump;
  // The tab after the number keeps Mission1 from matching a longer name such as Mission10.
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(Count(dump, "Mission" + std::to_string(i) + "\tstring\tlocked\n"), 1) << dump;

  // The next launch goes straight to the bar and leaves every stored key as it was.
  auto again = box.Run({"--headless", "--seconds", "12", "--prefs", db, "--log", box.Path("log2")});
  ASSERT_EQ(again.exit, 0) << again.err;
  EXPECT_EQ(Count(box.Read("log2"), "Loading Game Play Scene"), 1);
  // Dump output is sorted, so comparing the two texts compares every key, type and value.
  EXPECT_EQ(box.Run({"prefs", "dump", "--prefs", db}).out, dump);
}

TEST(StartupCliTest, ASaveFileThatIsNotADatabaseIsMovedAsideAndTheGameStartsFresh) {
  CliSandbox box;
  std::string db = box.Write("save.db", "this is not a database, just text\n");
  auto r = box.Run({"--headless", "--seconds", "1", "--prefs", db, "--log", box.Path("log")});
  ASSERT_EQ(r.exit, 0) << r.err;
  EXPECT_NE(box.Read("log").find("moved it to"), std::string::npos) << box.Read("log");
  // Dump exits 1 on a file that is not a database, so 0 shows that a readable store now stands at
  // the old path.
  EXPECT_EQ(box.Run({"prefs", "dump", "--prefs", db}).exit, 0);
}
