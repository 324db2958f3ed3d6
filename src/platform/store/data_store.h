#pragma once
// The saved game: the plain and the protected preference stores in one SQLite file, <data dir>/save.db,
// in write-ahead-log mode with full syncs. The log and its index stay beside the file between runs (the log
// emptied at a clean close), so that a start on a full disk still opens the save and plays on from it.
//
// Writes go to memory at once, so reads see them at once; all the writes of one tick are committed together
// at its end, so that a crash keeps either all of a frame's changes or none. A commit that fails (a full or
// read-only disk, a locked file) is rolled back: the file keeps its earlier data, the changes stay in memory,
// play goes on and the commit is tried again every kRetrySeconds of real time, logged once per run of failures.
//
// Opening takes an exclusive lock on <data dir>/lock (a second copy of the game is refused), and reads or
// creates the install key <data dir>/install.key (mode 0600) under which protected entries are sealed.
// A damaged database, or one whose protected entries all fail their check (a lost or replaced key), is
// renamed to save.db.broken-<time> (with its key, when the key was there) and a fresh one is started:
// nothing is overwritten or deleted. A single protected value that fails its check reads as missing.
//
// Until Open succeeds the store lives in memory only and saves nothing.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/engine.h"
#include "platform/store/files.h"
#include "platform/store/value.h"

namespace vc {

class Sealer;
class SqlDb;

enum class Shelf { plain, sealed };

struct StoreOpenResult {
  enum class Status { ok, locked, unavailable };
  Status status = Status::ok;
  std::string dataDir;
  std::string message;  // why it failed, in words for the player; empty when ok
  bool ok() const { return status == Status::ok; }
};

class DataStore : public EngineSystem {
 public:
  static constexpr double kRetrySeconds = 1.0;

  DataStore();
  ~DataStore() override;

  // `dataDir` empty: the XDG data folder (see ResolveDataDir). `vfs` names an SQLite VFS (tests); empty for
  // the default. Drops whatever the store held in memory before.
  StoreOpenResult Open(const std::string& dataDir, const std::string& vfs = "");
  // Commits what is pending, then closes the file and releases the lock.
  void Close();
  bool isOpen() const { return db_ != nullptr; }
  // Commits now, whatever the retry delay; true when nothing is left unsaved.
  bool Flush();
  bool pending() const;

  // The value under `key`, or null. For the protected shelf, a value that failed its check reads as null and
  // is logged the first time it is asked for.
  const PrefValue* Read(Shelf shelf, std::string_view key);
  void Write(Shelf shelf, std::string_view key, PrefValue value);
  void Erase(Shelf shelf, std::string_view key);
  void EraseAll(Shelf shelf);

  void EndOfTick() override;
  void Shutdown() override { Close(); }

 private:
  struct Table {
    std::unordered_map<std::string, PrefValue> values;  // by key text, or by entry id when sealed
    std::set<std::string> dirty;                        // changed since the last commit
    bool wipe = false;                                  // emptied since the last commit
  };
  enum class DbOpen { ok, damaged, failed };

  Table& table(Shelf shelf) { return shelf == Shelf::plain ? plain_ : sealed_; }
  std::string RowKey(Shelf shelf, std::string_view key) const;
  void Touch(Table& t, const std::string& rowKey);
  StoreOpenResult Fail(StoreOpenResult::Status status, std::string message);
  bool LoadKey(std::string& error);
  DbOpen OpenDb(std::string& error);
  bool OpenFresh(std::string& error);
  void LoadPlain();
  size_t LoadSealed();  // the number of rows that failed their check
  bool SetAsideDb(const std::string& why);
  bool KeyLost(size_t failed, std::string& error);
  void ForgetAll();
  bool Commit();
  bool WriteTable(const Table& t, Shelf shelf);
  void ClearDirty();
  void CommitFailed(const std::string& why);
  std::string Stamp() const;

  std::unique_ptr<Sealer> sealer_;
  std::unique_ptr<SqlDb> db_;
  FolderLock lock_;
  std::string dir_, vfs_;
  bool keyWasLoaded_ = false;
  Table plain_, sealed_;
  std::unordered_set<std::string> unreadable_;  // entry ids whose value failed its check, not yet reported
  int failures_ = 0;                            // commits failed since the last success
  double retryAt_ = 0;                          // real time of the next try after a failure
};

}  // namespace vc
