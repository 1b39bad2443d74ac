#pragma once
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/PrefsBackend.h"
#include "platform/core/SaveFileLock.h"
#include "platform/core/UnsavedChanges.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Save data in an SQLite file: one row per key in table `prefs(key, type, value)`, ints stored as
// INTEGER, floats as REAL (the float widened to double, so it reads back bit for bit), strings as
// TEXT. WAL journal with synchronous=NORMAL, checkpointed and trimmed at a size a nearly full phone
// disk still has room for. Changes are stored by a writer thread of the backend's own, so a busy
// disk or another process holding the file's lock never stalls a frame: what was handed over
// together goes into one transaction, and a batch that meets a lock or a full disk is kept in
// memory and retried, more slowly the longer it fails, until it lands. What is still unstored when
// the backend closes waits in a side file (UnsavedChanges) applied at the next open. Killing the
// process loses at most the changes not yet stored, never an older one, and never leaves a value
// half written. One process at a time writes a save file (SaveFileLock).
class SqlitePrefsBackend : public eng::PrefsBackend {
 public:
  // Row tags in the `type` column; part of the file format, never renumber.
  static constexpr int kTypeInt = 0;
  static constexpr int kTypeFloat = 1;
  static constexpr int kTypeString = 2;
  static constexpr int kBusyTimeoutMs = 2000;    // opening waits this long for another process's lock, ms
  static constexpr int kWriteBusyMs = 100;       // one store attempt waits this long for a lock, ms
  static constexpr int kGatherMs = 4;            // the writer waits this long for a frame's other changes, ms
  static constexpr double kFlushSeconds = 10;    // Flush waits this long for a held lock or a full disk, s
  static constexpr double kCloseSeconds = 2;     // closing waits this long before the side file, s
  static constexpr int kCheckpointPages = 64;    // the journal is folded into the file past this many pages
  static constexpr int kJournalLimitBytes = 256 * 1024;  // and trimmed back to at most this, bytes
  static constexpr int kFullRetryMaxMs = 5000;   // a full disk is tried again at most this far apart, ms

  enum class Status {
    Writable,  // read and written
    ReadOnly,  // read, but cannot be written: the game plays with it and keeps changes until it closes
    InUse,     // another copy of the game writes it (SaveFileLock::InUseMessage)
    Unusable,  // neither: nothing (the reason is logged)
  };

  // Opens the save file at `path`, creating it and any missing folders. A file that is not a
  // readable save database (not SQLite, fails quick_check, unreadable table) is moved aside to
  // `<path>.corrupt-<UTC time>` together with its -wal/-shm files, one error is logged, and an
  // empty database takes its place. Returns null, after logging why, only when no usable
  // database can be had at `path` (locked, disk trouble), or when another copy of the game holds
  // it. A save that can be read but not written is opened read-only, with one warning. Changes
  // left in a side file by the last close are applied before anything else. `status` (optional)
  // says which; `vfs` names an SQLite VFS to use (tests), null the system's.
  static std::unique_ptr<SqlitePrefsBackend> Open(const std::string& path, Status* status = nullptr,
                                                  const char* vfs = nullptr);
  // Reads every row of the save file at `path` without changing anything (no repair, no schema,
  // no journal mode): nothing, with `reason`, when it is not a readable save database. A file left
  // with a journal to roll back (a kill in the middle of a write), or in a folder it cannot make
  // its side files in, is read from a private copy, recovered there.
  static std::optional<std::map<std::string, eng::PrefValue>> ReadOnly(const std::string& path, std::string& reason);
  ~SqlitePrefsBackend() override;
  SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
  SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

  // Rows whose value does not fit their type are skipped with a warning.
  std::map<std::string, eng::PrefValue> LoadAll() override;
  // Queued for the writer, never blocking on the file. Failures other than a lock or a full disk
  // are logged and the batch is dropped; the in-memory value in Prefs stays as set. Nothing is
  // queued for a read-only save.
  void Write(const std::string& key, const eng::PrefValue& value) override;
  void Erase(const std::string& key) override;
  void EraseAll() override;
  // Waits for the writer, at most kFlushSeconds.
  bool Flush() override;
  bool writable() const override { return !readOnly_; }

  const std::string& path() const { return path_; }

 private:
  enum class Outcome { Ok, BadFile, Failed };

  // The latest change of one key. Entries outlive their change (`live` false) so the next write
  // of the key reuses the node, the key and the value's text instead of making new ones.
  struct Change {
    bool live = false;    // part of the batch
    bool erase = false;   // the key was deleted; `value` unused
    eng::PrefValue value;
  };
  // Changes not yet stored: an erase of everything (first), then the latest change of each key.
  struct Batch {
    static constexpr size_t kKeptEntries = 256;  // emptying keeps at most this many spent entries
    bool eraseAll = false;
    size_t live = 0;  // entries with `live` set
    std::map<std::string, Change, std::less<>> changes;
    bool empty() const { return !eraseAll && live == 0; }
    Change& At(const std::string& key);  // the key's entry, now live
    void EraseAll();                     // every entry spent, everything erased first
    void Then(const Batch& later);       // `later` applied on top of this one
    // A spent entry for a key this batch lacks, with room for its text; none past kKeptEntries.
    void Know(const std::string& key, const eng::PrefValue& value);
    void Know(const Batch& other);       // spent entries for `other`'s keys this one lacks
    void Know(const std::map<std::string, eng::PrefValue>& rows);  // ... for each saved row's key
    void Clear();                        // empty again, keeping the entries for reuse
    std::vector<UnsavedChanges::Change> Changes() const;  // in the order they must be applied
  };
  enum class Store { Done, Busy, Full, Failed };

  // Runs `change` on the batch the writer has not taken yet, then wakes the writer.
  template <typename F>
  void Queue(F&& change);
  void WriterLoop();
  Store StoreBatch(const Batch& batch);

  explicit SqlitePrefsBackend(std::string path, const char* vfs = nullptr);
  // Opens the file for writing. `again`: the writer's later try on a save played from its rows
  // meanwhile, which leaves the rows read at open alone.
  Outcome Connect(std::string& reason, bool again = false);
  // Reads the save without writing it, for a file Connect could not open for writing (logged with
  // `whyNotWritable`); false with `reason` when it cannot be read either. `later`: the file and its
  // folder are writable, only not now (a disk too full to make the journal): the writer opens it
  // when it can and keeps the changes meanwhile.
  bool OpenReadOnly(const std::string& whyNotWritable, bool later, std::string& reason);
  // ReadOnly on the file itself: how it went, so a bad file is told from one out of reach.
  static Outcome ReadFile(const std::string& path, int flags, std::map<std::string, eng::PrefValue>& rows,
                          std::string& reason);
  // The side file's changes, on top of the rows read at open and queued for the writer.
  void ApplyUnsaved();
  // What closing could not store, into the side file (or, failing that, one line saying what was lost).
  void KeepUnsaved();
  // quick_check, whether a `prefs` table is there, and select_ prepared when it is.
  Outcome Check(std::string& reason, bool& hasTable);
  Outcome Fail(int rc, const std::string& what, std::string& reason) const;
  int Query(const char* sql, std::string* first);  // runs to the end; `first` gets row 1's text
  Outcome Prepare(sqlite3_stmt** stmt, const char* sql, std::string& reason);
  Outcome ReadRows(std::map<std::string, eng::PrefValue>& out, std::string& reason);
  // Steps a write statement to its end and resets it; logs "cannot <what> '<key>'" on failure.
  bool Run(sqlite3_stmt* stmt, const char* what, const std::string* key);
  void Close();

  std::string path_;                                      // the save file
  const char* vfs_ = nullptr;                             // SQLite VFS by name; null: the system's
  std::unique_ptr<SaveFileLock> lock_;                    // held while this backend writes the file
  bool readOnly_ = false;                                 // read, never written
  bool readOnlyFile_ = false;                             // Connect found SQLite could open it read-only only
  bool connectLater_ = false;                             // the writer opens the file before its first store
  sqlite3* db_ = nullptr;                                 // open connection, null until Connect
  sqlite3_stmt* select_ = nullptr;                        // SELECT every row
  sqlite3_stmt* upsert_ = nullptr;                        // INSERT OR REPLACE one row
  sqlite3_stmt* delete_ = nullptr;                        // DELETE one row
  sqlite3_stmt* deleteAll_ = nullptr;                     // DELETE every row
  std::optional<std::map<std::string, eng::PrefValue>> opened_;  // rows read while checking the file, for the first LoadAll

  std::mutex mutex_;                 // guards the fields below
  std::condition_variable wake_;     // the writer has work, or must stop
  std::condition_variable stored_;   // the writer finished a batch
  Batch pending_;                    // handed over, not yet taken by the writer
  Batch taken_;                      // the writer's own, swapped with pending_ under the lock: being stored, else empty
  bool writing_ = false;             // the writer holds a batch it has not stored yet
  bool stopping_ = false;
  bool gaveUp_ = false;              // the last Flush timed out and nothing was handed over since
  bool full_ = false;                // the last store found the disk full (reported once a spell)
  bool unsavedFile_ = false;         // a side file's changes are not all stored yet
  std::thread writer_;               // started by the first change
};

}  // namespace platform
