/*
 * Holds both shelves in memory and copies their changes to SQLite. Open takes the folder lock,
 * then the key, then the database, and loads the rows; from there Read looks only in memory, while
 * Write, Erase and EraseAll change memory and mark what changed. EndOfTick and Flush both lead to
 * Commit, which writes the marks of both shelves in one transaction and clears them only once it
 * succeeds. A damaged database, or a key that fits no protected row, has the old file renamed and
 * a new one started.
 */
#include "platform/store/data_store.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/store/sealer.h"
#include "platform/store/sql.h"

namespace vc {
namespace {

// Run at each open, so existing tables must be left alone. The protected table has no type column
// because the type code is sealed in with the value.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS plain(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value TEXT NOT NULL) "
    "WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS protected(id BLOB PRIMARY KEY, value BLOB NOT NULL) WITHOUT ROWID;";

// A protected entry's text before sealing: its type code, then the value's text.
std::string SealedText(const PrefValue& v) { return static_cast<char>(TypeOf(v)) + EncodeValue(v); }

// An empty text has no type byte to read, so it counts as unreadable.
std::optional<PrefValue> FromSealedText(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return DecodeValue(static_cast<unsigned char>(text[0]), text.substr(1));
}

double RealNow() { return Engine::exists() ? Engine::current().unscaledTime : 0; }

}  // namespace

// The header only forward-declares Sealer and SqlDb, so the constructor and destructor must be
// defined here, where both types are complete.
DataStore::DataStore() : sealer_(std::make_unique<Sealer>()) {}

DataStore::~DataStore() { Close(); }

// The database is closed before the lock goes, so that another copy cannot get in while it is
// still open.
StoreOpenResult DataStore::Fail(StoreOpenResult::Status status, std::string message) {
  Log::Error("The saved game cannot be opened: {}", message);
  db_.reset();
  lock_.Release();
  return {status, dir_, std::move(message)};
}

StoreOpenResult DataStore::Open(const std::string& dataDir, const std::string& vfs) {
  // Commits the old save's changes first, since ForgetAll drops the dirty marks along with the
  // values.
  Close();
  ForgetAll();
  failures_ = 0;
  dir_ = ResolveDataDir(dataDir);
  vfs_ = vfs;
  std::string error;
  if (!MakePrivateDir(dir_, error)) return Fail(StoreOpenResult::Status::unavailable, error);
  switch (lock_.Acquire(dir_ + "/lock", error)) {
    case FolderLock::Result::acquired: break;
    case FolderLock::Result::held:
      return Fail(StoreOpenResult::Status::locked, "another copy of the game is already using " + dir_);
    case FolderLock::Result::failed: return Fail(StoreOpenResult::Status::unavailable, error);
  }
  if (!LoadKey(error) || !OpenFresh(error)) return Fail(StoreOpenResult::Status::unavailable, error);
  Log::Info("Saved game: {}/save.db", dir_);
  return {StoreOpenResult::Status::ok, dir_, ""};
}

// Makes a new key only when the file is missing or was malformed and has been moved away. A file
// that could not be read stops the opening instead, because replacing it would cut off the values
// sealed under it.
bool DataStore::LoadKey(std::string& error) {
  std::string path = dir_ + "/install.key";
  InstallKey key;
  keyWasLoaded_ = false;
  switch (ReadKeyFile(path, key, error)) {
    case KeyFileRead::loaded:
      keyWasLoaded_ = true;
      sealer_->SetKey(key);
      return true;
    case KeyFileRead::failed: return false;
    case KeyFileRead::malformed: {
      std::string moved = SetAside(path, Stamp(), error);
      if (moved.empty()) return false;
      Log::Error("The install key {} is damaged; it is kept as {}", path, moved);
      break;
    }
    case KeyFileRead::missing: break;
  }
  key = Sealer::RandomKey();
  // Written to disk before use, so that no value is sealed under a key that would be gone at the
  // next start.
  if (!WriteKeyFile(path, key, error)) return false;
  sealer_->SetKey(key);
  return true;
}

// On `damaged` the connection may still be open, which SetAsideDb needs in order to keep the log;
// on `failed` it is closed here, after its error text has been copied.
DataStore::DbOpen DataStore::OpenDb(std::string& error) {
  int code = 0;
  db_ = SqlDb::Open(dir_ + "/save.db", vfs_, code, error);
  if (!db_) return IsDamaged(code) ? DbOpen::damaged : DbOpen::failed;
  // A start on a full disk must still read the save: the log and its index are kept from the last run.
  db_->KeepCompanionsOnClose();
  // The save is some tens of kilobytes, written after every ball: its log is folded back into the file every
  // few hundred kilobytes rather than at SQLite's default of megabytes, which can fill a small disk on its own.
  bool ok = db_->QueryText("PRAGMA journal_mode=WAL") == "wal" && db_->Exec("PRAGMA synchronous=FULL") &&
            db_->Exec("PRAGMA wal_autocheckpoint=64");
  std::string check = ok ? db_->QueryText("PRAGMA integrity_check") : "";
  if (ok && check == "ok" && db_->Exec(kSchema)) return DbOpen::ok;
  bool badCheck = !check.empty() && check != "ok";
  std::replace(check.begin(), check.end(), '\n', ' ');
  error = badCheck ? "integrity check: " + check : db_->error();
  if (badCheck || IsDamaged(db_->code())) return DbOpen::damaged;
  db_.reset();
  return DbOpen::failed;
}

bool DataStore::OpenFresh(std::string& error) {
  DbOpen opened = OpenDb(error);
  if (opened == DbOpen::damaged) {
    if (!SetAsideDb(error)) return false;
    opened = OpenDb(error);
  }
  if (opened != DbOpen::ok) return false;
  LoadPlain();
  size_t failed = LoadSealed();
  // One readable value proves that the key fits. With three protected rows, three failures mean a
  // lost key, while two failures and one success mean two bad values, and the save is kept.
  if (failed > 0 && sealed_.values.empty()) return KeyLost(failed, error);
  if (failed > 0) Log::Warn("{} protected values failed their check and read as missing", failed);
  return true;
}

// Unreadable rows are not marked dirty, so they stay in the file until their key is written or
// erased or the shelf is wiped.
void DataStore::LoadPlain() {
  SqlStatement rows(db_->raw(), "SELECT key, type, value FROM plain");
  while (rows.Step() == SQLITE_ROW) {
    std::string key(rows.Text(0));
    if (auto v = DecodeValue(rows.Int(1), rows.Text(2)))
      plain_.values.emplace(key, std::move(*v));
    else
      Log::Warn("The stored value of \"{}\" is unreadable; it reads as missing", key);
  }
}

size_t DataStore::LoadSealed() {
  SqlStatement rows(db_->raw(), "SELECT id, value FROM protected");
  size_t failed = 0;
  while (rows.Step() == SQLITE_ROW) {
    std::string id(rows.Blob(0));
    std::optional<std::string> text = sealer_->Unseal(id, rows.Blob(1));
    std::optional<PrefValue> v = text ? FromSealedText(*text) : std::nullopt;
    if (v) {
      sealed_.values.emplace(id, std::move(*v));
    } else {
      // Only the entry id is known here; Read has the key's name and reports the failure then.
      unreadable_.insert(id);
      ++failed;
    }
  }
  return failed;
}

bool DataStore::SetAsideDb(const std::string& why) {
  // The log may hold commits not yet folded into the file, so it is kept and moved with it. There
  // is no connection when the open itself failed.
  if (db_) db_->KeepLogOnClose();
  db_.reset();
  std::string error;
  std::string moved = SetAside(dir_ + "/save.db", Stamp(), error, {"-wal", "-shm"});
  if (moved.empty()) {
    Log::Error("The saved game is unusable ({}) and {}", why, error);
    return false;
  }
  Log::Error("The saved game is unusable ({}); it is kept as {} and a new one is started", why, moved);
  return true;
}

// When LoadKey has just made the key, that key stays and only the database is replaced. A key
// loaded from disk is moved away too and a new one written. The plain values already loaded belong
// to the old file, so they are forgotten before the new, empty one is opened.
bool DataStore::KeyLost(size_t failed, std::string& error) {
  std::string why = fmt::format("none of its {} protected values fits the install key", failed);
  if (!SetAsideDb(why)) return false;
  std::string keyPath = dir_ + "/install.key";
  if (keyWasLoaded_) {
    std::string moved = SetAside(keyPath, Stamp(), error);
    if (moved.empty()) return false;
    Log::Error("The install key that did not fit is kept as {}", moved);
    InstallKey key = Sealer::RandomKey();
    if (!WriteKeyFile(keyPath, key, error)) return false;
    sealer_->SetKey(key);
  }
  ForgetAll();
  return OpenDb(error) == DbOpen::ok;
}

void DataStore::ForgetAll() {
  plain_ = {};
  sealed_ = {};
  unreadable_.clear();
}

void DataStore::Close() {
  if (!db_) return;
  if (!Flush()) Log::Error("The last changes to the saved game could not be written and are lost");
  db_.reset();
  lock_.Release();
}

std::string DataStore::RowKey(Shelf shelf, std::string_view key) const {
  return shelf == Shelf::plain ? std::string(key) : sealer_->EntryId(key);
}

// Without an open database nothing is marked, so values written before Open never become pending.
void DataStore::Touch(Table& t, const std::string& rowKey) {
  if (db_) t.dirty.insert(rowKey);
}

// The pointer leads into the table itself: it is good until that entry is erased or the shelf
// emptied, and a later Write to the key changes what it shows.
const PrefValue* DataStore::Read(Shelf shelf, std::string_view key) {
  Table& t = table(shelf);
  std::string row = RowKey(shelf, key);
  auto it = t.values.find(row);
  if (it != t.values.end()) return &it->second;
  if (shelf == Shelf::sealed && unreadable_.erase(row))
    Log::Warn("The protected value of \"{}\" failed its check (changed outside the game?); it reads as missing", key);
  return nullptr;
}

void DataStore::Write(Shelf shelf, std::string_view key, PrefValue value) {
  Table& t = table(shelf);
  std::string row = RowKey(shelf, key);
  if (shelf == Shelf::sealed) unreadable_.erase(row);
  t.values[row] = std::move(value);
  Touch(t, row);
}

// A dirty row without a value is how WriteTable recognises a deletion.
void DataStore::Erase(Shelf shelf, std::string_view key) {
  Table& t = table(shelf);
  std::string row = RowKey(shelf, key);
  if (shelf == Shelf::sealed) unreadable_.erase(row);
  t.values.erase(row);
  Touch(t, row);
}

// The wipe covers all earlier changes, so their marks can go. Writing A, erasing all and writing B
// leaves the wipe and B, and the commit deletes every row before inserting B.
void DataStore::EraseAll(Shelf shelf) {
  Table& t = table(shelf);
  t.values.clear();
  t.dirty.clear();
  if (shelf == Shelf::sealed) unreadable_.clear();
  if (db_) t.wipe = true;
}

bool DataStore::pending() const {
  return plain_.wipe || sealed_.wipe || !plain_.dirty.empty() || !sealed_.dirty.empty();
}

void DataStore::EndOfTick() {
  // After a failure the ticks wait for `retryAt_`; Flush goes straight to Commit and does not.
  if (!pending() || (failures_ > 0 && RealNow() < retryAt_)) return;
  Commit();
}

bool DataStore::Flush() { return Commit(); }

bool DataStore::Commit() {
  if (!db_ || !pending()) return true;
  bool ok = db_->Exec("BEGIN IMMEDIATE") && WriteTable(plain_, Shelf::plain) && WriteTable(sealed_, Shelf::sealed) &&
            db_->Exec("COMMIT");
  if (!ok) {
    // The reason is read before the rollback, which could replace it. There may be nothing to roll
    // back, as when BEGIN itself failed or SQLite has already ended the transaction.
    std::string why = db_->error();
    if (db_->inTransaction()) db_->Exec("ROLLBACK");
    CommitFailed(why);
    return false;
  }
  if (failures_ > 0) Log::Info("The game is saved again, after {} failed tries", failures_);
  failures_ = 0;
  ClearDirty();
  return true;
}

bool DataStore::WriteTable(const Table& t, Shelf shelf) {
  bool plain = shelf == Shelf::plain;
  // Has to come before the rows, or it would delete what they insert.
  if (t.wipe && !db_->Exec(plain ? "DELETE FROM plain" : "DELETE FROM protected")) return false;
  SqlStatement put(db_->raw(), plain ? "INSERT OR REPLACE INTO plain(key, type, value) VALUES(?, ?, ?)"
                                     : "INSERT OR REPLACE INTO protected(id, value) VALUES(?, ?)");
  SqlStatement del(db_->raw(), plain ? "DELETE FROM plain WHERE key = ?" : "DELETE FROM protected WHERE id = ?");
  for (const std::string& row : t.dirty) {
    auto it = t.values.find(row);
    bool ok = false;
    if (it == t.values.end())
      ok = (plain ? del.Bind(1, row) : del.BindBlob(1, row)).Run();
    else if (plain)
      ok = put.Bind(1, row).Bind(2, static_cast<int>(TypeOf(it->second))).Bind(3, EncodeValue(it->second)).Run();
    else
      ok = put.BindBlob(1, row).BindBlob(2, sealer_->Seal(row, SealedText(it->second))).Run();
    if (!ok) return false;
  }
  return true;
}

void DataStore::ClearDirty() {
  for (Table* t : {&plain_, &sealed_}) {
    t->dirty.clear();
    t->wipe = false;
  }
}

void DataStore::CommitFailed(const std::string& why) {
  // Only the first failure of a run is logged. A failure at 10.0 s sets the next tick's try to
  // 11.0 s, and each further failure moves it on again.
  if (failures_++ == 0)
    Log::Warn("Could not save the game ({}); the changes are kept and saving is tried again every {} s", why,
              kRetrySeconds);
  retryAt_ = RealNow() + kRetrySeconds;
}

// Zero-padded UTC, so that 7:09:02 ends the stamp as 070902 and names sort by time.
std::string DataStore::Stamp() const {
  DateTime now = Engine::exists() ? WallClock().UtcNow() : SystemClock().UtcNow();
  return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.year(), now.month(), now.day(), now.hour(), now.minute(),
                     now.second());
}

}  // namespace vc
