/*
 * Wraps SQLite's default VFS so that a test can make writes and truncations fail on demand.
 * Register copies the default VFS and puts its own file functions into the copy; Open then gives
 * each file a method table whose calls are passed on to the real file beneath. Write and Truncate
 * first look at a code shared by the whole process, so a change through FailWrites also takes
 * effect on files already open. Register has to run before a database is opened under kName.
 */
#include "platform/store/fault_vfs.h"

#include <sqlite3.h>

namespace vc::test {
namespace {

struct FaultFile {
  // Must stay the first member: SQLite passes sqlite3_file pointers, and Real() casts them back to
  // FaultFile.
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_vfs g_vfs;
sqlite3_vfs* g_real = nullptr;
sqlite3_io_methods g_io;
int g_fail = 0;

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<FaultFile*>(f)->real; }
const sqlite3_io_methods& M(sqlite3_file* f) { return *Real(f)->pMethods; }

int Close(sqlite3_file* f) { return M(f).xClose(Real(f)); }
int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return M(f).xRead(Real(f), b, n, o); }
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
  // The fault check covers writes and truncations alone; reads, locks and syncs still go through,
  // so a database that can't be written can still be read.
  return g_fail ? g_fail : M(f).xWrite(Real(f), b, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return g_fail ? g_fail : M(f).xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) { return M(f).xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return M(f).xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int l) { return M(f).xLock(Real(f), l); }
int Unlock(sqlite3_file* f, int l) { return M(f).xUnlock(Real(f), l); }
int CheckReserved(sqlite3_file* f, int* out) { return M(f).xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return M(f).xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return M(f).xSectorSize(Real(f)); }
int Characteristics(sqlite3_file* f) { return M(f).xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int i, int size, int extend, void volatile** p) {
  return M(f).xShmMap(Real(f), i, size, extend, p);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return M(f).xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { M(f).xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int del) { return M(f).xShmUnmap(Real(f), del); }
int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return M(f).xFetch(Real(f), o, n, p); }
int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return M(f).xUnfetch(Real(f), o, p); }

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  auto* f = reinterpret_cast<FaultFile*>(file);
  // The real file's state lies directly behind the wrapper in the one block SQLite allocates,
  // which is why Register adds both sizes into szOsFile.
  f->real = reinterpret_cast<sqlite3_file*>(f + 1);
  int rc = g_real->xOpen(g_real, name, f->real, flags, outFlags);
  // SQLite calls xClose after a failed xOpen if pMethods is set, so the wrapper has methods
  // exactly when the real file has them.
  f->base.pMethods = f->real->pMethods ? &g_io : nullptr;
  return rc;
}
int Delete(sqlite3_vfs*, const char* name, int sync) { return g_real->xDelete(g_real, name, sync); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return g_real->xAccess(g_real, name, flags, out); }
int FullPath(sqlite3_vfs*, const char* name, int n, char* out) { return g_real->xFullPathname(g_real, name, n, out); }

}  // namespace

void FaultVfs::Register() {
  // A second pass would rewrite g_vfs, pNext included, while SQLite has it linked into its list.
  if (g_real) return;
  g_real = sqlite3_vfs_find(nullptr);
  g_vfs = *g_real;
  g_vfs.zName = kName;
  g_vfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + g_real->szOsFile;
  g_vfs.pNext = nullptr;
  g_vfs.xOpen = Open;
  g_vfs.xDelete = Delete;
  g_vfs.xAccess = Access;
  g_vfs.xFullPathname = FullPath;
  // The leading 3 is the table's version: it tells SQLite that the shared-memory calls, which a
  // write-ahead log needs, and Fetch and Unfetch are present.
  g_io = {3,        Close,         Read,        Write,      Truncate,        Sync,   FileSize, Lock,
          Unlock,   CheckReserved, FileControl, SectorSize, Characteristics, ShmMap, ShmLock,  ShmBarrier,
          ShmUnmap, Fetch,         Unfetch};
  // The 0 keeps the old default in place, so connections opened without naming this VFS never see
  // the faults.
  sqlite3_vfs_register(&g_vfs, 0);
}

void FaultVfs::FailWrites(int code) { g_fail = code; }

}  // namespace vc::test
