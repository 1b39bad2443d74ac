#include "platform/core/SqlitePrefsBackend.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

// Error codes that say the file's contents are bad, as opposed to the file being out of reach
// (permissions, locks, a full disk), which must never cost the player their save.
bool IsBadContent(int rc) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      return true;
    default:
      return false;
  }
}

// "20261223T010203Z", the current UTC time.
std::string UtcStamp() {
  using namespace std::chrono;
  auto now = floor<seconds>(system_clock::now());
  auto day = floor<days>(now);
  year_month_day ymd{day};
  hh_mm_ss hms{now - day};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                static_cast<int>(hms.seconds().count()));
  return buf;
}

// SQLite's side files; a stale -wal next to a fresh database would be replayed into it.
constexpr const char* kSideSuffixes[] = {"-wal", "-shm", "-journal"};

// `<path>.corrupt-<UTC time>`, with "-2", "-3"... if that name is taken.
std::string AsideName(const std::string& path) {
  std::error_code ec;
  std::string base = path + ".corrupt-" + UtcStamp();
  std::string aside = base;
  for (int n = 2; fs::exists(aside, ec) && n < 1000; ++n) aside = base + "-" + std::to_string(n);
  return aside;
}

// Moves the side files that are still there after `path` itself was moved to `aside`, or deletes
// those that refuse to move. False if one is left behind.
bool MoveSideFiles(const std::string& path, const std::string& aside, std::string& error) {
  for (const char* suffix : kSideSuffixes) {
    std::error_code ec;
    std::string side = path + suffix;
    if (!fs::exists(side, ec)) continue;
    fs::rename(side, aside + suffix, ec);
    if (ec) fs::remove(side, ec);
    if (ec) {
      error = "cannot remove " + side + ": " + ec.message();
      return false;
    }
  }
  return true;
}

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

}  // namespace

SqlitePrefsBackend::SqlitePrefsBackend(std::string path) : path_(std::move(path)) {}

SqlitePrefsBackend::~SqlitePrefsBackend() { Close(); }

void SqlitePrefsBackend::Close() {
  for (sqlite3_stmt** s : {&select_, &upsert_, &delete_, &deleteAll_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::Open(const std::string& path) {
  if (path.empty()) {
    Log::Error("prefs: no save file path given");
    return nullptr;
  }
  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  if (ec) {
    Log::Error("prefs: cannot create folder " + Quoted(parent.string()) + " for the save file: " + ec.message());
    return nullptr;
  }

  std::string reason;
  std::unique_ptr<SqlitePrefsBackend> backend(new SqlitePrefsBackend(path));
  Outcome outcome = backend->Connect(reason);
  if (outcome == Outcome::Ok) return backend;
  if (outcome == Outcome::Failed) {
    Log::Error("prefs: cannot open save file " + Quoted(path) + ": " + reason + "; save data will not be kept");
    return nullptr;
  }

  // Move the files while SQLite still holds them where the system allows it: closing would
  // otherwise fold the -wal into the file or delete it, losing what a recovery tool could use.
  std::string aside = AsideName(path);
  fs::rename(path, aside, ec);
  bool moved = !ec;
  if (moved)
    for (const char* suffix : kSideSuffixes) fs::rename(path + suffix, aside + suffix, ec);
  backend.reset();
  if (!moved) {
    fs::rename(path, aside, ec);
    moved = !ec;
  }
  std::string moveError = ec.message();
  if (!moved || !MoveSideFiles(path, aside, moveError)) {
    Log::Error("prefs: save file " + Quoted(path) + " is unreadable (" + reason + ") and could not be moved aside (" +
               moveError + "); save data will not be kept");
    return nullptr;
  }
  Log::Error("prefs: save file " + Quoted(path) + " is unreadable (" + reason + "); moved it to " + Quoted(aside) +
             " and started with empty save data");

  backend.reset(new SqlitePrefsBackend(path));
  if (backend->Connect(reason) != Outcome::Ok) {
    Log::Error("prefs: cannot create save file " + Quoted(path) + ": " + reason + "; save data will not be kept");
    return nullptr;
  }
  return backend;
}

SqlitePrefsBackend::Outcome SqlitePrefsBackend::Connect(std::string& reason) {
  auto fail = [&](int rc, const std::string& what) {
    reason = what + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    return IsBadContent(rc) ? Outcome::BadFile : Outcome::Failed;
  };
  // Runs a one-column statement to its end; `first` gets the first row's text.
  auto query = [&](const char* sql, std::string* first) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
    for (bool firstRow = true; rc == SQLITE_OK || rc == SQLITE_ROW; firstRow = false) {
      rc = sqlite3_step(stmt);
      if (rc == SQLITE_ROW && firstRow && first) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        *first = text ? reinterpret_cast<const char*>(text) : "";
      }
    }
    sqlite3_finalize(stmt);
    return rc;
  };

  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "open");
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);

  // Check before changing anything, so a file that gets moved aside is moved as it was found.
  // quick_check is the first read of the header: a file that is not a database fails here. It
  // answers one row "ok", or rows describing the damage.
  std::string check;
  rc = query("PRAGMA quick_check", &check);
  if (rc != SQLITE_DONE) return fail(rc, "PRAGMA quick_check");
  if (check != "ok") {
    reason = "PRAGMA quick_check: " + check;
    return Outcome::BadFile;
  }
  std::string hasTable;
  rc = query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", &hasTable);
  if (rc != SQLITE_DONE) return fail(rc, "reading the schema");

  // A `prefs` table of another shape fails to prepare with SQLITE_ERROR: that, too, is a bad file.
  auto prepare = [&](sqlite3_stmt** stmt, const char* sql) {
    int prc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
    if (prc == SQLITE_OK) return Outcome::Ok;
    Outcome o = fail(prc, sql);
    return (prc & 0xff) == SQLITE_ERROR ? Outcome::BadFile : o;
  };
  const char* selectSql = "SELECT key, type, value FROM prefs";
  if (!hasTable.empty()) {
    if (Outcome o = prepare(&select_, selectSql); o != Outcome::Ok) return o;
    std::map<std::string, PrefValue> rows;
    if (Outcome o = ReadRows(rows, reason); o != Outcome::Ok) return o;
    opened_ = std::move(rows);
  }

  std::string mode;
  rc = query("PRAGMA journal_mode=WAL", &mode);
  if (rc != SQLITE_DONE) return fail(rc, "PRAGMA journal_mode");
  if (mode != "wal") Log::Warning("prefs: save file " + Quoted(path_) + " runs in journal mode " + mode + ", not wal");
  rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "PRAGMA synchronous");
  if (sqlite3_db_readonly(db_, "main") == 1)
    Log::Warning("prefs: save file " + Quoted(path_) + " is read-only; changes will not be kept");

  if (hasTable.empty()) {
    rc = sqlite3_exec(db_, "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)", nullptr, nullptr,
                      nullptr);
    if (rc != SQLITE_OK) return fail(rc, "CREATE TABLE prefs");
    if (Outcome o = prepare(&select_, selectSql); o != Outcome::Ok) return o;
    opened_.emplace();
  }
  const char* upsertSql = "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)";
  if (Outcome o = prepare(&upsert_, upsertSql); o != Outcome::Ok) return o;
  if (Outcome o = prepare(&delete_, "DELETE FROM prefs WHERE key = ?1"); o != Outcome::Ok) return o;
  return prepare(&deleteAll_, "DELETE FROM prefs");
}

SqlitePrefsBackend::Outcome SqlitePrefsBackend::ReadRows(std::map<std::string, PrefValue>& out, std::string& reason) {
  int rc;
  while ((rc = sqlite3_step(select_)) == SQLITE_ROW) {
    const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
    std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select_, 0)));
    int tag = sqlite3_column_int(select_, 1);
    int storage = sqlite3_column_type(select_, 2);
    std::optional<PrefValue> value;
    if (tag == kTypeInt && storage == SQLITE_INTEGER) {
      sqlite3_int64 v = sqlite3_column_int64(select_, 2);
      if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
        value = PrefValue::Int(static_cast<int32_t>(v));
    } else if (tag == kTypeFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
      double v = sqlite3_column_double(select_, 2);
      if (std::isinf(v) || std::fabs(v) <= std::numeric_limits<float>::max())
        value = PrefValue::Float(static_cast<float>(v));
    } else if (tag == kTypeString && storage == SQLITE_TEXT) {
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 2));
      value = PrefValue::String(std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select_, 2))));
    }
    if (value)
      out.insert_or_assign(std::move(key), std::move(*value));
    else
      Log::Warning("prefs: ignoring key " + Quoted(key) + " in " + Quoted(path_) + ": its value does not fit type " +
                   std::to_string(tag));
  }
  reason = rc == SQLITE_DONE ? "" : std::string("read: ") + sqlite3_errmsg(db_);
  sqlite3_reset(select_);
  if (rc == SQLITE_DONE) return Outcome::Ok;
  return IsBadContent(rc) ? Outcome::BadFile : Outcome::Failed;
}

std::map<std::string, PrefValue> SqlitePrefsBackend::LoadAll() {
  std::map<std::string, PrefValue> rows;
  if (opened_) {
    rows = std::move(*opened_);
    opened_.reset();
    return rows;
  }
  std::string reason;
  if (ReadRows(rows, reason) != Outcome::Ok)
    Log::Error("prefs: cannot read save file " + Quoted(path_) + ": " + reason);
  return rows;
}

bool SqlitePrefsBackend::Run(sqlite3_stmt* stmt, const char* what, const std::string* key) {
  int rc = sqlite3_step(stmt);
  bool ok = rc == SQLITE_DONE;
  if (!ok)
    Log::Error(std::string("prefs: cannot ") + what + (key ? " " + Quoted(*key) : std::string()) + " in " +
               Quoted(path_) + ": " + sqlite3_errmsg(db_));
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return ok;
}

void SqlitePrefsBackend::Write(const std::string& key, const PrefValue& value) {
  opened_.reset();  // a write makes the rows read at open stale
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  switch (value.type) {
    case PrefValue::Type::Int:
      sqlite3_bind_int(upsert_, 2, kTypeInt);
      sqlite3_bind_int(upsert_, 3, value.i);
      break;
    case PrefValue::Type::Float:
      sqlite3_bind_int(upsert_, 2, kTypeFloat);
      sqlite3_bind_double(upsert_, 3, static_cast<double>(value.f));
      break;
    case PrefValue::Type::String:
      sqlite3_bind_int(upsert_, 2, kTypeString);
      sqlite3_bind_text(upsert_, 3, value.s.data(), static_cast<int>(value.s.size()), SQLITE_STATIC);
      break;
  }
  Run(upsert_, "save", &key);
}

void SqlitePrefsBackend::Erase(const std::string& key) {
  opened_.reset();
  sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  Run(delete_, "delete", &key);
}

void SqlitePrefsBackend::EraseAll() {
  opened_.reset();
  Run(deleteAll_, "delete every key", nullptr);
}

}  // namespace eng
