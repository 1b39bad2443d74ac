/*
 * Puts a thin layer between SQLite and the system's VFS. Install copies the system VFS and
 * replaces its name, file size and xOpen; Open then sets up a wrapper around each real file, and
 * the functions in kMethods forward to that file. The switches are read at the moment of a call:
 * `full` acts on files already open, `readOnly` only at opening. Reads, locks and syncs pass
 * through in either state.
 */
#include "tests/platform/core/FullDiskVfs.h"

#include <sqlite3.h>

#include <cstring>
#include <mutex>

namespace testsupport {

// Atomic, because a test flips the switches while another thread may be inside SQLite. `refused`
// is a running total that nothing here resets, so compare it with an earlier value if a test needs
// its own count.
std::atomic<bool> FullDiskVfs::full{false};
std::atomic<int> FullDiskVfs::refused{0};
std::atomic<bool> FullDiskVfs::readOnly{false};

namespace {

sqlite3_vfs* gReal = nullptr;

// `base` has to stay first: SQLite knows only a sqlite3_file pointer, and Real casts it back to
// this struct.
struct File {
  sqlite3_file base;
  sqlite3_file* real;  // the system VFS's file, right after this struct
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

// Counts as well as asks, so call it once per operation and only for those that need room. In the
// callers it stands after the test for the kind of operation, which keeps other calls out of
// `refused`.
bool Refuse() {
  if (!FullDiskVfs::full.load()) return false;
  ++FullDiskVfs::refused;
  return true;
}

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), b, n, o); }
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
  if (Refuse()) return SQLITE_FULL;
  return Real(f)->pMethods->xWrite(Real(f), b, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 n) { return Real(f)->pMethods->xTruncate(Real(f), n); }
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* n) { return Real(f)->pMethods->xFileSize(Real(f), n); }
int Lock(sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); }
int Unlock(sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); }
int CheckReserved(sqlite3_file* f, int* r) { return Real(f)->pMethods->xCheckReservedLock(Real(f), r); }
int FileControl(sqlite3_file* f, int op, void* arg) {
  // Growing the file ahead of its writes is a write too.
  if (op == SQLITE_FCNTL_SIZE_HINT && Refuse()) return SQLITE_FULL;
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int Characteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int i, int sz, int extend, void volatile** p) {
  // Growing the journal's index needs room too: a full disk refuses it, as ENOSPC does.
  if (extend && Refuse()) return SQLITE_IOERR_SHMSIZE;
  return Real(f)->pMethods->xShmMap(Real(f), i, sz, extend, p);
}
int ShmLock(sqlite3_file* f, int off, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), off, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int del) { return Real(f)->pMethods->xShmUnmap(Real(f), del); }
int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return Real(f)->pMethods->xFetch(Real(f), o, n, p); }
int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), o, p); }

// The entries follow the field order of sqlite3_io_methods. Version 3 tells SQLite that the
// shared-memory and fetch entries are there to be called; WAL mode normally relies on the former.
const sqlite3_io_methods kMethods = {3,         Close,      Read,        Write,           Truncate,   Sync,
                                     FileSize,  Lock,       Unlock,      CheckReserved,   FileControl, SectorSize,
                                     Characteristics, ShmMap, ShmLock,   ShmBarrier,      ShmUnmap,   Fetch,
                                     Unfetch};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
  File* file = reinterpret_cast<File*>(f);
  file->real = reinterpret_cast<sqlite3_file*>(file + 1);
  // Null until the real open succeeds: SQLite calls xClose on a file whose pMethods is set, even
  // when xOpen reported an error.
  file->base.pMethods = nullptr;
  // A null name is a temporary file, which is let through even in read-only mode.
  if (FullDiskVfs::readOnly.load() && name && (flags & SQLITE_OPEN_READWRITE)) {
    // What a read-only mount does: a file that is there opens for reading only, one that is not
    // (a journal) cannot be made.
    int exists = 0;
    if (gReal->xAccess(gReal, name, SQLITE_ACCESS_EXISTS, &exists) != SQLITE_OK || !exists) return SQLITE_CANTOPEN;
    // Only the access bits change; the bits that say what kind of file it is still reach the
    // system VFS.
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  const int rc = gReal->xOpen(gReal, name, file->real, flags, outFlags);
  if (rc == SQLITE_OK && file->real->pMethods) file->base.pMethods = &kMethods;
  return rc;
}

// Static, as SQLite keeps the pointer it is given at registration.
sqlite3_vfs gVfs;

}  // namespace

void FullDiskVfs::Install() {
  static std::once_flag once;
  std::call_once(once, [] {
    gReal = sqlite3_vfs_find(nullptr);
    gVfs = *gReal;
    gVfs.zName = kName;
    // SQLite allocates this many bytes per file, and Open places the real file right behind File.
    // With 8-byte pointers File takes 16 bytes, so the size is the system's plus 16; anything less
    // would let the real file run past the end.
    gVfs.szOsFile = static_cast<int>(sizeof(File)) + gReal->szOsFile;
    gVfs.xOpen = Open;
    sqlite3_vfs_register(&gVfs, 0);
  });
}

}  // namespace testsupport
