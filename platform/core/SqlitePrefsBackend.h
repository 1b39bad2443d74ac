#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/PrefsBackend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// Save data in an SQLite file: one row per key in table `prefs(key, type, value)`, ints stored as
// INTEGER, floats as REAL (the float widened to double, so it reads back bit for bit), strings as
// TEXT. WAL journal with synchronous=NORMAL and one implicit transaction per write: killing the
// process loses at most the write in flight, never an older one.
class SqlitePrefsBackend : public PrefsBackend {
 public:
  // Row tags in the `type` column; part of the file format, never renumber.
  static constexpr int kTypeInt = 0;
  static constexpr int kTypeFloat = 1;
  static constexpr int kTypeString = 2;
  static constexpr int kBusyTimeoutMs = 2000;  // wait for another process's lock, ms

  // Opens the save file at `path`, creating it and any missing folders. A file that is not a
  // readable save database (not SQLite, fails quick_check, unreadable table) is moved aside to
  // `<path>.corrupt-<UTC time>` together with its -wal/-shm files, one error is logged, and an
  // empty database takes its place. Returns null, after logging why, only when no usable
  // database can be had at `path` (no permission, locked, disk trouble): the game then runs
  // with memory-only save data.
  static std::unique_ptr<SqlitePrefsBackend> Open(const std::string& path);
  ~SqlitePrefsBackend() override;
  SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
  SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

  // Rows whose value does not fit their type are skipped with a warning.
  std::map<std::string, PrefValue> LoadAll() override;
  // Failures are logged; the in-memory value in Prefs stays as set.
  void Write(const std::string& key, const PrefValue& value) override;
  void Erase(const std::string& key) override;
  void EraseAll() override;

  const std::string& path() const { return path_; }

 private:
  enum class Outcome { Ok, BadFile, Failed };

  explicit SqlitePrefsBackend(std::string path);
  Outcome Connect(std::string& reason);
  Outcome ReadRows(std::map<std::string, PrefValue>& out, std::string& reason);
  // Steps a write statement to its end and resets it; logs "cannot <what> '<key>'" on failure.
  bool Run(sqlite3_stmt* stmt, const char* what, const std::string* key);
  void Close();

  std::string path_;                                      // the save file
  sqlite3* db_ = nullptr;                                 // open connection, null until Connect
  sqlite3_stmt* select_ = nullptr;                        // SELECT every row
  sqlite3_stmt* upsert_ = nullptr;                        // INSERT OR REPLACE one row
  sqlite3_stmt* delete_ = nullptr;                        // DELETE one row
  sqlite3_stmt* deleteAll_ = nullptr;                     // DELETE every row
  std::optional<std::map<std::string, PrefValue>> opened_;  // rows read while checking the file, for the first LoadAll
};

}  // namespace eng
