/*
 * Runs the store against real files and checks what survives reopening, crashes, failed writes,
 * damage and lost keys. A typical test writes through the static prefs calls, ticks the engine so
 * that the frame is committed, then reopens the store or looks into the file through RawDb. Save
 * and SmallDiskTest tie a temporary folder to an engine and its store. Faults come from FaultVfs,
 * a tiny mounted disk, files edited while the store is closed, or a forked process.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/data_store.h"
#include "platform/store/fault_vfs.h"
#include "platform/store/files.h"
#include "platform/store/prefs.h"
#include "platform/store/sealer.h"
#include "support/temp_dir.h"

namespace vc {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;
using ::testing::HasSubstr;

// Another connection's view of the file: only what has been committed.
class RawDb {
 public:
  // Opens through the default VFS, so codes set with FaultVfs::FailWrites don't affect this
  // connection.
  explicit RawDb(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
  ~RawDb() { sqlite3_close(db_); }
  // A table name can't be bound as a parameter, so it is pasted into the text. If the query fails,
  // Query returns an empty string and stoi throws.
  int Count(const char* table) { return std::stoi(Query(std::string("SELECT count(*) FROM ") + table)); }
  std::string Query(const std::string& sql) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr);
    std::string out;
    // Gives the first column of the first row. Reading it as a blob keeps zero bytes, and SQLite
    // turns numbers into their text, so a count of 3 comes back as "3". After a failed prepare the
    // statement is null: stepping it returns an error, finalizing it does nothing, and the result
    // stays empty.
    if (sqlite3_step(s) == SQLITE_ROW)
      out.assign(static_cast<const char*>(sqlite3_column_blob(s, 0)), sqlite3_column_bytes(s, 0));
    sqlite3_finalize(s);
    return out;
  }
  void SetSealed(const std::string& id, const std::string& blob) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_, "UPDATE protected SET value = ? WHERE id = ?", -1, &s, nullptr);
    sqlite3_bind_blob(s, 1, blob.data(), int(blob.size()), SQLITE_TRANSIENT);
    // Bound as a blob because SQLite never treats a blob and a text value as equal; bound as text,
    // the id would match no blob in the table.
    sqlite3_bind_blob(s, 2, id.data(), int(id.size()), SQLITE_TRANSIENT);
    // SQLITE_DONE is also the result when no row has this id, so this proves that the statement
    // ran, not that a value changed.
    EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
    sqlite3_finalize(s);
  }
  std::string Sealed(const std::string& id) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_, "SELECT value FROM protected WHERE id = ?", -1, &s, nullptr);
    sqlite3_bind_blob(s, 1, id.data(), int(id.size()), SQLITE_TRANSIENT);
    std::string out;
    if (sqlite3_step(s) == SQLITE_ROW)
      out.assign(static_cast<const char*>(sqlite3_column_blob(s, 0)), sqlite3_column_bytes(s, 0));
    sqlite3_finalize(s);
    return out;
  }
  sqlite3* raw() { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

int Occurrences(const std::string& text) {
  std::string log = Log::Recent();
  int n = 0;
  // The search resumes one character after the start of each match, so overlapping matches count
  // too.
  for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
  return n;
}

// The files in `dir` whose names start with `prefix`, without the database's log and index companions.
std::vector<std::string> FilesLike(const std::string& dir, const std::string& prefix) {
  std::vector<std::string> out;
  for (auto& e : std::filesystem::directory_iterator(dir)) {
    std::string name = e.path().filename().string();
    bool companion = name.ends_with("-wal") || name.ends_with("-shm");
    if (name.rfind(prefix, 0) == 0 && !companion) out.push_back(e.path().string());
  }
  // A directory is listed in no particular order; sorting lets a test rely on which file is at
  // index 0 and which at 1.
  std::sort(out.begin(), out.end());
  return out;
}

int Mode(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  // Drops the file type bits, leaving the permissions to compare with values such as 0600.
  return st.st_mode & 0777;
}

// A disk of 1 MB of its own over `dir` (root only), which can be filled to its last byte and freed again.
class SmallDisk {
 public:
  explicit SmallDisk(const std::string& dir) : dir_(dir) {
    // The user is checked first, so mount is tried by root alone. The new disk hides whatever
    // `dir` held before, so it has to be mounted before a store opens there.
    mounted_ = ::geteuid() == 0 && ::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=1m") == 0;
  }
  ~SmallDisk() {
    // A detaching unmount works even if a file on the disk is still open.
    if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  void Fill() {
    FILE* f = std::fopen((dir_ + "/filler").c_str(), "wb");
    // Without a buffer each fwrite reports at once whether its bytes fitted; with one, a full disk
    // might show up only at fclose.
    std::setvbuf(f, nullptr, _IONBF, 0);
    // Each size is written until it no longer fits, then a smaller one takes up the rest, down to
    // single bytes.
    for (size_t size : {65536, 4096, 512, 1}) {
      std::string block(size, '\0');
      while (std::fwrite(block.data(), 1, size, f) == size) {
      }
    }
    std::fclose(f);
  }
  void Free() { std::remove((dir_ + "/filler").c_str()); }

 private:
  std::string dir_;
  bool mounted_ = false;
};

// A data folder with its own engine and store.
struct Save {
  Save() : engine(EngineOptions{1, std::make_shared<ManualClock>()}) {}
  DataStore& store() { return engine.Get<DataStore>(); }
  // ASSERT_TRUE leaves this method, not the test that called it: after a failed open the failure
  // is recorded and the test body runs on.
  void Open(const std::string& vfs = "") { ASSERT_TRUE(store().Open(dir.path(), vfs).ok()); }
  void Reopen() {
    // A folder takes one open store at a time, so the close comes first. It must also write what
    // is still pending, since several tests reopen without a tick after their last change. The
    // reopening uses the default VFS, whatever the first one was.
    store().Close();
    Open();
  }
  std::string db() const { return dir / "save.db"; }
  std::string key() const { return dir / "install.key"; }

  // Declared before the engine so that it is destroyed after it: the store is gone before its
  // folder is.
  TempDir dir;
  Engine engine;
};

struct StoreTest : ::testing::Test, Save {
  StoreTest() { Log::ClearRecent(); }
};

TEST_F(StoreTest, ValuesOfEachTypeComeBackAfterReopening) {
  Open();
  std::string document(20000, 'x');
  // The length is passed because the literal contains a zero byte, at which a plain C string would
  // end. It is 12 bytes: 2 bars, 2 two-byte letters, 5 one-byte letters and the zero.
  document.replace(100, 12, std::string("|Ünï\0code|", 12));
  PlainPrefs::SetInt("is_SM_Unlock", 1);
  PlainPrefs::SetInt("lowest", INT_MIN);
  PlainPrefs::SetFloat("BGMVolume", 0.7f);
  PlainPrefs::SetFloat("tiny", -1.25e-7f);
  PlainPrefs::SetString("name", "Ünïcode | text");
  PlainPrefs::SetInt("userCoins", 3);
  ProtectedPrefs::SetInt("userCoins", 1000);
  ProtectedPrefs::SetInt("userEarnedCoins", -150);
  ProtectedPrefs::SetString("Exhibition", document);
  PlainPrefs::SetInt("gone", 5);
  ProtectedPrefs::SetInt("goneToo", 1);
  // Commits "gone" and "goneToo" first, so that the deletions below have to remove stored rows and
  // not just cancel waiting writes.
  engine.Tick();
  PlainPrefs::DeleteKey("gone");
  ProtectedPrefs::DeleteKey("goneToo");
  Reopen();

  EXPECT_EQ(PlainPrefs::GetInt("is_SM_Unlock"), 1);
  EXPECT_EQ(PlainPrefs::GetInt("lowest"), INT_MIN);
  EXPECT_EQ(PlainPrefs::GetFloat("BGMVolume"), 0.7f);
  // Compared exactly, without a tolerance: the stored text must lead back to the very same float.
  EXPECT_EQ(PlainPrefs::GetFloat("tiny"), -1.25e-7f);
  EXPECT_EQ(PlainPrefs::GetString("name"), "Ünïcode | text");
  EXPECT_EQ(PlainPrefs::GetInt("userCoins"), 3) << "the two stores keep their own keys";
  EXPECT_EQ(ProtectedPrefs::GetInt("userCoins"), 1000);
  EXPECT_EQ(ProtectedPrefs::GetInt("userEarnedCoins"), -150);
  EXPECT_EQ(ProtectedPrefs::GetString("Exhibition"), document);
  EXPECT_FALSE(PlainPrefs::HasKey("gone"));
  EXPECT_FALSE(ProtectedPrefs::HasKey("goneToo"));
  // A missing key or one of another type gives the fallback.
  EXPECT_EQ(PlainPrefs::GetInt("BGMVolume", 7), 7);
  EXPECT_EQ(ProtectedPrefs::GetString("userCoins", "none"), "none");
  EXPECT_EQ(ProtectedPrefs::GetInt("never", -1), -1);
  // Numbers are stored in one fixed form, whatever the locale.
  RawDb raw(db());
  // 0.7f is really about 0.69999999; the stored form is the short text that still reads back as
  // that float.
  EXPECT_EQ(raw.Query("SELECT value FROM plain WHERE key = 'BGMVolume'"), "0.7");
  EXPECT_EQ(raw.Query("SELECT value FROM plain WHERE key = 'lowest'"), "-2147483648");
}

TEST_F(StoreTest, DeleteAllEmptiesOneStoreOnlyAndLaterWritesSurvive) {
  Open();
  PlainPrefs::SetInt("LoftMeterAdded", 1);
  ProtectedPrefs::SetInt("userCoins", 1000);
  ProtectedPrefs::SetInt("userTickets", 10);
  engine.Tick();
  ProtectedPrefs::DeleteAll();
  // Set in the same frame as DeleteAll and after it, so the commit must keep that order: clearing
  // last would lose this value.
  ProtectedPrefs::SetInt("userXP", 2);
  EXPECT_FALSE(ProtectedPrefs::HasKey("userCoins"));
  Reopen();
  EXPECT_TRUE(PlainPrefs::HasKey("LoftMeterAdded"));
  EXPECT_FALSE(ProtectedPrefs::HasKey("userCoins"));
  EXPECT_FALSE(ProtectedPrefs::HasKey("userTickets"));
  EXPECT_EQ(ProtectedPrefs::GetInt("userXP"), 2);
}

TEST_F(StoreTest, ProtectedKeysAndValuesNeverReachTheFileInClear) {
  Open();
  ProtectedPrefs::SetString("teamlistPremierLeague", "<cricket>Secret Eleven</cricket>");
  PlainPrefs::SetString("InstallationPopup", "VisibleFlag");
  ASSERT_TRUE(store().Flush());
  // Freshly committed rows may still be in the write-ahead log, so both files are searched.
  std::string bytes = ReadBytes(db()) + ReadBytes(db() + "-wal");
  EXPECT_EQ(bytes.find("teamlistPremierLeague"), std::string::npos);
  EXPECT_EQ(bytes.find("Secret Eleven"), std::string::npos);
  // Proves that the search covers the place where values end up; without it the two checks above
  // would also pass on empty files.
  EXPECT_NE(bytes.find("VisibleFlag"), std::string::npos);
}

TEST_F(StoreTest, AFramesWritesAreSeenAtOnceAndCommittedTogetherAtItsEnd) {
  Open();
  ProtectedPrefs::SetInt("userCoins", 900);
  ProtectedPrefs::SetInt("userTickets", 12);
  PlainPrefs::SetInt("LoftMeterAdded", 1);
  EXPECT_EQ(ProtectedPrefs::GetInt("userCoins"), 900);
  RawDb raw(db());
  // Both tables exist from Open on, or Count would throw here; they are just empty until the frame
  // ends.
  EXPECT_EQ(raw.Count("protected") + raw.Count("plain"), 0);
  engine.Tick();
  EXPECT_EQ(raw.Count("protected"), 2);
  EXPECT_EQ(raw.Count("plain"), 1);
  EXPECT_FALSE(store().pending());
}

TEST_F(StoreTest, AGameThatDiesKeepsItsCommittedFramesOnlyAndFreesTheFolder) {
  // Forked before the parent opens its store, so no SQLite connection or folder lock is carried
  // into the child.
  pid_t pid = ::fork();
  if (pid == 0) {
    Engine child;
    // _exit runs no destructors, so the child can't remove the folder it shares with the parent.
    // Code 2 tells the parent that the child never got its store open.
    if (!child.Get<DataStore>().Open(dir.path()).ok()) ::_exit(2);
    ProtectedPrefs::SetInt("userCoins", 500);
    ProtectedPrefs::SetInt("userTickets", 5);
    child.Tick();
    // The second frame is never ticked, so both of its values must be lost together: the parent
    // expects 500 and 5, not a mix with 0 or 99.
    ProtectedPrefs::SetInt("userCoins", 0);
    ProtectedPrefs::SetInt("userTickets", 99);
    ::_exit(0);  // dies before the frame ends, without closing anything
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // Succeeds only if the folder's lock went away with the dead process.
  Open();
  EXPECT_EQ(ProtectedPrefs::GetInt("userCoins"), 500);
  EXPECT_EQ(ProtectedPrefs::GetInt("userTickets"), 5);
}

TEST(StoreFailureTest, AFailedCommitKeepsTheFileWholeAndIsRetriedUntilItSucceeds) {
  test::FaultVfs::Register();
  sqlite3* writer = nullptr;  // another connection that holds the write lock
  struct Case {
    const char* name;
    std::function<void(Save&)> breakIt, fixIt;
  } cases[] = {
      {"disk full", [](Save&) { test::FaultVfs::FailWrites(SQLITE_FULL); },
       [](Save&) { test::FaultVfs::FailWrites(0); }},
      {"write error", [](Save&) { test::FaultVfs::FailWrites(SQLITE_IOERR_WRITE); },
       [](Save&) { test::FaultVfs::FailWrites(0); }},
      {"locked by another writer",
       [&](Save& s) {
         sqlite3_open(s.db().c_str(), &writer);
         // BEGIN IMMEDIATE takes the write lock at once while readers can go on, so the store
         // can't commit but RawDb can still count rows.
         ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
       },
       [&](Save&) {
         sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
         sqlite3_close(writer);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log::ClearRecent();
    Save s;
    s.Open(test::FaultVfs::kName);
    ProtectedPrefs::SetInt("userCoins", 100);
    PlainPrefs::SetInt("InstallationPopup", 1);
    // The last good frame: one protected row and one plain row.
    s.engine.Tick();

    c.breakIt(s);
    std::string document(20000, 'd');
    ProtectedPrefs::SetInt("userCoins", 40);
    ProtectedPrefs::SetInt("userTickets", 7);
    ProtectedPrefs::SetString("Exhibition", document);
    PlainPrefs::DeleteKey("InstallationPopup");
    // The first failed try. The new values stay in memory, where the game goes on reading them.
    s.engine.Tick();
    EXPECT_TRUE(s.store().pending());
    EXPECT_EQ(ProtectedPrefs::GetInt("userCoins"), 40);
    {
      RawDb raw(s.db());
      // Had the failed frame got through, there would be 3 protected rows and no plain one; a
      // half-written frame would show other counts.
      EXPECT_EQ(raw.Count("protected"), 1) << "the file holds the last good frame";
      EXPECT_EQ(raw.Count("plain"), 1);
    }
    s.engine.Tick(125);  // two more failed tries
    EXPECT_EQ(Occurrences("Could not save the game"), 1);

    c.fixIt(s);
    // Tries come a second, or 60 ticks, apart. Counted from the first failure, the 125 ticks above
    // cover the tries at about 60 and 120. These 20 lead to 145, still short of 180, and the next
    // 50 lead to 195, past it.
    s.engine.Tick(20);
    EXPECT_TRUE(s.store().pending()) << "the next try waits for its second";
    s.engine.Tick(50);
    EXPECT_FALSE(s.store().pending());
    EXPECT_EQ(Occurrences("saved again"), 1);
    s.Reopen();
    EXPECT_EQ(ProtectedPrefs::GetInt("userCoins"), 40);
    EXPECT_EQ(ProtectedPrefs::GetInt("userTickets"), 7);
    EXPECT_EQ(ProtectedPrefs::GetString("Exhibition"), document);
    EXPECT_FALSE(PlainPrefs::HasKey("InstallationPopup"));
  }
}

// A save on a small disk of its own.
struct SmallDiskTest : ::testing::Test {
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running.
    if (!disk.mounted()) GTEST_SKIP() << "a small disk needs root to mount";
  }
  DataStore& store() { return engine.Get<DataStore>(); }
  ::testing::AssertionResult Open() {
    // Returned as a result instead of asserted here, so that ASSERT_TRUE(Open()) ends the test
    // itself and shows the store's message.
    StoreOpenResult opened = store().Open(dir.path());
    return opened.ok() ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << opened.message;
  }

  // The order of these three matters: the disk is mounted on the folder before the engine exists,
  // and on the way out the engine goes first, then the mount, then the folder.
  TempDir dir;
  SmallDisk disk{dir.path()};
  Engine engine{EngineOptions{1, std::make_shared<ManualClock>()}};
};

// The game may start while the disk is full: it must still find what it stored, play on, and save once there
// is room, as it does when the disk fills during play.
TEST_F(SmallDiskTest, AStartOnAFullDiskFindsWhatWasStoredAndSavesOnceThereIsRoom) {
  ASSERT_TRUE(Open());
  ProtectedPrefs::SetInt("userCoins", 500);
  PlainPrefs::SetInt("isluagueUnlock", 1);
  engine.Tick();
  store().Close();

  disk.Fill();
  // Both starts must read 500. The 700 set by the first can't be written by its tick or its close,
  // so the second start finds the same stored value, now after a stop with unsaved changes.
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start == 0 ? "after a clean stop" : "after a stop that could not save");
    ASSERT_TRUE(Open());
    EXPECT_EQ(ProtectedPrefs::GetInt("userCoins"), 500);
    EXPECT_EQ(PlainPrefs::GetInt("isluagueUnlock"), 1);
    ProtectedPrefs::SetInt("userCoins", 700);
    engine.Tick();
    EXPECT_TRUE(store().pending());
    store().Close();
  }

  // A third start on the full disk: the tick below fails to save 900, then room is made, and 70
  // ticks are enough to reach the retry due after 60.
  ASSERT_TRUE(Open());
  ProtectedPrefs::SetInt("userCoins", 900);
  engine.Tick();
  disk.Free();
  engine.Tick(70);
  EXPECT_FALSE(store().pending());
  store().Close();
  ASSERT_TRUE(Open());
  EXPECT_EQ(ProtectedPrefs::GetInt("userCoins"), 900);
  store().Close();
}

// A saved match is written after every ball: the log of those writes must not grow until it fills a small
// disk, or the game stops saving with the disk full of its own stale writes.
TEST_F(SmallDiskTest, TheSavesOwnLogNeverFillsASmallDisk) {
  ASSERT_TRUE(Open());
  std::string document(20000, 'b');
  // 300 documents of 20000 bytes make about 6 MB, six times the disk, so the loop can't finish
  // unless the log's space is used again.
  for (int ball = 0; ball < 300; ++ball) {
    // Eight digits replace eight characters, so the content differs from ball to ball while the
    // length stays at 20000.
    document.replace(0, 8, fmt::format("{:08}", ball));
    ProtectedPrefs::SetString("Exhibition", document);
    ProtectedPrefs::SetInt("userCoins", ball);
    engine.Tick();
    ASSERT_FALSE(store().pending()) << "ball " << ball;
  }
  store().Close();
  ASSERT_TRUE(Open());
  EXPECT_EQ(ProtectedPrefs::GetInt("userCoins"), 299);
  store().Close();
}

TEST_F(StoreTest, AChangedOrMovedProtectedValueReadsAsMissingAndIsLoggedOnce) {
  Open();
  ProtectedPrefs::SetInt("userCoins", 1000);
  ProtectedPrefs::SetInt("userTickets", 10);
  ProtectedPrefs::SetInt("userXP", 3);
  ProtectedPrefs::SetString("Settings", "1|1|1|1|");
  // The rows are edited behind the store's back, so it is closed first; the block below ends
  // before the store opens again, which closes RawDb's connection too.
  store().Close();
  {
    InstallKey key;
    std::string error;
    // The rows are stored under ids made with the install key, so the test needs the same key to
    // find them.
    ASSERT_EQ(ReadKeyFile(this->key(), key, error), KeyFileRead::loaded);
    Sealer sealer;
    sealer.SetKey(key);
    RawDb raw(db());
    std::string coins = sealer.EntryId("userCoins"), tickets = sealer.EntryId("userTickets");
    std::string xp = sealer.EntryId("userXP");
    std::string changed = raw.Sealed(coins);
    // One flipped bit in the last byte must be enough for the value to be rejected.
    changed.back() ^= 1;
    raw.SetSealed(coins, changed);
    // Both values are read before either is written back; otherwise the second read would return
    // the one just put there. After the swap each value is intact but sits under the other's id,
    // so a check of the bytes alone would accept it.
    std::string t = raw.Sealed(tickets), x = raw.Sealed(xp);
    raw.SetSealed(tickets, x);
    raw.SetSealed(xp, t);
  }
  Open();
  EXPECT_EQ(ProtectedPrefs::GetInt("userCoins", -1), -1);
  EXPECT_FALSE(ProtectedPrefs::HasKey("userCoins"));
  EXPECT_FALSE(ProtectedPrefs::HasKey("userTickets"));
  EXPECT_FALSE(ProtectedPrefs::HasKey("userXP"));
  EXPECT_EQ(ProtectedPrefs::GetString("Settings"), "1|1|1|1|");
  // GetInt and HasKey have both asked for this key by now, yet one message is expected.
  EXPECT_EQ(Occurrences("\"userCoins\" failed its check"), 1);
  EXPECT_TRUE(FilesLike(dir.path(), "save.db.broken").empty()) << "one bad value does not set the save aside";

  // A rejected entry must not block its key: a new value replaces it and survives.
  ProtectedPrefs::SetInt("userCoins", 5);
  Reopen();
  EXPECT_EQ(ProtectedPrefs::GetInt("userCoins"), 5);
}

// Builds a save with a few pages of rows.
void FillSave(Save& s) {
  s.Open();
  // 200 rows of at least 100 bytes come to over 20000 bytes, enough for the damage case to need
  // more than two 4096-byte blocks.
  for (int i = 0; i < 200; ++i) PlainPrefs::SetString("row" + std::to_string(i), std::string(100, 'r'));
  ProtectedPrefs::SetInt("userCoins", 1234);
  // The tests take save.db alone as the whole save, so closing must leave nothing they need in the
  // log beside it.
  s.store().Close();
}

TEST(StoreRecoveryTest, ADamagedSaveIsSetAsideWholeAndAFreshOneStarted) {
  struct Case {
    const char* name;
    std::function<void(Save&)> damage;
  } cases[] = {
      {"not a database", [](Save& s) { WriteBytes(s.db(), std::string(5000, '#')); }},
      {"damaged pages",
       [](Save& s) {
         FillSave(s);
         std::string bytes = ReadBytes(s.db());
         ASSERT_GT(bytes.size(), 8192u);
         // The first 4096 bytes, which hold SQLite's file header, stay as they are: the file still
         // looks like a database, and the damage shows only further in.
         std::fill(bytes.begin() + 4096, bytes.end(), '\xa5');
         WriteBytes(s.db(), bytes);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Save s;
    c.damage(s);
    std::string original = ReadBytes(s.db());
    s.Open();
    auto aside = FilesLike(s.dir.path(), "save.db.broken-");
    ASSERT_EQ(aside.size(), 1u);
    // The file set aside must match byte for byte, so nothing may be repaired or written in it
    // first.
    EXPECT_EQ(ReadBytes(aside[0]), original);
    EXPECT_FALSE(PlainPrefs::HasKey("row1"));
    ProtectedPrefs::SetInt("userCoins", 7);
    s.Reopen();
    EXPECT_EQ(ProtectedPrefs::GetInt("userCoins"), 7);

    // Damaged again within the same second: set aside under a second name, the first kept.
    s.store().Close();
    WriteBytes(s.db(), "still not a database");
    s.Open();
    aside = FilesLike(s.dir.path(), "save.db.broken-");
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_EQ(ReadBytes(aside[0]), original);
    // The index relies on the later name sorting after the earlier one.
    EXPECT_EQ(ReadBytes(aside[1]), "still not a database");
  }
}

TEST(StoreRecoveryTest, ASaveWhoseKeyIsLostIsSetAsideWithTheKeyThatDidNotFit) {
  struct Case {
    const char* name;
    std::function<void(const std::string& key)> lose;
    // False for the removed key, which leaves no file to keep. A key of the right length that
    // doesn't fit and one that is too short are both kept.
    bool keyKeptAside;
  } cases[] = {
      {"key removed", [](const std::string& key) { ::unlink(key.c_str()); }, false},
      {"key replaced", [](const std::string& key) { WriteBytes(key, std::string(32, 'k')); }, true},
      {"key cut short", [](const std::string& key) { WriteBytes(key, "short"); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Save s;
    FillSave(s);
    // Copied before the key is lost, for the restored save at the end.
    std::string saved = ReadBytes(s.db()), goodKey = ReadBytes(s.key());
    c.lose(s.key());
    std::string lostKey = ReadBytes(s.key());
    s.Open();
    EXPECT_FALSE(ProtectedPrefs::HasKey("userCoins"));
    EXPECT_FALSE(PlainPrefs::HasKey("row1")) << "a fresh save";
    // The save is set aside in all three cases, as its protected values can't be read under
    // another key.
    auto aside = FilesLike(s.dir.path(), "save.db.broken-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), saved);
    auto keys = FilesLike(s.dir.path(), "install.key.broken-");
    ASSERT_EQ(keys.size(), c.keyKeptAside ? 1u : 0u);
    if (c.keyKeptAside) {
      EXPECT_EQ(ReadBytes(keys[0]), lostKey);
    }
    EXPECT_EQ(ReadBytes(s.key()).size(), 32u);
    EXPECT_EQ(Mode(s.key()), 0600);

    // With its own key, the save that was set aside still opens whole.
    Save restored;
    // Both files are put in place before the store opens, or it would start a fresh save with a
    // new key. The first Save is still open in its own folder, and the prefs calls must now reach
    // this later one.
    WriteBytes(restored.db(), saved);
    WriteBytes(restored.key(), goodKey);
    restored.Open();
    EXPECT_EQ(ProtectedPrefs::GetInt("userCoins"), 1234);
  }
}

TEST_F(StoreTest, ASecondCopyOnTheSameFolderIsRefusedUntilTheFirstCloses) {
  Open();
  ProtectedPrefs::SetInt("userCoins", 10);
  DataStore other;
  StoreOpenResult r = other.Open(dir.path());
  EXPECT_EQ(r.status, StoreOpenResult::Status::locked);
  EXPECT_THAT(r.message, HasSubstr(dir.path()));
  // The refused attempt must leave the first store working, so it still ends its frame and closes
  // normally.
  engine.Tick();
  store().Close();
  EXPECT_TRUE(other.Open(dir.path()).ok());
}

// A copy of the game killed a moment ago may still hold the lock while the system tears it down.
TEST_F(StoreTest, AStartWaitsForACopyThatIsGoingDown) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t going = fork();
  if (going == 0) {
    // The child holds just the folder lock, without a store, and says through the pipe when it has
    // it.
    FolderLock held;
    std::string error;
    const bool ok = held.Acquire(dir / "lock", error) == FolderLock::Result::acquired;
    (void)!write(ready[1], "x", 1);
    // Keeps the lock for 0.4 seconds while the parent is already opening, so Open has to wait at
    // least that long before it gives up.
    usleep(400'000);
    // Leaves without running destructors: the lock ends with the process, as for a killed game,
    // and the shared temporary folder is not removed. The exit code tells the parent whether the
    // lock was really held.
    std::_Exit(ok ? 0 : 1);
  }
  char x = 0;
  // Blocks until the child has tried for the lock, so Open can't get in ahead of it.
  ASSERT_EQ(read(ready[0], &x, 1), 1);
  EXPECT_TRUE(store().Open(dir.path()).ok());
  int status = 0;
  waitpid(going, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  close(ready[0]), close(ready[1]);
}

TEST_F(StoreTest, TheFolderAndTheKeyAreTheOwnersAlone) {
  // Neither level exists yet, so Open has to create the whole path.
  std::string folder = dir / "xdg/velmoran";
  ASSERT_TRUE(store().Open(folder).ok());
  EXPECT_EQ(Mode(folder), 0700);
  EXPECT_EQ(Mode(folder + "/install.key"), 0600);
  store().Close();
  ::chmod((folder + "/install.key").c_str(), 0644);
  // With the key file now at 0644, opening must still succeed, report it once and set the mode
  // back to 0600.
  ASSERT_TRUE(store().Open(folder).ok());
  EXPECT_EQ(Occurrences("could be read by other users"), 1);
  EXPECT_EQ(Mode(folder + "/install.key"), 0600);
}

TEST(DataDirTest, TheGivenFolderThenXdgThenHome) {
  // The environment belongs to the whole process, so HOME is put back at the end for the tests
  // that follow.
  std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  struct Case {
    // A folder given here wins and is used as it stands, with nothing added; an empty one means
    // none was given.
    const char* given;
    const char* xdg;
    std::string expected;
  } cases[] = {
      {"/tmp/mine", "/xdg", "/tmp/mine"},
      {"", "/xdg", "/xdg/velmoran-cricket"},
      {"", "relative/xdg", "/home/p/.local/share/velmoran-cricket"},
      {"", nullptr, "/home/p/.local/share/velmoran-cricket"},
  };
  ::setenv("HOME", "/home/p", 1);
  for (const Case& c : cases) {
    // A null removes the variable. The relative path in the third case must be passed over just
    // like a missing one, so both lead to the folder under HOME.
    if (c.xdg)
      ::setenv("XDG_DATA_HOME", c.xdg, 1);
    else
      ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(ResolveDataDir(c.given), c.expected) << c.given << " " << (c.xdg ? c.xdg : "-");
  }
  ::setenv("HOME", home.c_str(), 1);
  ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace vc
