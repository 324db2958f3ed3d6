#pragma once
// A thin hold on SQLite for the store: one connection and its prepared statements. Not for game code.

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

namespace vc {

class SqlStatement {
 public:
  SqlStatement(sqlite3* db, const char* sql);
  ~SqlStatement() { sqlite3_finalize(stmt_); }
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;

  bool ok() const { return stmt_ != nullptr; }
  SqlStatement& Bind(int index, std::string_view text);
  SqlStatement& BindBlob(int index, std::string_view bytes);
  SqlStatement& Bind(int index, int value);
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  // Steps to the end and resets; true when it reached SQLITE_DONE.
  bool Run();
  void Reset();
  std::string_view Text(int column) const;
  std::string_view Blob(int column) const;
  int Int(int column) const { return sqlite3_column_int(stmt_, column); }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

class SqlDb {
 public:
  // Opens or creates the file; `vfs` empty for the default one. Null with the SQLite code and message on
  // failure.
  static std::unique_ptr<SqlDb> Open(const std::string& path, const std::string& vfs, int& code, std::string& error);
  ~SqlDb();
  SqlDb(const SqlDb&) = delete;
  SqlDb& operator=(const SqlDb&) = delete;

  bool Exec(const char* sql);
  // The first column of the first row, or empty.
  std::string QueryText(const char* sql);
  int code() const { return sqlite3_extended_errcode(db_); }
  std::string error() const { return sqlite3_errmsg(db_); }
  bool inTransaction() const { return !sqlite3_get_autocommit(db_); }
  // Closing will not checkpoint: the write-ahead log stays beside the file as it is.
  void KeepLogOnClose();
  // Closing leaves the write-ahead log (emptied, once all of it is in the file) and its index beside the
  // file, so that the next open needs no room on the disk to make them again.
  void KeepCompanionsOnClose();
  sqlite3* raw() const { return db_; }

 private:
  explicit SqlDb(sqlite3* db) : db_(db) {}
  sqlite3* db_;
};

// True for the codes that mean the file itself is damaged or not a database.
inline bool IsDamaged(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace vc
