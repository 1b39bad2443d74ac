#include <gtest/gtest.h>

#include <optional>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "platform/core/SqlitePrefsBackend.h"
#include "support/AllocationCounter.h"
#include "support/TempDir.h"
#include "tests/platform/core/FullDiskVfs.h"

namespace fs = std::filesystem;
using eng::LogCapture;
using eng::LogLevel;
using eng::Prefs;
using eng::PrefValue;
using platform::SqlitePrefsBackend;

namespace {

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The first column of the first row of `sql`, run on a connection of its own.
std::string QueryText(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string result = "<error>";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
      result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return result;
}

void Exec(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

class SqlitePrefsBackendTest : public ::testing::Test {
 protected:
  // Files in the test folder whose name holds ".corrupt-".
  std::vector<std::string> AsideFiles() const {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().find(".corrupt-") != std::string::npos) found.push_back(e.path().string());
    std::sort(found.begin(), found.end());
    return found;
  }

  testsupport::TempDir tmp{"vd-sqliteprefs"};
  const std::string dir = tmp.path().string();
  std::string path = tmp.File("save.db");
};

}  // namespace

TEST_F(SqlitePrefsBackendTest, TypedValuesRoundTripExactlyAcrossAReopen) {
  const std::map<std::string, PrefValue> written = {
      {"int.zero", PrefValue::Int(0)},
      {"int.min", PrefValue::Int(std::numeric_limits<int32_t>::min())},
      {"int.max", PrefValue::Int(std::numeric_limits<int32_t>::max())},
      {"float.tenth", PrefValue::Float(0.1f)},
      {"float.third", PrefValue::Float(1.0f / 3.0f)},
      {"float.negzero", PrefValue::Float(-0.0f)},
      {"float.tiny", PrefValue::Float(std::numeric_limits<float>::denorm_min())},
      {"float.max", PrefValue::Float(std::numeric_limits<float>::max())},
      {"float.inf", PrefValue::Float(-std::numeric_limits<float>::infinity())},
      {"string.empty", PrefValue::String("")},
      {"string.utf8", PrefValue::String("caf\xc3\xa9 \xe2\x98\x85")},
      {"string.controls", PrefValue::String(std::string("a\0b\tc\nd", 7))},
      {std::string("key\0with nul", 12), PrefValue::String("x")},
  };
  {
    Prefs prefs(SqlitePrefsBackend::Open(path));
    for (const auto& [key, v] : written) {
      switch (v.type) {
        case PrefValue::Type::Int: prefs.SetInt(key, v.i); break;
        case PrefValue::Type::Float: prefs.SetFloat(key, v.f); break;
        case PrefValue::Type::String: prefs.SetString(key, v.s); break;
      }
    }
  }
  LogCapture log;
  Prefs reopened(SqlitePrefsBackend::Open(path));
  EXPECT_TRUE(log.Lines().empty());
  ASSERT_EQ(reopened.Entries().size(), written.size());
  for (const auto& [key, v] : written) {
    auto it = reopened.Entries().find(key);
    ASSERT_NE(it, reopened.Entries().end()) << key;
    EXPECT_EQ(it->second, v) << key;
    if (v.type == PrefValue::Type::Float) {
      EXPECT_EQ(std::bit_cast<uint32_t>(it->second.f), std::bit_cast<uint32_t>(v.f)) << key << " bit for bit";
    }
  }
  EXPECT_EQ(reopened.GetFloat("int.zero", -1.0f), 0.0f);

  EXPECT_EQ(QueryText(path, "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(QueryText(path, "SELECT typeof(value) FROM prefs WHERE key = 'int.max'"), "integer");
  EXPECT_EQ(QueryText(path, "SELECT typeof(value) FROM prefs WHERE key = 'float.tenth'"), "real");
  EXPECT_EQ(QueryText(path, "SELECT typeof(value) FROM prefs WHERE key = 'string.utf8'"), "text");
}

TEST_F(SqlitePrefsBackendTest, TypeChangesAndDeletesPersist) {
  {
    Prefs prefs(SqlitePrefsBackend::Open(path));
    prefs.SetInt("a", 1);
    prefs.SetString("a", "one");
    prefs.SetFloat("b", 2.0f);
    prefs.SetInt("b", 2);
    prefs.SetInt("gone", 3);
    prefs.DeleteKey("gone");
  }
  {
    Prefs prefs(SqlitePrefsBackend::Open(path));
    EXPECT_EQ(prefs.Entries(), (std::map<std::string, PrefValue, std::less<>>{{"a", PrefValue::String("one")},
                                                                             {"b", PrefValue::Int(2)}}));
    prefs.DeleteAll();
  }
  Prefs prefs(SqlitePrefsBackend::Open(path));
  EXPECT_TRUE(prefs.Entries().empty());
}

TEST_F(SqlitePrefsBackendTest, CreatesMissingFolders) {
  std::string nested = dir + "/a/b/save.db";
  {
    Prefs prefs(SqlitePrefsBackend::Open(nested));
    prefs.SetInt("k", 9);
  }
  Prefs prefs(SqlitePrefsBackend::Open(nested));
  EXPECT_EQ(prefs.GetInt("k"), 9);
}

TEST_F(SqlitePrefsBackendTest, BadFilesAreMovedAsideWithOneErrorAndAFreshStoreTakesOver) {
  // A real save with enough rows to span many pages, for the truncated case.
  auto realSave = [&] {
    Prefs prefs(SqlitePrefsBackend::Open(path));
    for (int i = 0; i < 300; ++i) prefs.SetString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
  };
  struct Case {
    const char* name;
    std::function<void()> make;
    const char* reason;  // in the log line
  } cases[] = {
      {"garbage bytes",
       [&] { WriteBytes(path, std::string("\x01\x02 not a database \xff\xfe") + std::string(3000, 'x')); },
       "file is not a database"},
      {"truncated database",
       [&] {
         realSave();
         fs::resize_file(path, fs::file_size(path) / 2);
       },
       "malformed"},
      {"foreign table shape", [&] { Exec(path, "CREATE TABLE prefs(x); INSERT INTO prefs VALUES(1)"); },
       "no such column"},
      // Every row still reads, but the key index the writes go through is broken: only the
      // integrity check sees it, before a write makes it worse.
      {"damaged key index",
       [&] {
         realSave();
         const long page = std::stol(QueryText(path, "PRAGMA page_size"));
         const long root =
             std::stol(QueryText(path, "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_prefs_1'"));
         std::string bytes = ReadBytes(path);
         bytes[static_cast<size_t>((root - 1) * page)] = '\x07';  // no b-tree page has type 7
         WriteBytes(path, bytes);
         ASSERT_EQ(QueryText(path, "SELECT count(*) FROM prefs NOT INDEXED"), "300") << "the rows themselves read";
         ASSERT_EQ(QueryText(path, "SELECT value FROM prefs NOT INDEXED WHERE key = 'key299'"),
                   std::string(200, 'a' + 299 % 26));
       },
       "PRAGMA quick_check"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.make();
    const std::string original = ReadBytes(path);

    LogCapture log;
    {
      Prefs prefs(SqlitePrefsBackend::Open(path));
      EXPECT_TRUE(prefs.Entries().empty());
      prefs.SetInt("after", 1);
    }
    ASSERT_EQ(log.CountLevel(LogLevel::Error), 1);
    const std::string& line = log.Lines().front().text;
    EXPECT_NE(line.find("is unreadable"), std::string::npos) << line;
    EXPECT_NE(line.find(c.reason), std::string::npos) << line;
    std::vector<std::string> aside = AsideFiles();
    ASSERT_FALSE(aside.empty());
    for (size_t i = 1; i < aside.size(); ++i)  // sorted: side files follow the file they belong to
      EXPECT_EQ(aside[i].rfind(aside[0] + "-", 0), 0u) << aside[i];
    EXPECT_NE(line.find("moved it to '" + aside[0] + "' and started with empty save data"), std::string::npos) << line;
    EXPECT_EQ(ReadBytes(aside[0]), original) << "moved as it was found";

    log.Clear();
    Prefs reopened(SqlitePrefsBackend::Open(path));
    EXPECT_TRUE(log.Lines().empty()) << "the fresh store is healthy";
    EXPECT_EQ(reopened.GetInt("after"), 1);
  }
}

TEST_F(SqlitePrefsBackendTest, SideFilesMoveWithTheBadFile) {
  WriteBytes(path, "definitely not SQLite, just some text long enough to have a header");
  WriteBytes(path + "-wal", "old wal");
  WriteBytes(path + "-shm", "old shm");
  LogCapture log;
  auto backend = SqlitePrefsBackend::Open(path);
  ASSERT_NE(backend, nullptr);
  std::vector<std::string> aside = AsideFiles();
  ASSERT_EQ(aside.size(), 3u);
  // Name is <path>.corrupt-YYYYMMDDTHHMMSSZ.
  std::string stamp = aside[0].substr(path.size() + std::string(".corrupt-").size());
  ASSERT_EQ(stamp.size(), 16u) << aside[0];
  EXPECT_EQ(stamp[8], 'T');
  EXPECT_EQ(stamp[15], 'Z');
  EXPECT_EQ(aside[1], aside[0] + "-shm");
  EXPECT_EQ(aside[2], aside[0] + "-wal");
  EXPECT_EQ(ReadBytes(aside[2]), "old wal");
  EXPECT_TRUE(backend->LoadAll().empty());
}

TEST_F(SqlitePrefsBackendTest, RowsThatDoNotFitTheirTypeAreSkippedWithAWarning) {
  { Prefs prefs(SqlitePrefsBackend::Open(path)); prefs.SetInt("good", 5); }
  // As a hand edit might leave them.
  Exec(path,
       "INSERT INTO prefs VALUES('text as int', 0, 'x'), ('too big', 0, 5000000000), ('null float', 1, NULL),"
       "('huge float', 1, 1e300), ('unknown tag', 9, 1), ('int as float', 1, 3)");
  LogCapture log;
  Prefs prefs(SqlitePrefsBackend::Open(path));
  EXPECT_EQ(prefs.Entries(), (std::map<std::string, PrefValue, std::less<>>{{"good", PrefValue::Int(5)},
                                                                           {"int as float", PrefValue::Float(3.0f)}}));
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 5);
  EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
  EXPECT_TRUE(AsideFiles().empty()) << "one bad row is no reason to drop the save";
}

TEST_F(SqlitePrefsBackendTest, AnUnopenablePathGivesNullAndLeavesItAlone) {
  fs::create_directories(path);  // a folder where the file should be
  LogCapture log;
  EXPECT_EQ(SqlitePrefsBackend::Open(path), nullptr);
  EXPECT_TRUE(log.Contains("cannot open save file '" + path + "'"));
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_TRUE(AsideFiles().empty());
  EXPECT_EQ(SqlitePrefsBackend::Open(""), nullptr);
}

namespace {

// What the writer below stores for step n: sizes vary up to a dozen pages, so a torn write
// would show as a value that matches no step.
std::string Payload(int n) {
  std::string filler(static_cast<size_t>(n % 7) * 8000, static_cast<char>('a' + n % 26));
  return "step " + std::to_string(n) + ":" + filler;
}
constexpr int kSlots = 16;

// Another process holding the save file's write lock until Release. A process of its own, as a
// connection carried across fork() would confuse SQLite's locks in the forked writer. Release ends
// it: its transaction wrote nothing, and the system drops its locks.
class HeldLock {
 public:
  explicit HeldLock(const std::string& path) {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      sqlite3* db = nullptr;
      if (sqlite3_open(path.c_str(), &db) != SQLITE_OK ||
          sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        ::_exit(1);
      char c = 1;
      if (::write(ready[1], &c, 1) != 1) ::_exit(1);
      for (int i = 0; i < 600; ++i) ::sleep(1);  // a lost holder gives up after ten minutes
      ::_exit(0);
    }
    ::close(ready[1]);
    char c = 0;
    EXPECT_EQ(::read(ready[0], &c, 1), 1) << "the lock holder could not take the lock";
    ::close(ready[0]);
  }
  ~HeldLock() { Release(); }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  void Release() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

// Child process: continues the counter from the file and writes until killed (or its parent is
// gone, or a minute has passed, so a lost child never writes on forever).
[[noreturn]] void WriteUntilKilled(const std::string& path) {
  const pid_t parent = ::getppid();
  auto backend = SqlitePrefsBackend::Open(path);
  if (!backend) ::_exit(3);
  Prefs prefs(std::move(backend));
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (int n = prefs.GetInt("counter") + 1; std::chrono::steady_clock::now() < deadline && ::getppid() == parent;
       ++n) {
    prefs.SetString("s" + std::to_string(n % kSlots), Payload(n));
    prefs.SetFloat("f" + std::to_string(n % kSlots), static_cast<float>(n) + 0.25f);
    prefs.SetInt("counter", n);
  }
  ::_exit(0);
}

}  // namespace

TEST_F(SqlitePrefsBackendTest, ALockHeldElsewhereNeverStallsAWriteAndNothingIsLost) {
  { Prefs(SqlitePrefsBackend::Open(path)).SetInt("ConsentValue", 0); }
  HeldLock lock(path);
  Prefs prefs(SqlitePrefsBackend::Open(path));
  const auto start = std::chrono::steady_clock::now();
  // About what a frame of a busy run hands over, sixty frames in a row.
  for (int frame = 0; frame < 60; ++frame) {
    prefs.SetInt("ConsentValue", 1);
    prefs.SetInt("frame", frame);
    prefs.SetString("word", "W" + std::to_string(frame));
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100)) << "the frames waited for the lock";
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));  // longer than any busy timeout
  EXPECT_EQ(QueryText(path, "SELECT value FROM prefs WHERE key = 'frame'"), "<error>") << "nothing lands while locked";
  lock.Release();
  EXPECT_TRUE(prefs.Flush());
  EXPECT_EQ(QueryText(path, "SELECT value FROM prefs WHERE key = 'ConsentValue'"), "1");
  EXPECT_EQ(QueryText(path, "SELECT value FROM prefs WHERE key = 'frame'"), "59");
  EXPECT_EQ(QueryText(path, "SELECT value FROM prefs WHERE key = 'word'"), "W59");
}

TEST_F(SqlitePrefsBackendTest, ChangesLandInTheOrderTheyWereMade) {
  {
    Prefs prefs(SqlitePrefsBackend::Open(path));
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    prefs.DeleteAll();
    prefs.SetInt("c", 3);
    prefs.DeleteKey("c");
    prefs.SetInt("d", 4);
    prefs.SetString("d", "four");
  }
  Prefs reopened(SqlitePrefsBackend::Open(path));
  ASSERT_EQ(reopened.Entries().size(), 1u);
  EXPECT_EQ(reopened.GetString("d"), "four");
}

// A run writes the same few keys over and over (the coin count at every coin): once each has been
// written, those writes allocate nothing, on the frame loop or in the writer.
TEST_F(SqlitePrefsBackendTest, RewritingKnownKeysAllocatesNothing) {
  auto backend = SqlitePrefsBackend::Open(path);
  ASSERT_NE(backend, nullptr);
  const std::string keys[] = {"coins", "bestDistanceOfTheRun", "word", "letterFound.3"};
  // Made before counting, so only the backend's part is counted. The texts are longer than a
  // string keeps inline, all of the same length.
  constexpr int kFrames = 200;
  std::vector<PrefValue> values;
  for (int n = 0; n < kFrames; ++n) {
    values.push_back(PrefValue::Int(n));
    values.push_back(PrefValue::Float(static_cast<float>(n) * 0.5f));
    values.push_back(PrefValue::String("word of the day, take " + std::to_string(1000 + n)));
  }
  const PrefValue found = PrefValue::Int(1);
  auto frame = [&](int n) {
    const size_t at = static_cast<size_t>(n) * 3;
    for (size_t k = 0; k < 3; ++k) backend->Write(keys[k], values[at + k]);
    if (n % 10 == 0) backend->Erase(keys[3]);
    else backend->Write(keys[3], found);
  };
  // Warm-up: one frame, handed over in one batch, meets every key once.
  frame(10);
  ASSERT_TRUE(backend->Flush());

  const uint64_t before = testsupport::AllocationCount();
  for (int n = 0; n < kFrames; ++n) {
    frame(n);
    // Frames of a few milliseconds: the writer takes some batches in the middle of a frame's
    // writes, and every few frames it is waited for.
    if (n % 7 == 0) ASSERT_TRUE(backend->Flush());
    else std::this_thread::sleep_for(std::chrono::milliseconds(n % 3));
  }
  ASSERT_TRUE(backend->Flush());
  EXPECT_EQ(testsupport::AllocationCount() - before, 0u);

  EXPECT_EQ(QueryText(path, "SELECT value FROM prefs WHERE key = 'coins'"), "199");
  EXPECT_EQ(QueryText(path, "SELECT value FROM prefs WHERE key = 'bestDistanceOfTheRun'"), "99.5");
  EXPECT_EQ(QueryText(path, "SELECT value FROM prefs WHERE key = 'word'"), "word of the day, take 1199");
  EXPECT_EQ(QueryText(path, "SELECT value FROM prefs WHERE key = 'letterFound.3'"), "1");
}

// A returning player's run changes keys the file already holds (a mission's flag, the daily
// reward) for the first time since the launch: the frame thread finds their entries ready.
TEST_F(SqlitePrefsBackendTest, TheFirstChangeOfASavedKeyAfterOpeningAllocatesNothingOnTheFrameThread) {
  const std::string longText(40, 'a');  // longer than a string keeps inline
  {
    Prefs prefs(SqlitePrefsBackend::Open(path));
    prefs.SetString("Mission2", "locked");
    prefs.SetInt("getRewardDailyChallenge", 0);
    prefs.SetFloat("jetValue", 1.5f);
    prefs.SetString("word", longText);
  }
  Prefs prefs(SqlitePrefsBackend::Open(path));
  prefs.SetInt("coins", 1);  // the launch's first change, which starts the writer thread
  const std::string otherText(40, 'b');  // made before counting
  const uint64_t before = testsupport::ThreadAllocationCount();
  prefs.SetString("Mission2", "Unlocked");
  prefs.SetInt("getRewardDailyChallenge", 1);
  prefs.SetFloat("jetValue", 2.5f);
  prefs.SetString("word", otherText);
  EXPECT_EQ(testsupport::ThreadAllocationCount() - before, 0u);
  ASSERT_TRUE(prefs.Flush());
  EXPECT_EQ(QueryText(path, "SELECT value FROM prefs WHERE key = 'Mission2'"), "Unlocked");
  EXPECT_EQ(QueryText(path, "SELECT value FROM prefs WHERE key = 'getRewardDailyChallenge'"), "1");
  EXPECT_EQ(QueryText(path, "SELECT value FROM prefs WHERE key = 'jetValue'"), "2.5");
  EXPECT_EQ(QueryText(path, "SELECT value FROM prefs WHERE key = 'word'"), otherText);
  // The entries made ready at the opening are not changes: nothing else was stored again.
  EXPECT_EQ(QueryText(path, "SELECT count(*) FROM prefs"), "5");
}

// What a batch stored is not stored again when its emptied entries come back for reuse: here a
// change made to the file in between stays.
TEST_F(SqlitePrefsBackendTest, StoredChangesAreNotStoredAgain) {
  Prefs prefs(SqlitePrefsBackend::Open(path));
  prefs.SetInt("a", 1);
  prefs.SetInt("gone", 1);
  ASSERT_TRUE(prefs.Flush());
  prefs.DeleteKey("gone");
  ASSERT_TRUE(prefs.Flush());
  Exec(path, "UPDATE prefs SET value = 7 WHERE key = 'a'");
  Exec(path, "INSERT INTO prefs(key, type, value) VALUES('gone', 0, 7)");
  for (int n = 0; n < 3; ++n) {
    prefs.SetInt("b", n);
    ASSERT_TRUE(prefs.Flush());
  }
  EXPECT_EQ(QueryText(path, "SELECT value FROM prefs WHERE key = 'a'"), "7");
  EXPECT_EQ(QueryText(path, "SELECT value FROM prefs WHERE key = 'gone'"), "7");
  EXPECT_EQ(QueryText(path, "SELECT value FROM prefs WHERE key = 'b'"), "2");
}

TEST_F(SqlitePrefsBackendTest, KillingTheWriterNeverCorruptsOrTearsValues) {
  eng::Random random(20261223);
  int lastCounter = 0;
  // The odd rounds hold the file's lock while the writer starts.
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    { Prefs(SqlitePrefsBackend::Open(path)); }  // the file exists before a lock is taken on it
    std::optional<HeldLock> lock;
    if (round % 2 == 1) lock.emplace(path);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) WriteUntilKilled(path);
    // Rounds 1 and 5 kill the writer while the lock is still held: its queued changes are lost,
    // and the file must still hold the last round's. The others kill it at a random moment once
    // this round has committed something, however slow the machine: the wait is on the writer's
    // progress, not on the clock (rounds 3 and 7 release the lock first).
    const bool killedLocked = round % 4 == 1;
    if (killedLocked) {
      std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(20, 150)));
    } else {
      lock.reset();
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      while (std::atoi(QueryText(path, "SELECT value FROM prefs WHERE key = 'counter'").c_str()) <= lastCounter &&
             std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(0, 60)));
    }
    ::kill(child, SIGKILL);
    lock.reset();
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own, status " << status;

    EXPECT_EQ(QueryText(path, "PRAGMA integrity_check"), "ok");
    LogCapture log;
    Prefs prefs(SqlitePrefsBackend::Open(path));
    ASSERT_EQ(log.CountLevel(LogLevel::Error), 0) << log.Lines().front().text;
    ASSERT_TRUE(AsideFiles().empty());

    int counter = prefs.GetInt("counter");
    if (killedLocked)
      EXPECT_EQ(counter, lastCounter) << "nothing lands while the lock is held, and nothing older is lost";
    else
      EXPECT_GT(counter, lastCounter) << "a committed write was lost, or the writer made no progress";
    for (const auto& [key, v] : prefs.Entries()) {
      if (key == "counter") continue;
      int slot = std::stoi(key.substr(1));
      if (key[0] == 's') {
        ASSERT_EQ(v.type, PrefValue::Type::String) << key;
        ASSERT_EQ(v.s.rfind("step ", 0), 0u) << key << " is torn";
        int n = std::atoi(v.s.c_str() + 5);
        EXPECT_EQ(v.s, Payload(n)) << key << " is torn";
        EXPECT_EQ(n % kSlots, slot) << key;
        EXPECT_LE(n, counter + 1) << key;
      } else {
        ASSERT_EQ(v.type, PrefValue::Type::Float) << key;
        float whole = v.f - 0.25f;
        EXPECT_EQ(whole, std::floor(whole)) << key << " = " << v.f;
        EXPECT_EQ(static_cast<int>(whole) % kSlots, slot) << key;
        EXPECT_LE(static_cast<int>(whole), counter + 1) << key;
      }
    }
    lastCounter = counter;
  }
  EXPECT_GE(lastCounter, 8) << "the writer made progress in every round";
}

// One copy of the game per save: a second writer is refused at once, whoever it is, and the
// first keeps writing; once the first is gone the save opens again.
TEST_F(SqlitePrefsBackendTest, ASaveInUseIsRefusedToASecondWriter) {
  auto first = SqlitePrefsBackend::Open(path);
  ASSERT_NE(first, nullptr);
  Prefs prefs(std::move(first));
  prefs.SetInt("coins", 10);
  SqlitePrefsBackend::Status status = SqlitePrefsBackend::Status::Writable;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(SqlitePrefsBackend::Open(path, &status), nullptr);
  EXPECT_EQ(status, SqlitePrefsBackend::Status::InUse);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500)) << "refused at once";
  prefs.SetInt("coins", 11);
  ASSERT_TRUE(prefs.Flush());
  EXPECT_EQ(QueryText(path, "SELECT value FROM prefs WHERE key = 'coins'"), "11");
  std::string reason;
  EXPECT_TRUE(SqlitePrefsBackend::ReadOnly(path, reason)) << "reading is never refused: " << reason;
}

// A lock met in the middle of a session: changes made before the writer first meets it, while it
// waits on it, and after, all land once it is released.
TEST_F(SqlitePrefsBackendTest, ALockMetInTheMiddleOfASessionLosesNoChange) {
  Prefs prefs(SqlitePrefsBackend::Open(path));
  prefs.SetInt("before", 1);
  ASSERT_TRUE(prefs.Flush());
  std::optional<HeldLock> lock(std::in_place, path);
  prefs.SetInt("met", 2);  // the writer meets the lock with this one
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  prefs.SetInt("waiting", 3);
  prefs.SetInt("met", 22);
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  prefs.SetString("after", "four");
  EXPECT_EQ(QueryText(path, "SELECT value FROM prefs WHERE key = 'met'"), "<error>");
  lock.reset();
  ASSERT_TRUE(prefs.Flush());
  EXPECT_EQ(QueryText(path, "SELECT value FROM prefs WHERE key = 'before'"), "1");
  EXPECT_EQ(QueryText(path, "SELECT value FROM prefs WHERE key = 'met'"), "22");
  EXPECT_EQ(QueryText(path, "SELECT value FROM prefs WHERE key = 'waiting'"), "3");
  EXPECT_EQ(QueryText(path, "SELECT value FROM prefs WHERE key = 'after'"), "four");
}

namespace {

class FullDiskTest : public SqlitePrefsBackendTest {
 protected:
  void SetUp() override {
    SqlitePrefsBackendTest::SetUp();
    testsupport::FullDiskVfs::Install();
  }
  void TearDown() override {
    testsupport::FullDiskVfs::full = false;
    testsupport::FullDiskVfs::readOnly = false;
    SqlitePrefsBackendTest::TearDown();
  }
  std::unique_ptr<SqlitePrefsBackend> Open(SqlitePrefsBackend::Status* status = nullptr) {
    return SqlitePrefsBackend::Open(path, status, testsupport::FullDiskVfs::kName);
  }
  std::string Saved(const std::string& key) {
    return QueryText(path, "SELECT value FROM prefs WHERE key = '" + key + "'");
  }
};

}  // namespace

TEST_F(FullDiskTest, AFullDiskKeepsEveryChangeInMemoryAndWritesThemWhenItHasRoom) {
  Prefs prefs(Open());
  prefs.SetInt("coins", 1);
  ASSERT_TRUE(prefs.Flush());
  LogCapture log;
  testsupport::FullDiskVfs::full = true;
  for (int coin = 2; coin <= 500; ++coin) prefs.SetInt("coins", coin);
  prefs.SetInt("highScore", 1234);
  prefs.SetString("Mission3", "Unlocked");
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  EXPECT_GT(testsupport::FullDiskVfs::refused.load(), 0) << "the writer met the full disk";
  EXPECT_EQ(Saved("coins"), "1");
  EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
  EXPECT_EQ(log.Count("is full; changes are kept in memory"), 1) << "one warning, not one a try";
  testsupport::FullDiskVfs::full = false;
  ASSERT_TRUE(prefs.Flush());
  EXPECT_EQ(Saved("coins"), "500");
  EXPECT_EQ(Saved("highScore"), "1234");
  EXPECT_EQ(Saved("Mission3"), "Unlocked");
  EXPECT_EQ(log.Count("has room again"), 1);
}

TEST_F(FullDiskTest, ChangesTheFileCouldNotTakeAtCloseWaitBesideItAndLandAtTheNextStart) {
  {
    Prefs prefs(Open());
    prefs.SetInt("coins", 1);
    prefs.SetInt("gone", 1);
  }
  const std::string side = path + ".unsaved";
  {
    auto prefs = std::make_unique<Prefs>(Open());
    testsupport::FullDiskVfs::full = true;
    prefs->SetInt("coins", 777);
    prefs->SetString("word", "tab\there\n");
    prefs->DeleteKey("gone");
    LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    prefs.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    EXPECT_EQ(log.Count("they wait in '" + side + "'"), 1);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
  }
  ASSERT_TRUE(fs::exists(side));
  EXPECT_EQ(Saved("coins"), "1");
  testsupport::FullDiskVfs::full = false;
  {
    LogCapture log;
    Prefs prefs(Open());
    EXPECT_EQ(prefs.GetInt("coins"), 777) << "the game sees them from its first read";
    EXPECT_EQ(prefs.GetString("word"), "tab\there\n");
    EXPECT_FALSE(prefs.HasKey("gone"));
    ASSERT_TRUE(prefs.Flush());
    EXPECT_EQ(Saved("coins"), "777");
    EXPECT_EQ(Saved("gone"), "<error>");
    EXPECT_FALSE(fs::exists(side)) << "applied once, then gone";
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
  }
}

// A disk already full when the game starts: it cannot even make the journal. The game plays with
// the saved progress, keeps its changes and writes them once the disk has room.
TEST_F(FullDiskTest, ADiskFullAtTheStartIsPlayedAndWrittenOnceItHasRoom) {
  { Prefs(Open()).SetInt("coins", 300); }
  testsupport::FullDiskVfs::full = true;
  LogCapture log;
  SqlitePrefsBackend::Status status = SqlitePrefsBackend::Status::Unusable;
  Prefs prefs(Open(&status));
  EXPECT_EQ(status, SqlitePrefsBackend::Status::Writable);
  EXPECT_TRUE(prefs.writable());
  EXPECT_EQ(prefs.GetInt("coins"), 300);
  prefs.SetInt("coins", 350);
  prefs.SetInt("highScore", 5000);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(Saved("coins"), "300");
  testsupport::FullDiskVfs::full = false;
  ASSERT_TRUE(prefs.Flush());
  EXPECT_EQ(Saved("coins"), "350");
  EXPECT_EQ(Saved("highScore"), "5000");
  EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
  EXPECT_EQ(log.Count("cannot be written now"), 1);
}

TEST_F(FullDiskTest, WhenNotEvenTheSideFileCanBeWrittenOneLineSaysWhatWasLost) {
  { Prefs(Open()).SetInt("coins", 1); }
  auto prefs = std::make_unique<Prefs>(Open());
  fs::create_directories(path + ".unsaved");  // nothing can be written there
  testsupport::FullDiskVfs::full = true;
  prefs->SetInt("coins", 42);
  prefs->SetInt("highScore", 9);
  LogCapture log;
  prefs.reset();
  ASSERT_EQ(log.CountLevel(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("not saved: coins=42, highScore=9")) << log.Lines().back().text;
}

// A save on a read-only disk is played with its progress: read once, one warning, and no write is
// ever tried (a read-only file used to log an error at every change).
TEST_F(FullDiskTest, AReadOnlySaveIsPlayedWithItsProgressAndOneWarning) {
  {
    Prefs prefs(Open());
    prefs.SetInt("coins", 500);
    prefs.SetString("Mission1", "Completed");
  }
  const std::string before = ReadBytes(path);
  testsupport::FullDiskVfs::readOnly = true;
  LogCapture log;
  SqlitePrefsBackend::Status status = SqlitePrefsBackend::Status::Unusable;
  Prefs prefs(Open(&status));
  EXPECT_EQ(status, SqlitePrefsBackend::Status::ReadOnly);
  EXPECT_FALSE(prefs.writable());
  EXPECT_EQ(prefs.GetInt("coins"), 500);
  EXPECT_EQ(prefs.GetString("Mission1"), "Completed");
  for (int coin = 501; coin < 600; ++coin) prefs.SetInt("coins", coin);
  EXPECT_TRUE(prefs.Flush());
  EXPECT_EQ(prefs.GetInt("coins"), 599) << "the game keeps its changes while it runs";
  EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("cannot be written")) << log.Lines().front().text;
  EXPECT_EQ(ReadBytes(path), before);
}

// A kill in the middle of a write in rollback-journal mode leaves a hot journal: reading the save
// rolls it back in a private copy and leaves both files exactly as they were.
TEST_F(SqlitePrefsBackendTest, ReadingASaveWithAJournalToRollBackChangesNothing) {
  Exec(path, "PRAGMA journal_mode=DELETE; CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);"
             "INSERT INTO prefs VALUES('coins', 0, 500)");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // A cache of a few pages spills the change into the file before it commits.
    sqlite3_exec(db, "PRAGMA cache_size=2; BEGIN; UPDATE prefs SET value = 1 WHERE key = 'coins';"
                     "INSERT INTO prefs VALUES('big', 2, hex(randomblob(200000)))", nullptr, nullptr, nullptr);
    ::_exit(0);  // no commit, no rollback: the journal stays hot
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(fs::exists(path + "-journal"));
  const std::string db = ReadBytes(path), journal = ReadBytes(path + "-journal");
  std::string reason;
  std::optional<std::map<std::string, PrefValue>> rows = SqlitePrefsBackend::ReadOnly(path, reason);
  ASSERT_TRUE(rows) << reason;
  ASSERT_EQ(rows->count("coins"), 1u);
  EXPECT_EQ(rows->at("coins"), PrefValue::Int(500)) << "as it was before the cut write";
  EXPECT_EQ(rows->count("big"), 0u);
  EXPECT_EQ(ReadBytes(path), db);
  EXPECT_EQ(ReadBytes(path + "-journal"), journal);
}
