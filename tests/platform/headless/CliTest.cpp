// End-to-end: the headless command line of the real vantrel-dash binary.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/CliRun.h"

using testsupport::CliResult;
using testsupport::CliSandbox;

namespace {

// `--headless --prefs a.db --log log.txt` and then `more`.
std::vector<std::string> Headless(const CliSandbox& box, std::vector<std::string> more) {
  // The fixed seed makes runs repeatable, and both files stay in the sandbox. more goes last,
  // after the common options.
  std::vector<std::string> args = {"--headless", "--seed",           "1", "--prefs", box.Path("a.db"),
                                   "--log",      box.Path("log.txt")};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

bool Has(const std::string& text, const std::string& needle) { return text.find(needle) != std::string::npos; }

}  // namespace

// The save is filled by one process, played on by a second and dumped by a third, so the value 42
// has to survive on disk.
TEST(CliTest, TimedRunQuitsCleanlyAndKeepsTheSaveFile) {
  CliSandbox box;
  const std::string db = box.Path("a.db");
  ASSERT_EQ(box.Run({"prefs", "set", "best", "int", "42", "--prefs", db}).exit, 0);

  // One second of play is 60 frames, the count the log line below must show.
  CliResult r = box.Run(Headless(box, {"--seconds", "1"}));
  EXPECT_EQ(r.exit, 0) << r.err;
  EXPECT_EQ(r.err, "") << "with --log nothing goes to the console";
  const std::string log = box.Read("log.txt");
  EXPECT_TRUE(Has(log, "info Vantrel Dash headless: seed 1, save file " + db + "\n")) << log;
  EXPECT_TRUE(Has(log, "info Vantrel Dash headless: end of --seconds after 60 frames\n")) << log;

  CliResult dump = box.Run({"prefs", "dump", "--prefs", db});
  EXPECT_EQ(dump.exit, 0) << dump.err;
  EXPECT_TRUE(Has(dump.out, "best\tint\t42\n")) << dump.out;
}

TEST(CliTest, ScriptEndsTheRunAndReportsMissingButtons) {
  CliSandbox box;
  // The comment takes up the first line. Quit at 0.5 seconds comes after 30 frames at 60 a second,
  // and the failed press before it must not change the exit code.
  std::string script = box.Write("s.txt", "# no --seconds: the script ends the run\n0.25 press No Such Button\n0.5 quit\n");
  CliResult r = box.Run(Headless(box, {"--script", script}));
  EXPECT_EQ(r.exit, 0) << r.err;
  const std::string log = box.Read("log.txt");
  EXPECT_TRUE(Has(log, "error press: no visible button named 'No Such Button' (visible: ")) << log;
  EXPECT_TRUE(Has(log, "quit requested after 30 frames")) << log;
}

TEST(CliTest, MalformedScriptStopsBeforeTheRun) {
  CliSandbox box;
  std::string script = box.Write("bad.txt", "0 tap 10 10\n\n1 swipe sideways\n");
  CliResult r = box.Run(Headless(box, {"--seconds", "1", "--script", script}));
  EXPECT_EQ(r.exit, 2);
  EXPECT_EQ(r.err, script + ":3: swipe: bad direction 'sideways' (left, right, up or down)\n");
  EXPECT_FALSE(std::filesystem::exists(box.Path("a.db"))) << "a refused run does not touch the save file";
}

TEST(CliTest, RefusedInputExitsTwoWithOneLine) {
  CliSandbox box;
  std::string badJson = box.Write("s.json", "{\n  \"showDebugLogs\": true,\n}\n");
  std::string wrongType = box.Write("t.json", "{\"showDebugLogs\": \"yes\"}");
  std::string missing = box.Path("none.txt");
  std::string overflow = box.Write("o.json", "{\n  \"reminderHours\": 1e400\n}\n");
  // The 1100000 letters alone exceed the limit of 1048576 bytes.
  std::string huge = box.Write("h.json", "{\"supportEmail\": \"" + std::string(1100000, 'x') + "\"}");
  std::string fifo = box.Path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // nobody writes: a blocking read would never return
  // One command line and the text its error must begin with.
  struct Case {
    std::vector<std::string> args;
    std::string err;  // how stderr starts
  } cases[] = {
      {{"--headless", "--seconds", "abc"}, "vantrel-dash: --seconds: 'abc' is not a number of seconds"},
      {{"--headless", "--seconds", "-2"}, "vantrel-dash: --seconds: '-2' is negative"},
      {{"--headless", "--frobnicate"}, "vantrel-dash: --frobnicate: unknown option"},
      {Headless(box, {"--settings", badJson}), badJson + ":3: syntax error"},
      {Headless(box, {"--settings", wrongType}), wrongType + ": showDebugLogs must be true or false"},
      {Headless(box, {"--script", missing}), missing + ": cannot read script"},
      {Headless(box, {"--settings", overflow}), overflow + ":2: number overflow parsing '1e400'"},
      {Headless(box, {"--settings", huge}), huge + ": cannot read settings: it is larger than 1048576 bytes"},
      {Headless(box, {"--settings", fifo}), fifo + ": cannot read settings: it is not a regular file (a FIFO)"},
      {Headless(box, {"--script", fifo}), fifo + ": cannot read script: it is not a regular file (a FIFO)"},
      {Headless(box, {"--script", "/dev/zero"}), "/dev/zero: cannot read script: it is not a regular file"},
  };
  for (const auto& c : cases) {
    CliResult r = box.Run(c.args);
    EXPECT_EQ(r.exit, 2) << c.err;
    // rfind with position 0 can match nowhere but at the start, so this is a starts-with test.
    EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << r.err;
    // Exactly one newline means one message: a usage text or a second error after it would fail
    // here.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

TEST(CliTest, UnknownSettingOnlyWarns) {
  CliSandbox box;
  // showDebugLogs is known and volume is not; the run must still exit 0 and name the ignored key
  // in its log.
  std::string settings = box.Write("u.json", "{\"showDebugLogs\": true, \"volume\": 3}");
  CliResult r = box.Run(Headless(box, {"--seconds", "0.1", "--settings", settings}));
  EXPECT_EQ(r.exit, 0) << r.err;
  EXPECT_TRUE(Has(box.Read("log.txt"), "warning " + settings + ": unknown setting 'volume' ignored\n"));
}

TEST(CliTest, CorruptSaveFileIsMovedAsideAndTheRunGoesOn) {
  CliSandbox box;
  // The text lacks the signature that opens an SQLite file, so the save cannot be read as a
  // database.
  box.Write("a.db", "this is not a database, just words that fill the header and then some more");
  CliResult r = box.Run(Headless(box, {"--seconds", "0.5"}));
  EXPECT_EQ(r.exit, 0) << r.err;
  // The log must show both the error and the 30 frames of a full half second, so the bad save did
  // not cut the run short.
  const std::string log = box.Read("log.txt");
  EXPECT_TRUE(Has(log, "error prefs: save file")) << log;
  EXPECT_TRUE(Has(log, "after 30 frames")) << log;
  // Counts the files renamed aside. One means that the bad save was kept under a new name, and was
  // not moved twice.
  int aside = 0;
  for (const auto& e : std::filesystem::directory_iterator(box.Path("")))
    if (e.path().filename().string().rfind("a.db.corrupt-", 0) == 0) ++aside;
  EXPECT_EQ(aside, 1);
}

TEST(CliTest, StopSignalQuitsCleanlyWithTheLogOnDisk) {
  CliSandbox box;
  // No --seconds and no script: only the signal ends this run. Its stop handler is in place before
  // the run opens its log, so the signal goes once the log has its first line.
  const int pid = box.Start(Headless(box, {}));
  ASSERT_TRUE(box.WaitForText("log.txt", "Vantrel Dash headless: seed", pid, 60));
  ::kill(pid, SIGTERM);
  CliResult r = box.Finish(pid, 30);
  EXPECT_EQ(r.exit, 0) << r.err;
  EXPECT_TRUE(Has(box.Read("log.txt"), "info Vantrel Dash headless: stop requested after ")) << box.Read("log.txt");
}

TEST(CliTest, InterruptOrTerminateEndsEveryModePromptlyAndSavesAsAQuitDoes) {
  struct Case {
    bool screenshot;  // else headless
    int signal;
  };
  // Both signals are tried headless; the screenshot mode joins in builds with the desktop.
  std::vector<Case> cases = {{false, SIGINT}, {false, SIGTERM}};
#ifdef VD_HAVE_DESKTOP
  cases.push_back({true, SIGTERM});
#endif
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.screenshot ? "screenshot " : "headless ") + std::to_string(c.signal));
    // A new sandbox for each case keeps an earlier case's log from satisfying the wait below at
    // once.
    CliSandbox box;
    // 100000 seconds would be 6000000 frames, so the run's own end is far off and the exit has to
    // come from the signal.
    std::vector<std::string> args = {"--seconds", "100000", "--quick-start", "--prefs", box.Path("a.db"),
                                     "--log", box.Path("log.txt")};
    if (c.screenshot) {
      for (const std::string& a : {std::string("--screenshot"), box.Path("shot.png"), std::string("--window"), std::string("90x160")})
        args.push_back(a);
    } else {
      args.push_back("--headless");
    }
    const int pid = box.Start(args);
    // Well into the run: the play scene is up and its ads have loaded.
    ASSERT_TRUE(box.WaitForText("log.txt", "HandleAdLoaded event received.", pid, 60));
    ::kill(pid, c.signal);
    // The clock starts after the signal, so startup and loading do not count towards the five
    // seconds.
    const auto start = std::chrono::steady_clock::now();
    CliResult r = box.Finish(pid, 10);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(r.exit, 0) << r.err;
    EXPECT_TRUE(Has(r.out, "score=")) << "the run's summary, as on any quit: " << r.out;
    CliResult dump = box.Run({"prefs", "dump", "--prefs", box.Path("a.db")});
    // dump prints key, type and value split by tabs, so this text matches any stored int.
    EXPECT_TRUE(Has(dump.out, "\tint\t")) << "the save file holds the run: " << dump.out;
  }
}

TEST(CliTest, HelpListsTheOptions) {
  CliSandbox box;
  CliResult r = box.Run({"--help"});
  EXPECT_EQ(r.exit, 0);
  EXPECT_TRUE(Has(r.out, "usage: vantrel-dash")) << r.out;
  EXPECT_TRUE(Has(r.out, "--script FILE")) << r.out;
}

// Outputs named like the save file (or a link to it, or a FIFO) are refused before the run, and
// the save keeps every byte.
TEST(CliTest, OutputsNeverWriteOverTheSaveFile) {
  CliSandbox box;
  const std::string db = box.Path("save.db");
  ASSERT_EQ(box.Run({"prefs", "set", "coins", "int", "500", "--prefs", db}).exit, 0);
  // The link has another name but leads to the same file, so comparing path texts would not catch
  // it.
  std::filesystem::create_symlink(db, box.Path("link.db"));
  ASSERT_EQ(::mkfifo(box.Path("fifo").c_str(), 0600), 0);
  // Taken once before the loop; each refused run is held against these bytes.
  const std::string before = box.Read("save.db");
  const std::vector<std::vector<std::string>> cases = {
      {"--record", db}, {"--log", db}, {"--analytics", db}, {"--record", box.Path("link.db")},
      {"--log", box.Path("fifo")}, {"--record", box.Path("fifo")}, {"--analytics", box.Path(".")}};
  for (const auto& output : cases) {
    SCOPED_TRACE(output[0] + " " + output[1]);
    std::vector<std::string> args = {"--headless", "--seconds", "1", "--prefs", db};
    args.insert(args.end(), output.begin(), output.end());
    CliResult r = box.Run(args);
    EXPECT_EQ(r.exit, 2) << r.err;
    EXPECT_TRUE(Has(r.err, output[1] + ": cannot")) << r.err;
    EXPECT_EQ(box.Read("save.db"), before);
  }
  // Beyond equal bytes, the save must still open and give back its coins.
  CliResult dump = box.Run({"prefs", "get", "coins", "--prefs", db});
  EXPECT_EQ(dump.out, "500\n");
}

// A megabyte setting and a megabyte button name cost the log a few capped lines, not megabytes.
TEST(CliTest, HugeTextsInSettingsAndScriptsAreCutInTheLog) {
  CliSandbox box;
  const std::string big(1000 * 1000, 'B');  // within the settings file's own cap
  const std::string settings = box.Write("s.json", "{\"bannerId2\": \"" + big + "\"}");
  // The name starts with the escape character and ]0;, which begins a terminal title sequence. The
  // log has to show that character as the four characters \x1b.
  const std::string script = box.Write("s.txt", "0.5 press \x1b]0;" + big + "\n");
  CliResult r = box.Run(Headless(box, {"--settings", settings, "--script", script, "--seconds", "3"}));
  EXPECT_EQ(r.exit, 0) << r.err.substr(0, 500);
  const std::string log = box.Read("log.txt");
  EXPECT_LT(log.size(), 256u * 1024) << "the log grew by the texts' size";
  EXPECT_TRUE(Has(log, "error press: no visible button named '\\x1b]0;BBB")) << log.substr(0, 2000);
  size_t longest = 0;
  // Walks the log line by line: at is a line's start and next its newline, or the end of the log
  // for a last line without one. For the text ab, newline, cde the lengths are 2 and 3, and at
  // then passes the end.
  for (size_t at = 0, next; at < log.size(); at = next + 1) {
    next = log.find('\n', at);
    if (next == std::string::npos) next = log.size();
    longest = std::max(longest, next - at);
  }
  EXPECT_LE(longest, 4096u + 64);
}

// Two copies of the game on one save: the second refuses at once in one line and writes nothing;
// the first ends with exactly the coins it would have had alone.
TEST(CliTest, ASecondCopyOnTheSameSaveRefusesAndTheFirstKeepsEveryCoin) {
  CliSandbox box;
  // The two full sessions differ in nothing but their file names; the same seed and autopilot make
  // their results comparable.
  auto session = [&](const std::string& db, const std::string& log) {
    // Long enough that the second copy starts while the first plays.
    return std::vector<std::string>{"--headless", "--quick-start", "--autopilot", "--seed", "4", "--seconds", "400",
                                    "--prefs", box.Path(db), "--log", box.Path(log)};
  };
  // The undisturbed run sets the summary and the coins that the contested run must match.
  CliResult alone = box.Run(session("alone.db", "alone.log"));
  ASSERT_EQ(alone.exit, 0) << alone.err;

  const int pid = box.Start(session("a.db", "a.log"));
  // The second copy may start only once the first has logged its save file; started sooner, it
  // could get the save first.
  ASSERT_TRUE(box.WaitForText("a.log", "save file", pid, 30));
  const auto start = std::chrono::steady_clock::now();
  CliResult second = box.Run({"--headless", "--quick-start", "--autopilot", "--seconds", "40", "--prefs", box.Path("a.db"),
                              "--log", box.Path("b.log")});
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "refused at once";
  EXPECT_EQ(second.exit, 2);
  EXPECT_EQ(second.err, "vantrel-dash: save file '" + box.Path("a.db") +
                            "' is in use by another copy of Vantrel Dash; close it first\n");
  EXPECT_EQ(second.out, "");
  CliResult first = box.Finish(pid, 120);
  ASSERT_EQ(first.exit, 0) << first.err;
  EXPECT_EQ(first.out, alone.out) << "the same run, the same summary";
  EXPECT_EQ(box.Run({"prefs", "get", "coins", "--prefs", box.Path("a.db")}).out,
            box.Run({"prefs", "get", "coins", "--prefs", box.Path("alone.db")}).out);
}
