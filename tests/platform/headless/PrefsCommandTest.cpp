/*
 * Runs the prefs sub-commands inside the test process and checks their exit codes, both output
 * streams and the files they leave. The tests work on save files in a temporary folder, filled
 * through Run, through a Prefs store or as raw bytes, and what was stored is read back through get
 * and dump. A store opened by a test holds the save until it is destroyed, so it has to be closed
 * before a writing command can succeed. Exit code 0 means done, 1 a failed command and 2 a command
 * line that is not understood.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <thread>

#include <bit>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/prefs/Prefs.h"
#include "platform/core/SqlitePrefsBackend.h"
#include "platform/headless/PrefsCommand.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using eng::Prefs;
using platform::SqlitePrefsBackend;

namespace {

struct Outcome {
  int code;
  std::string out;
  std::string err;
};

// Members are built in the order they are declared, so tmp has to stay ahead of dir and path,
// which are taken from it. Nothing in the fixture creates the save file itself, and tests rely on
// that when they check that it does not exist.
class PrefsCommandTest : public ::testing::Test {
 protected:
  // Runs with `path` as the default save file unless the words name another.
  Outcome Run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    int code = platform::RunPrefsCommand(args, path, out, err);
    return {code, out.str(), err.str()};
  }

  testsupport::TempDir tmp{"vd-prefscmd"};
  const std::string dir = tmp.path().string();
  std::string path = tmp.File("save.db");
};

}  // namespace

TEST_F(PrefsCommandTest, DumpListsEntriesSortedWithShortestFloats) {
  {
    // The block destroys the store before dump opens the file.
    Prefs prefs(SqlitePrefsBackend::Open(path));
    prefs.SetFloat("volume", 0.1f);
    prefs.SetInt("coins", 100);
    prefs.SetFloat("best", 100.0f);
    prefs.SetString("Name", "Ana Lu");
    prefs.SetFloat("tiny", 1e-7f);
    prefs.SetString("note", "tab\there\nnext \\ end");
  }
  Outcome r = Run({"dump"});
  EXPECT_EQ(r.code, 0) << r.err;
  // Capitals sort ahead of small letters, so Name comes before best. The float 100 prints without
  // a point, and the type column alone sets it apart from an int. Tab, newline and backslash are
  // escaped to keep an entry on one line in three columns.
  EXPECT_EQ(r.out,
            "Name\tstring\tAna Lu\n"
            "best\tfloat\t100\n"
            "coins\tint\t100\n"
            "note\tstring\ttab\\there\\nnext \\\\ end\n"
            "tiny\tfloat\t1e-07\n"
            "volume\tfloat\t0.1\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(PrefsCommandTest, PrintedFloatsReadBackToTheSameFloat) {
  const float values[] = {0.1f, 1.0f / 3.0f, -0.0f, 16777216.0f, 3.4028235e38f,
                          std::numeric_limits<float>::denorm_min(), 123.456f, -2.5e-30f};
  // The store in the first block is a temporary, gone at the end of its statement, so the value is
  // on disk before get reads it.
  for (float v : values) {
    { Prefs(SqlitePrefsBackend::Open(path)).SetFloat("f", v); }
    Outcome got = Run({"get", "f"});
    ASSERT_EQ(got.code, 0) << got.err;
    std::string text = got.out.substr(0, got.out.size() - 1);
    float back = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), back);
    ASSERT_TRUE(ec == std::errc() && end == text.data() + text.size()) << text;
    // Bits are compared because -0.0 equals 0.0, so a lost sign would pass an ordinary comparison.
    EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(v)) << text;

    Outcome set = Run({"set", "g", "float", text});  // and the CLI accepts its own output
    ASSERT_EQ(set.code, 0) << set.err;
    EXPECT_EQ(Run({"get", "g"}).out, got.out);
  }
}

TEST_F(PrefsCommandTest, SetGetAndResetWithThePrefsOptionAnywhere) {
  // The folder sub does not exist yet, so the first set has to create it along with the file.
  std::string other = dir + "/sub/other.db";
  EXPECT_EQ(Run({"set", "--prefs", other, "coins", "int", "-42"}).code, 0);
  EXPECT_EQ(Run({"--prefs=" + other, "set", "speed", "float", "2.5"}).code, 0);
  EXPECT_EQ(Run({"set", "name", "string", "", "--prefs", other}).code, 0);
  // After the double dash the last word is a plain value, although it reads like an option.
  EXPECT_EQ(Run({"--prefs", other, "--", "set", "flag", "string", "--prefs"}).code, 0) << "-- ends options";
  EXPECT_EQ(Run({"set", "coins", "string", "many", "--prefs", other}).code, 0) << "a new type replaces the old";

  EXPECT_EQ(Run({"get", "coins", "--prefs", other}).out, "many\n");
  EXPECT_EQ(Run({"get", "speed", "--prefs", other}).out, "2.5\n");
  EXPECT_EQ(Run({"get", "flag", "--prefs", other}).out, "--prefs\n");
  EXPECT_EQ(Run({"dump", "--prefs", other}).out,
            "coins\tstring\tmany\nflag\tstring\t--prefs\nname\tstring\t\nspeed\tfloat\t2.5\n");
  EXPECT_FALSE(fs::exists(path)) << "the default file was never touched";

  Outcome reset = Run({"reset", "--prefs", other});
  EXPECT_EQ(reset.code, 0) << reset.err;
  EXPECT_EQ(Run({"dump", "--prefs", other}).out, "");
}

TEST_F(PrefsCommandTest, MissingKeysAndFilesAreReportedWithoutCreatingAnything) {
  Outcome dump = Run({"dump"});
  EXPECT_EQ(dump.code, 0);
  EXPECT_EQ(dump.out, "");
  // A missing key is an error with code 1, while dumping a missing save succeeds with no output.
  Outcome get = Run({"get", "nope"});
  EXPECT_EQ(get.code, 1);
  EXPECT_EQ(get.out, "");
  EXPECT_EQ(get.err, "prefs: no key 'nope' in '" + path + "'\n");
  EXPECT_FALSE(fs::exists(path)) << "reading does not create a save file";

  fs::create_directories(path);  // unusable: a folder
  Outcome set = Run({"set", "k", "int", "1"});
  EXPECT_EQ(set.code, 1);
  EXPECT_NE(set.err.find("cannot use save file '" + path + "'"), std::string::npos) << set.err;
}

TEST_F(PrefsCommandTest, SetRejectsValuesThatDoNotParseWhole) {
  // message is a fragment found after the common prefix, so it may stop short, as the lower int
  // limit's case does.
  struct Case {
    const char* type;
    const char* value;
    const char* message;
  } cases[] = {
      {"int", "12abc", "'12abc' is not an int"},
      {"int", "", "'' is not an int"},
      {"int", "1.5", "'1.5' is not an int"},
      {"int", " 5", "' 5' is not an int"},
      {"int", "0x10", "'0x10' is not an int"},
      {"int", "2147483648", "'2147483648' is out of int range (-2147483648..2147483647)"},
      {"int", "-2147483649", "'-2147483649' is out of int range"},
      {"float", "abc", "'abc' is not a float"},
      {"float", "1.5x", "'1.5x' is not a float"},
      {"float", "", "'' is not a float"},
      {"float", "nan", "'nan' is not a finite float"},
      {"float", "-inf", "'-inf' is not a finite float"},
      {"float", "1e39", "'1e39' is out of float range"},
  };
  for (const Case& c : cases) {
    Outcome r = Run({"set", "k", c.type, c.value});
    EXPECT_EQ(r.code, 1) << c.type << " " << c.value;
    EXPECT_NE(r.err.find(std::string("prefs: set k: ") + c.message), std::string::npos) << r.err;
  }
  EXPECT_FALSE(fs::exists(path)) << "nothing was written";

  EXPECT_EQ(Run({"set", "k", "int", "-2147483648"}).code, 0) << "the range ends are fine";
  EXPECT_EQ(Run({"get", "k"}).out, "-2147483648\n");
}

TEST_F(PrefsCommandTest, MalformedCommandLinesPrintUsageAndExitTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"frobnicate"},
      {"get"},
      {"get", "a", "b"},
      {"set", "k", "int"},
      {"set", "k", "double", "1"},
      {"dump", "extra"},
      {"reset", "now"},
      {"dump", "--prefs"},
      {"dump", "--prefs="},
  };
  for (const auto& args : cases) {
    Outcome r = Run(args);
    std::string shown = args.empty() ? "(nothing)" : args[0] + (args.size() > 1 ? " " + args[1] : "");
    EXPECT_EQ(r.code, 2) << shown;
    EXPECT_NE(r.err.find("usage: vantrel-dash prefs"), std::string::npos) << shown;
    EXPECT_EQ(r.out, "") << shown;
  }
  EXPECT_NE(Run({"frobnicate"}).err.find("unknown sub-command 'frobnicate'"), std::string::npos);
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(PrefsCommandTest, ReadingCommandsReportWhatTheyFindAndChangeNothing) {
  auto bytes = [](const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // A valid database whose prefs table lacks the columns the command asks for, so opening works
  // and reading fails.
  auto makeForeign = [&] {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, note TEXT)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  };
  struct Case {
    const char* what;
    std::function<void()> make;
    int code;
    const char* err;  // part of stderr; "" for none
  } cases[] = {
      {"not a database", [&] { std::ofstream(path) << "this is no database, just text that happens to be long enough"; },
       1, "not a database"},
      {"a foreign prefs table", makeForeign, 1, "no such column"},
      {"an empty file", [&] { std::ofstream(path).flush(); }, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the previous case's file, so that a database is not built on top of old text.
    fs::remove(path);
    c.make();
    const std::string before = bytes(path);
    for (const char* cmd : {"dump", "get"}) {
      Outcome r = std::string(cmd) == "dump" ? Run({"dump"}) : Run({"get", "k"});
      EXPECT_EQ(r.out, "");
      // get is held to empty output and an unchanged file; its exit code is not compared, as the
      // expected codes are dump's.
      if (std::string(cmd) == "dump") {
        EXPECT_EQ(r.code, c.code) << r.err;
        if (*c.err) {
          EXPECT_NE(r.err.find("prefs: cannot read save file '" + path + "': "), std::string::npos) << r.err;
        }
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
      }
      EXPECT_EQ(bytes(path), before) << cmd << " changed the file";
      // One entry means the save alone: a journal or a copy moved aside would raise the count.
      EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << cmd << " left files beside it";
    }
  }
  // Only the writing commands repair: the bad file goes aside and a fresh store takes its place.
  std::ofstream(path) << "this is no database, just text that happens to be long enough";
  Outcome set = Run({"set", "k", "int", "1"});
  EXPECT_EQ(set.code, 0);
  EXPECT_NE(set.err.find("moved it to '" + path + ".corrupt-"), std::string::npos) << set.err;
  EXPECT_EQ(Run({"get", "k"}).out, "1\n");
}

TEST_F(PrefsCommandTest, DumpEscapesControlBytesInKeysAndValues) {
  // Byte 7 becomes \x07 and the tab its short form \t; 0x7f is escaped too, though it lies above
  // the printable range.
  ASSERT_EQ(Run({"set", "a\x1b[2Jkey", "string", std::string("bell\a, tab\t, nul-free\x7f")}).code, 0);
  EXPECT_EQ(Run({"dump"}).out, "a\\x1b[2Jkey\tstring\tbell\\x07, tab\\t, nul-free\\x7f\n");
}

TEST_F(PrefsCommandTest, SetWaitsForALockHeldElsewhereUntilItLands) {
  ASSERT_EQ(Run({"set", "k", "int", "1"}).code, 0);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, without a write; a plain BEGIN would leave the
  // file free.
  ASSERT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  std::thread release([db] {
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));  // past the old 2 s busy timeout
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  });
  // Called while the lock is held, so it must wait for the thread's COMMIT instead of failing. The
  // connection is closed after the join, when the thread is done with it.
  Outcome r = Run({"set", "k", "int", "2"});
  release.join();
  sqlite3_close(db);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Run({"get", "k"}).out, "2\n");
}

// While a game plays the save, editing it would be overwritten by the game's next change (or
// overwrite the game's): set and reset are refused in one line; reading still works.
TEST_F(PrefsCommandTest, EditingASaveInUseIsRefusedAndReadingItStillWorks) {
  auto playing = std::make_unique<Prefs>(SqlitePrefsBackend::Open(path));
  playing->SetInt("coins", 10000);
  // Flushed so that the reading commands below find 10000 in the file while the store is open.
  ASSERT_TRUE(playing->Flush());
  for (const std::vector<std::string>& edit : {std::vector<std::string>{"set", "coins", "int", "1"},
                                              std::vector<std::string>{"reset"}}) {
    Outcome r = Run(edit);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "prefs: save file '" + path + "' is in use by another copy of Vantrel Dash; close it first\n");
  }
  EXPECT_EQ(Run({"get", "coins"}).out, "10000\n");
  EXPECT_EQ(Run({"dump"}).code, 0);
  // Destroying the store frees the save, and the same set that was refused now succeeds.
  playing.reset();
  EXPECT_EQ(Run({"set", "coins", "int", "1"}).code, 0) << "free again once the game is gone";
}
