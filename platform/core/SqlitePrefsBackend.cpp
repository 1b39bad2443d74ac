#include "platform/core/SqlitePrefsBackend.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Quote.h"
#include "platform/core/UnsavedChanges.h"

namespace platform {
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

constexpr uintmax_t kCopyMaxBytes = 64 * 1024 * 1024;  // a save read through a private copy is at most this, bytes

// A private copy of the save file and its journals in a fresh folder, recovered there by SQLite on
// its first read. The folder's path, or empty with `reason`.
std::string CopyAside(const std::string& path, std::string& reason) {
  std::error_code ec;
  std::string pattern = (fs::temp_directory_path(ec) / "vantrel-dash-read-XXXXXX").string();
  if (ec || !::mkdtemp(pattern.data())) {
    reason = "cannot make a folder for a private copy";
    return {};
  }
  for (const char* suffix : {"", "-wal", "-journal"}) {
    const std::string from = path + suffix;
    if (*suffix && !fs::exists(from, ec)) continue;
    const uintmax_t size = fs::file_size(from, ec);
    if (!ec && size > kCopyMaxBytes) {
      reason = "it is larger than " + std::to_string(kCopyMaxBytes) + " bytes";
    } else if (!ec) {
      fs::copy_file(from, pattern + "/save.db" + suffix, ec);
      if (ec) reason = "cannot copy " + from + ": " + ec.message();
    } else {
      reason = "cannot read " + from + ": " + ec.message();
    }
    if (!reason.empty()) {
      fs::remove_all(pattern, ec);
      return {};
    }
  }
  return pattern;
}

constexpr const char* kSelectSql = "SELECT key, type, value FROM prefs";

}  // namespace

SqlitePrefsBackend::SqlitePrefsBackend(std::string path, const char* vfs) : path_(std::move(path)), vfs_(vfs) {}

SqlitePrefsBackend::~SqlitePrefsBackend() {
  if (writer_.joinable()) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // No second wait for a lock or a full disk that already outlasted a Flush: what is left
      // goes to the side file.
      if (!gaveUp_)
        stored_.wait_for(lock, std::chrono::duration<double>(kCloseSeconds),
                         [this] { return pending_.empty() && !writing_; });
      stopping_ = true;
    }
    wake_.notify_all();
    writer_.join();
    KeepUnsaved();
  }
  Close();
}

std::vector<UnsavedChanges::Change> SqlitePrefsBackend::Batch::Changes() const {
  std::vector<UnsavedChanges::Change> out;
  if (eraseAll) out.push_back({UnsavedChanges::Change::Kind::EraseAll, {}, {}});
  for (const auto& [key, change] : changes) {
    if (!change.live) continue;
    if (change.erase) out.push_back({UnsavedChanges::Change::Kind::Erase, key, {}});
    else out.push_back({UnsavedChanges::Change::Kind::Set, key, change.value});
  }
  return out;
}

void SqlitePrefsBackend::KeepUnsaved() {
  if (pending_.empty()) return;
  const std::vector<UnsavedChanges::Change> changes = pending_.Changes();
  const std::string side = UnsavedChanges::PathFor(path_);
  const std::string why = full_ ? "its disk is full" : "it stayed locked";
  std::string reason;
  if (UnsavedChanges::Write(side, changes, reason)) {
    eng::Log::Warning("prefs: save file " + Quoted(path_) + " could not take the last " + std::to_string(changes.size()) +
                      " changes (" + why + "); they wait in " + Quoted(side) + " and are saved at the next start");
    return;
  }
  eng::Log::Error("prefs: save file " + Quoted(path_) + " could not take the last " + std::to_string(changes.size()) +
                  " changes (" + why + "), nor could " + Quoted(side) + " (" + reason +
                  "); not saved: " + UnsavedChanges::Describe(changes));
}

void SqlitePrefsBackend::ApplyUnsaved() {
  const std::string side = UnsavedChanges::PathFor(path_);
  std::error_code ec;
  if (!fs::exists(side, ec)) return;
  std::string reason;
  std::optional<std::vector<UnsavedChanges::Change>> changes = UnsavedChanges::Read(side, reason);
  if (!changes) {
    fs::rename(side, side + ".bad", ec);
    eng::Log::Warning("prefs: ignoring " + Quoted(side) + " (" + reason + "); moved it to " + Quoted(side + ".bad"));
    return;
  }
  if (!opened_) opened_.emplace();
  using Kind = UnsavedChanges::Change::Kind;
  for (const UnsavedChanges::Change& c : *changes) {
    if (c.kind == Kind::Set) (*opened_)[c.key] = c.value;
    else if (c.kind == Kind::Erase) opened_->erase(c.key);
    else opened_->clear();
  }
  eng::Log::Info("prefs: " + std::to_string(changes->size()) + " changes the last session could not save were read from " +
                 Quoted(side));
  if (readOnly_) return;  // played with; the side file stays for a start that can write
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const UnsavedChanges::Change& c : *changes) {
      if (c.kind == Kind::EraseAll) {
        pending_.EraseAll();
        continue;
      }
      Change& mine = pending_.At(c.key);
      mine.erase = c.kind == Kind::Erase;
      if (!mine.erase) mine.value = c.value;
    }
    unsavedFile_ = true;
    if (!writer_.joinable()) writer_ = std::thread([this] { WriterLoop(); });
  }
  wake_.notify_one();
}

void SqlitePrefsBackend::Close() {
  for (sqlite3_stmt** s : {&select_, &upsert_, &delete_, &deleteAll_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::Open(const std::string& path, Status* status, const char* vfs) {
  Status unused = Status::Unusable;
  Status& st = status ? *status : unused;
  st = Status::Unusable;
  if (path.empty()) {
    eng::Log::Error("prefs: no save file path given");
    return nullptr;
  }
  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  if (ec) {
    eng::Log::Error("prefs: cannot create folder " + Quoted(parent.string()) + " for the save file: " + ec.message());
    return nullptr;
  }

  SaveFileLock::Outcome locked = SaveFileLock::Outcome::NoFile;
  std::unique_ptr<SaveFileLock> lock = SaveFileLock::Take(path, locked);
  if (locked == SaveFileLock::Outcome::InUse) {
    st = Status::InUse;
    return nullptr;
  }
  std::string reason;
  std::unique_ptr<SqlitePrefsBackend> backend(new SqlitePrefsBackend(path, vfs));
  backend->lock_ = std::move(lock);
  Outcome outcome = backend->Connect(reason);
  if (outcome == Outcome::Ok) {
    st = Status::Writable;
    backend->ApplyUnsaved();
    return backend;
  }
  if (outcome == Outcome::Failed) {
    // Readable but not writable: played, not discarded. A file and folder the system would let
    // us write (a disk too full to make the journal) are written once they can be.
    const bool later = !backend->readOnlyFile_ && ::access(path.c_str(), W_OK) == 0 &&
                       ::access(parent.empty() ? "." : parent.c_str(), W_OK) == 0;
    std::string readReason;
    if (backend->OpenReadOnly(reason, later, readReason)) {
      st = later ? Status::Writable : Status::ReadOnly;
      backend->ApplyUnsaved();
      return backend;
    }
    eng::Log::Error("prefs: cannot open save file " + Quoted(path) + ": " + reason + "; save data will not be kept");
    return nullptr;
  }

  // Move the files while SQLite still holds them where the system allows it: closing would
  // otherwise fold the -wal into the file or delete it, losing what a recovery tool could use.
  std::string aside = AsideName(path);
  fs::rename(path, aside, ec);
  bool moved = !ec;
  if (moved)
    for (const char* suffix : kSideSuffixes) fs::rename(path + suffix, aside + suffix, ec);
  std::unique_ptr<SaveFileLock> movedLock = std::move(backend->lock_);  // held until the new file is locked
  backend.reset();
  if (!moved) {
    fs::rename(path, aside, ec);
    moved = !ec;
  }
  std::string moveError = ec.message();
  if (!moved || !MoveSideFiles(path, aside, moveError)) {
    eng::Log::Error("prefs: save file " + Quoted(path) + " is unreadable (" + reason + ") and could not be moved aside (" +
               moveError + "); save data will not be kept");
    return nullptr;
  }
  eng::Log::Error("prefs: save file " + Quoted(path) + " is unreadable (" + reason + "); moved it to " + Quoted(aside) +
             " and started with empty save data");

  backend.reset(new SqlitePrefsBackend(path, vfs));
  backend->lock_ = SaveFileLock::Take(path, locked);
  movedLock.reset();
  if (locked == SaveFileLock::Outcome::InUse) {
    st = Status::InUse;
    return nullptr;
  }
  if (backend->Connect(reason) != Outcome::Ok) {
    eng::Log::Error("prefs: cannot create save file " + Quoted(path) + ": " + reason + "; save data will not be kept");
    return nullptr;
  }
  st = Status::Writable;
  backend->ApplyUnsaved();
  return backend;
}

bool SqlitePrefsBackend::OpenReadOnly(const std::string& whyNotWritable, bool later, std::string& reason) {
  Close();
  std::optional<std::map<std::string, eng::PrefValue>> rows = ReadOnly(path_, reason);
  if (!rows) return false;
  opened_ = std::move(*rows);
  if (later) {
    connectLater_ = true;
    full_ = true;  // said now; the writer says when it has room again
    eng::Log::Warning("prefs: save file " + Quoted(path_) + " cannot be written now (" + whyNotWritable +
                      "); playing with the progress it holds, and changes are kept in memory and saved once it can");
    return true;
  }
  readOnly_ = true;
  eng::Log::Warning("prefs: save file " + Quoted(path_) + " cannot be written (" + whyNotWritable +
                    "); playing with the progress it holds, and changes will not be kept");
  return true;
}

SqlitePrefsBackend::Outcome SqlitePrefsBackend::Fail(int rc, const std::string& what, std::string& reason) const {
  reason = what + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
  return IsBadContent(rc) ? Outcome::BadFile : Outcome::Failed;
}

int SqlitePrefsBackend::Query(const char* sql, std::string* first) {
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
}

SqlitePrefsBackend::Outcome SqlitePrefsBackend::Prepare(sqlite3_stmt** stmt, const char* sql, std::string& reason) {
  int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
  if (rc == SQLITE_OK) return Outcome::Ok;
  // A `prefs` table of another shape fails to prepare with SQLITE_ERROR: that, too, is a bad file.
  Outcome o = Fail(rc, sql, reason);
  return (rc & 0xff) == SQLITE_ERROR ? Outcome::BadFile : o;
}

SqlitePrefsBackend::Outcome SqlitePrefsBackend::Check(std::string& reason, bool& hasTable) {
  // Check before changing anything, so a file that gets moved aside is moved as it was found.
  // quick_check is the first read of the header: a file that is not a database fails here. It
  // answers one row "ok", or rows describing the damage.
  std::string check;
  int rc = Query("PRAGMA quick_check", &check);
  if (rc != SQLITE_DONE) return Fail(rc, "PRAGMA quick_check", reason);
  if (check != "ok") {
    reason = "PRAGMA quick_check: " + check;
    return Outcome::BadFile;
  }
  std::string table;
  rc = Query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", &table);
  if (rc != SQLITE_DONE) return Fail(rc, "reading the schema", reason);
  hasTable = !table.empty();
  return hasTable ? Prepare(&select_, kSelectSql, reason) : Outcome::Ok;
}

SqlitePrefsBackend::Outcome SqlitePrefsBackend::ReadFile(const std::string& path, int flags,
                                                          std::map<std::string, eng::PrefValue>& rows,
                                                          std::string& reason) {
  SqlitePrefsBackend b(path);
  int rc = sqlite3_open_v2(path.c_str(), &b.db_, flags, nullptr);
  if (rc != SQLITE_OK) return b.Fail(rc, "open", reason);
  sqlite3_extended_result_codes(b.db_, 1);
  sqlite3_busy_timeout(b.db_, kBusyTimeoutMs);
  bool hasTable = false;
  if (Outcome o = b.Check(reason, hasTable); o != Outcome::Ok) return o;
  return hasTable ? b.ReadRows(rows, reason) : Outcome::Ok;
}

std::optional<std::map<std::string, eng::PrefValue>> SqlitePrefsBackend::ReadOnly(const std::string& path,
                                                                             std::string& reason) {
  std::map<std::string, eng::PrefValue> rows;
  const Outcome direct = ReadFile(path, SQLITE_OPEN_READONLY, rows, reason);
  if (direct == Outcome::Ok) return rows;
  if (direct == Outcome::BadFile) return std::nullopt;
  // A journal to roll back (a write cut short), or side files the folder cannot take: the copy is
  // recovered where it lies, and the save itself stays exactly as it was.
  std::string copyReason;
  const std::string dir = CopyAside(path, copyReason);
  if (dir.empty()) {
    reason += "; " + copyReason;
    return std::nullopt;
  }
  rows.clear();
  const Outcome copied = ReadFile(dir + "/save.db", SQLITE_OPEN_READWRITE, rows, copyReason);
  std::error_code ec;
  fs::remove_all(dir, ec);
  if (copied != Outcome::Ok) {
    reason = copyReason;
    return std::nullopt;
  }
  return rows;
}

SqlitePrefsBackend::Outcome SqlitePrefsBackend::Connect(std::string& reason, bool again) {
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs_);
  if (rc != SQLITE_OK) return Fail(rc, "open", reason);
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  if (sqlite3_db_readonly(db_, "main") == 1) {
    reason = "the file is read-only";
    readOnlyFile_ = true;
    return Outcome::Failed;
  }

  bool hasTable = false;
  if (Outcome o = Check(reason, hasTable); o != Outcome::Ok) return o;
  if (hasTable) {
    std::map<std::string, eng::PrefValue> rows;
    if (Outcome o = ReadRows(rows, reason); o != Outcome::Ok) return o;
    if (!again) opened_ = std::move(rows);
  }

  std::string mode;
  rc = Query("PRAGMA journal_mode=WAL", &mode);
  if (rc != SQLITE_DONE) return Fail(rc, "PRAGMA journal_mode", reason);
  if (mode != "wal") eng::Log::Warning("prefs: save file " + Quoted(path_) + " runs in journal mode " + mode + ", not wal");
  rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return Fail(rc, "PRAGMA synchronous", reason);
  // A journal that never outgrows what a nearly full disk has left: folded into the file every
  // few hundred KiB and trimmed back after.
  const std::string limits = "PRAGMA wal_autocheckpoint=" + std::to_string(kCheckpointPages) +
                             "; PRAGMA journal_size_limit=" + std::to_string(kJournalLimitBytes);
  rc = sqlite3_exec(db_, limits.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return Fail(rc, "PRAGMA journal_size_limit", reason);

  if (!hasTable) {
    rc = sqlite3_exec(db_, "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)", nullptr, nullptr,
                      nullptr);
    if (rc != SQLITE_OK) return Fail(rc, "CREATE TABLE prefs", reason);
    if (Outcome o = Prepare(&select_, kSelectSql, reason); o != Outcome::Ok) return o;
    if (!again) opened_.emplace();
  }
  const char* upsertSql = "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)";
  if (Outcome o = Prepare(&upsert_, upsertSql, reason); o != Outcome::Ok) return o;
  if (Outcome o = Prepare(&delete_, "DELETE FROM prefs WHERE key = ?1", reason); o != Outcome::Ok) return o;
  if (Outcome o = Prepare(&deleteAll_, "DELETE FROM prefs", reason); o != Outcome::Ok) return o;
  // From here on only the writer waits for locks, and it retries: short waits keep it responsive.
  sqlite3_busy_timeout(db_, kWriteBusyMs);
  return Outcome::Ok;
}

SqlitePrefsBackend::Outcome SqlitePrefsBackend::ReadRows(std::map<std::string, eng::PrefValue>& out, std::string& reason) {
  int rc;
  while ((rc = sqlite3_step(select_)) == SQLITE_ROW) {
    const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
    std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select_, 0)));
    int tag = sqlite3_column_int(select_, 1);
    int storage = sqlite3_column_type(select_, 2);
    std::optional<eng::PrefValue> value;
    if (tag == kTypeInt && storage == SQLITE_INTEGER) {
      sqlite3_int64 v = sqlite3_column_int64(select_, 2);
      if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
        value = eng::PrefValue::Int(static_cast<int32_t>(v));
    } else if (tag == kTypeFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
      double v = sqlite3_column_double(select_, 2);
      if (std::isinf(v) || std::fabs(v) <= std::numeric_limits<float>::max())
        value = eng::PrefValue::Float(static_cast<float>(v));
    } else if (tag == kTypeString && storage == SQLITE_TEXT) {
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 2));
      value = eng::PrefValue::String(std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select_, 2))));
    }
    if (value)
      out.insert_or_assign(std::move(key), std::move(*value));
    else
      eng::Log::Warning("prefs: ignoring key " + eng::quote::Quoted(key) + " in " + Quoted(path_) + ": its value does not fit type " +
                   std::to_string(tag));
  }
  reason = rc == SQLITE_DONE ? "" : std::string("read: ") + sqlite3_errmsg(db_);
  sqlite3_reset(select_);
  if (rc == SQLITE_DONE) return Outcome::Ok;
  return IsBadContent(rc) ? Outcome::BadFile : Outcome::Failed;
}

std::map<std::string, eng::PrefValue> SqlitePrefsBackend::LoadAll() {
  std::map<std::string, eng::PrefValue> rows;
  if (opened_) {
    rows = std::move(*opened_);
    opened_.reset();
  } else {
    std::string reason;
    if (ReadRows(rows, reason) != Outcome::Ok)
      eng::Log::Error("prefs: cannot read save file " + Quoted(path_) + ": " + reason);
  }
  // Both batches get entries for the keys already saved, so a returning player's first write of
  // one in a run (a mission's flag, the daily reward) makes no entry on the frame loop.
  std::lock_guard<std::mutex> lock(mutex_);
  pending_.Know(rows);
  if (!writing_) taken_.Know(rows);  // the writer holds no batch: taken_ is idle
  return rows;
}

bool SqlitePrefsBackend::Run(sqlite3_stmt* stmt, const char* what, const std::string* key) {
  int rc = sqlite3_step(stmt);
  bool ok = rc == SQLITE_DONE;
  if (!ok && (rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_LOCKED && (rc & 0xff) != SQLITE_FULL)
    eng::Log::Error(std::string("prefs: cannot ") + what + (key ? " " + Quoted(*key) : std::string()) + " in " +
               Quoted(path_) + ": " + sqlite3_errmsg(db_));
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return ok;
}

SqlitePrefsBackend::Change& SqlitePrefsBackend::Batch::At(const std::string& key) {
  auto it = changes.find(key);
  if (it == changes.end()) it = changes.emplace(key, Change()).first;
  if (!it->second.live) {
    it->second.live = true;
    ++live;
  }
  return it->second;
}

void SqlitePrefsBackend::Batch::EraseAll() {
  for (auto& entry : changes) entry.second.live = false;
  live = 0;
  eraseAll = true;
}

void SqlitePrefsBackend::Batch::Then(const Batch& later) {
  if (later.eraseAll) EraseAll();
  for (const auto& [key, change] : later.changes) {
    if (!change.live) continue;
    Change& mine = At(key);
    mine.erase = change.erase;
    if (!change.erase) mine.value = change.value;
  }
}

void SqlitePrefsBackend::Batch::Know(const std::string& key, const eng::PrefValue& value) {
  if (changes.size() >= kKeptEntries) return;
  auto [it, added] = changes.try_emplace(key);
  if (added && value.type == eng::PrefValue::Type::String) it->second.value.s.reserve(value.s.size());
}

void SqlitePrefsBackend::Batch::Know(const Batch& other) {
  for (const auto& [key, change] : other.changes) Know(key, change.value);
}

void SqlitePrefsBackend::Batch::Know(const std::map<std::string, eng::PrefValue>& rows) {
  for (const auto& [key, value] : rows) Know(key, value);
}

void SqlitePrefsBackend::Batch::Clear() {
  eraseAll = false;
  live = 0;
  // A save that writes ever new keys must not keep every one it ever wrote.
  if (changes.size() > kKeptEntries) {
    changes.clear();
    return;
  }
  for (auto& entry : changes) entry.second.live = false;
}

// Every change below runs on the frame loop: once a key has been written twice, writing it again
// only copies the value into storage the batches already hold, and allocates nothing.
void SqlitePrefsBackend::Write(const std::string& key, const eng::PrefValue& value) {
  Queue([&](Batch& b) {
    Change& c = b.At(key);
    c.erase = false;
    c.value = value;  // copy-assigned: a string keeps its capacity
  });
}

void SqlitePrefsBackend::Erase(const std::string& key) {
  Queue([&](Batch& b) { b.At(key).erase = true; });
}

void SqlitePrefsBackend::EraseAll() {
  Queue([](Batch& b) { b.EraseAll(); });
}

template <typename F>
void SqlitePrefsBackend::Queue(F&& change) {
  opened_.reset();  // a change makes the rows read at open stale
  if (readOnly_) return;  // the game keeps the change in memory; the file cannot take it
  {
    std::lock_guard<std::mutex> lock(mutex_);
    change(pending_);
    gaveUp_ = false;
    if (!writer_.joinable()) writer_ = std::thread([this] { WriterLoop(); });
  }
  wake_.notify_one();
}

bool SqlitePrefsBackend::Flush() {
  std::unique_lock<std::mutex> lock(mutex_);
  if (!writer_.joinable()) return true;
  wake_.notify_one();
  const bool stored = stored_.wait_for(lock, std::chrono::duration<double>(kFlushSeconds),
                                       [this] { return pending_.empty() && !writing_; });
  gaveUp_ = !stored;
  return stored;
}

void SqlitePrefsBackend::WriterLoop() {
  std::unique_lock<std::mutex> lock(mutex_);
  auto backoff = std::chrono::milliseconds(10);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
    if (stopping_) return;  // the destructor flushed first; anything left stays locked out
    // A frame's changes come in a burst: take them together, in one transaction.
    wake_.wait_for(lock, std::chrono::milliseconds(kGatherMs), [this] { return stopping_; });
    // A swap, not a move: the frame loop gets back the emptied batch with its entries.
    std::swap(pending_, taken_);
    writing_ = true;
    lock.unlock();
    Store result = Store::Full;
    if (connectLater_) {
      std::string reason;
      Close();
      if (Connect(reason, /*again=*/true) == Outcome::Ok) connectLater_ = false;
    }
    if (!connectLater_) result = StoreBatch(taken_);
    lock.lock();
    if (result == Store::Busy || result == Store::Full) {
      if (result == Store::Full && !full_) {
        full_ = true;
        eng::Log::Warning("prefs: the disk of save file " + Quoted(path_) +
                          " is full; changes are kept in memory and saved once it has room");
      }
      // Kept, with anything newer on top, and tried again a little later.
      taken_.Then(pending_);
      std::swap(pending_, taken_);
      taken_.Clear();
      writing_ = false;
      stored_.notify_all();  // a closing wait decides for itself whether to wait on
      wake_.wait_for(lock, backoff, [this] { return stopping_; });
      const auto cap = std::chrono::milliseconds(result == Store::Full ? kFullRetryMaxMs : 200);
      backoff = std::min(backoff * 2, cap);
      continue;
    }
    if (result == Store::Done && full_) {
      full_ = false;
      eng::Log::Info("prefs: save file " + Quoted(path_) + " has room again; every change kept meanwhile is saved");
    }
    // Stored, or failed and logged. The frame loop's batch gets entries for the keys it has not
    // met yet, so even a key written only once before writes again without allocating there.
    pending_.Know(taken_);
    taken_.Clear();
    if (result == Store::Done && unsavedFile_ && pending_.empty()) {
      // The last session's leftovers are in the file now.
      std::error_code ec;
      fs::remove(UnsavedChanges::PathFor(path_), ec);
      unsavedFile_ = false;
    }
    backoff = std::chrono::milliseconds(10);
    writing_ = false;
    stored_.notify_all();
  }
}

SqlitePrefsBackend::Store SqlitePrefsBackend::StoreBatch(const Batch& batch) {
  auto busy = [this] {
    int rc = sqlite3_errcode(db_) & 0xff;
    return rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
  };
  auto full = [this] { return (sqlite3_errcode(db_) & 0xff) == SQLITE_FULL; };
  // IMMEDIATE takes the write lock up front, so a lock held elsewhere is met before any change.
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    if (busy()) return Store::Busy;
    if (full()) return Store::Full;
    eng::Log::Error("prefs: cannot save to " + Quoted(path_) + ": " + sqlite3_errmsg(db_));
    return Store::Failed;
  }
  bool ok = true;
  if (batch.eraseAll) ok = Run(deleteAll_, "delete every key", nullptr);
  for (auto it = batch.changes.begin(); ok && it != batch.changes.end(); ++it) {
    const std::string& key = it->first;
    if (!it->second.live) continue;
    if (it->second.erase) {
      sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      ok = Run(delete_, "delete", &key);
      continue;
    }
    const eng::PrefValue& value = it->second.value;
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    switch (value.type) {
      case eng::PrefValue::Type::Int:
        sqlite3_bind_int(upsert_, 2, kTypeInt);
        sqlite3_bind_int(upsert_, 3, value.i);
        break;
      case eng::PrefValue::Type::Float:
        sqlite3_bind_int(upsert_, 2, kTypeFloat);
        sqlite3_bind_double(upsert_, 3, static_cast<double>(value.f));
        break;
      case eng::PrefValue::Type::String:
        sqlite3_bind_int(upsert_, 2, kTypeString);
        sqlite3_bind_text(upsert_, 3, value.s.data(), static_cast<int>(value.s.size()), SQLITE_STATIC);
        break;
    }
    ok = Run(upsert_, "save", &key);
  }
  if (ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return Store::Done;
  const bool wasBusy = busy(), wasFull = full();
  if (!wasBusy && !wasFull) eng::Log::Error("prefs: cannot save to " + Quoted(path_) + ": " + sqlite3_errmsg(db_));
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return wasBusy ? Store::Busy : wasFull ? Store::Full : Store::Failed;
}

}  // namespace platform
