// End-to-end: the real vantrel-dash binary, as a developer or CI runs it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct RunResult {
  int exit = -1;
  std::string out, err;
};

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::temp_directory_path() / ("vd-cli-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    db = (dir / "a.db").string();
    log = (dir / "log.txt").string();
  }
  void TearDown() override { fs::remove_all(dir); }

  RunResult Run(const std::vector<std::string>& args) {
    std::string cmd = Quote(VD_CLI_PATH);
    for (const auto& a : args) cmd += " " + Quote(a);
    cmd += " >" + Quote((dir / "stdout").string()) + " 2>" + Quote((dir / "stderr").string()) + " </dev/null";
    int status = std::system(cmd.c_str());
    RunResult r;
    r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadAll(dir / "stdout");
    r.err = ReadAll(dir / "stderr");
    return r;
  }

  std::string Write(const char* name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  }

  std::vector<std::string> Headless(std::vector<std::string> more) {
    std::vector<std::string> args = {"--headless", "--prefs", db, "--log", log};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }

  fs::path dir;
  std::string db;   // the run's save file
  std::string log;  // the run's --log file
};

}  // namespace

TEST_F(CliTest, TimedRunQuitsCleanlyAndKeepsTheSaveFile) {
  ASSERT_EQ(Run({"prefs", "set", "best", "int", "42", "--prefs", db}).exit, 0);

  RunResult r = Run(Headless({"--seconds", "1"}));
  EXPECT_EQ(r.exit, 0) << r.err;
  EXPECT_EQ(r.err, "");  // with --log, nothing on the console
  std::string text = ReadAll(log);
  EXPECT_NE(text.find("info Vantrel Dash headless: seed 1, save file " + db + "\n"), std::string::npos) << text;
  EXPECT_NE(text.find("after 60 frames"), std::string::npos) << text;

  RunResult dump = Run({"prefs", "dump", "--prefs", db});
  EXPECT_EQ(dump.exit, 0) << dump.err;
  EXPECT_NE(dump.out.find("best\tint\t42"), std::string::npos) << dump.out;
}

TEST_F(CliTest, ScriptDrivesTheRunAndReportsMissingButtons) {
  std::string script = Write("s.txt", "# no --seconds: the script ends the run\n0.25 press Start Game\n0.5 quit\n");
  RunResult r = Run(Headless({"--script", script}));
  EXPECT_EQ(r.exit, 0) << r.err;
  std::string text = ReadAll(log);
  EXPECT_NE(text.find("error press: no visible button named 'Start Game' (visible: "), std::string::npos) << text;
  EXPECT_NE(text.find("quit requested after 30 frames"), std::string::npos) << text;
}

TEST_F(CliTest, MalformedScriptStopsBeforeTheRun) {
  std::string script = Write("bad.txt", "0 tap 10 10\n\n1 swipe sideways\n");
  RunResult r = Run(Headless({"--seconds", "1", "--script", script}));
  EXPECT_EQ(r.exit, 2);
  EXPECT_EQ(r.err, script + ":3: swipe: bad direction 'sideways' (left, right, up or down)\n");
  EXPECT_FALSE(fs::exists(db)) << "the save file is not touched by a refused run";
}

TEST_F(CliTest, RefusedInputExitsTwoWithOneLine) {
  std::string badJson = Write("s.json", "{\n  \"showDebugLogs\": true,\n}\n");
  std::string unknownKey = Write("u.json", "{\"showDebugLogs\": true, \"volume\": 3}");
  struct Case {
    std::vector<std::string> args;
    std::string err;  // the start of stderr
  } cases[] = {
      {{"--headless", "--seconds", "abc"}, "vantrel-dash: --seconds: 'abc' is not a number of seconds"},
      {{"--headless", "--seconds", "-2"}, "vantrel-dash: --seconds: '-2' is negative"},
      {{"--frobnicate"}, "vantrel-dash: --frobnicate: unknown option"},
      {Headless({"--settings", badJson}), badJson + ":3: syntax error"},
      {Headless({"--script", (dir / "none.txt").string()}), (dir / "none.txt").string() + ": cannot read script"},
  };
  for (const auto& c : cases) {
    RunResult r = Run(c.args);
    EXPECT_EQ(r.exit, 2) << c.err;
    EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }

  // An unknown settings key only warns.
  RunResult r = Run(Headless({"--seconds", "0.1", "--settings", unknownKey}));
  EXPECT_EQ(r.exit, 0) << r.err;
  EXPECT_NE(ReadAll(log).find("warning " + unknownKey + ": unknown setting 'volume' ignored"), std::string::npos);
}

TEST_F(CliTest, CorruptSaveFileIsMovedAsideAndTheRunGoesOn) {
  Write("a.db", "this is not a database, just words that fill the header and then some more");
  RunResult r = Run(Headless({"--seconds", "0.5"}));
  EXPECT_EQ(r.exit, 0) << r.err;
  std::string text = ReadAll(log);
  EXPECT_NE(text.find("error prefs: save file"), std::string::npos) << text;
  EXPECT_NE(text.find("after 30 frames"), std::string::npos) << text;
  int aside = 0;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind("a.db.corrupt-", 0) == 0) ++aside;
  EXPECT_EQ(aside, 1);
}

TEST_F(CliTest, WithoutHeadlessTheLogGoesToStdout) {
  RunResult r = Run({"--seconds", "0.1", "--prefs", db});
  EXPECT_EQ(r.exit, 0) << r.err;
  EXPECT_NE(r.err.find("desktop window is not available in this build"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("info Vantrel Dash headless: end of --seconds after 6 frames\n"), std::string::npos) << r.out;

  RunResult help = Run({"--help"});
  EXPECT_EQ(help.exit, 0);
  EXPECT_NE(help.out.find("usage: vantrel-dash"), std::string::npos) << help.out;
}

TEST_F(CliTest, StopSignalQuitsCleanlyWithTheLogOnDisk) {
  // No --seconds and no script: only the signal ends this run.
  std::string cmd = "timeout --preserve-status -s TERM 0.5 " + Quote(VD_CLI_PATH) + " --headless --prefs " +
                    Quote(db) + " --log " + Quote(log);
  int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_NE(ReadAll(log).find("info Vantrel Dash headless: stop requested after "), std::string::npos) << ReadAll(log);
}
