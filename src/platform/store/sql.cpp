/*
 * Wraps one SQLite connection and its prepared statements, reporting failure through return
 * values. A statement is prepared when constructed, then bound, stepped, read by column and reset
 * for its next use. Statements must be destroyed before their connection, since sqlite3_close
 * refuses to close while any remain.
 */
#include "platform/store/sql.h"

namespace vc {

SqlStatement::SqlStatement(sqlite3* db, const char* sql) {
  // After a failed prepare stmt_ is null; ok() shows it, and Step() then answers SQLITE_MISUSE,
  // which makes Run() return false.
  if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
}

SqlStatement& SqlStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text at once, so the view need not last until Step().
  // Parameter indexes start at 1.
  sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return *this;
}

SqlStatement& SqlStatement::BindBlob(int index, std::string_view bytes) {
  sqlite3_bind_blob(stmt_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
  return *this;
}

SqlStatement& SqlStatement::Bind(int index, int value) {
  sqlite3_bind_int(stmt_, index, value);
  return *this;
}

int SqlStatement::Step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_MISUSE; }

bool SqlStatement::Run() {
  int rc = Step();
  while (rc == SQLITE_ROW) rc = Step();
  // Reset also clears the bindings, so each parameter must be bound again before the next run.
  Reset();
  return rc == SQLITE_DONE;
}

void SqlStatement::Reset() {
  if (!stmt_) return;
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

std::string_view SqlStatement::Text(int column) const {
  // The text call comes before sqlite3_column_bytes because it may convert the value and change
  // its length. The view is into SQLite's memory and ends with the next Step() or Reset().
  auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  return p ? std::string_view(p, sqlite3_column_bytes(stmt_, column)) : std::string_view();
}

std::string_view SqlStatement::Blob(int column) const {
  auto* p = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
  return p ? std::string_view(p, sqlite3_column_bytes(stmt_, column)) : std::string_view();
}

std::unique_ptr<SqlDb> SqlDb::Open(const std::string& path, const std::string& vfs, int& code, std::string& error) {
  sqlite3* db = nullptr;
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  code = sqlite3_open_v2(path.c_str(), &db, flags, vfs.empty() ? nullptr : vfs.c_str());
  if (code != SQLITE_OK) {
    // A failed open usually still yields a handle that holds the message, so the text is copied
    // before the handle is closed.
    error = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_extended_result_codes(db, 1);
  return std::unique_ptr<SqlDb>(new SqlDb(db));
}

SqlDb::~SqlDb() { sqlite3_close(db_); }

bool SqlDb::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::string SqlDb::QueryText(const char* sql) {
  SqlStatement s(db_, sql);
  return s.Step() == SQLITE_ROW ? std::string(s.Text(0)) : std::string();
}

void SqlDb::KeepLogOnClose() { sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

void SqlDb::KeepCompanionsOnClose() {
  int keep = 1;
  sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
  Exec("PRAGMA journal_size_limit=0");
}

}  // namespace vc
