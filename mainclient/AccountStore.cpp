#include "mainclient/AccountStore.h"

#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <vector>

#include "framework/link/Cents.h"
#include "mainclient/FileReplace.h"

namespace {

// Longest text the earlier main client wrote: "%.17g" and a line end.
constexpr std::size_t kMaxOldBalanceText = 64;

}  // namespace

int ReadOldBalanceFile(const std::string& path, std::int64_t* cents) {
  std::vector<std::uint8_t> bytes;
  if (!ReadWholeFile(path, &bytes) || bytes.empty() || bytes.size() > kMaxOldBalanceText) return 0;
  const std::string text(bytes.begin(), bytes.end());
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  while (end && (*end == '\n' || *end == '\r' || *end == ' ')) ++end;
  if (end == text.c_str() || *end != '\0' || !(value >= 0.0)) return 0;
  return CentsOf(value, cents);
}

int CAccountStore::Fail(const char* what) {
  error_ = "The account store " + path_ + " " + what;
  if (db_ && sqlite3_errcode(db_) != SQLITE_OK) error_ += std::string(" (") + sqlite3_errmsg(db_) + ")";
  error_ += ".";
  return 0;
}

int CAccountStore::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

namespace {

// The first column of the first row of sql; 0 when there is none.
int QueryInt(sqlite3* db, const char* sql, std::int64_t* out) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return 0;
  const int found = sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) == SQLITE_INTEGER;
  if (found) *out = sqlite3_column_int64(statement, 0);
  sqlite3_finalize(statement);
  return found ? 1 : 0;
}

// 1 when SQLite finds every page of the store sound.
int IsWhole(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &statement, nullptr) != SQLITE_OK) return 0;
  const bool whole = sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) &&
                     std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "ok") == 0 &&
                     sqlite3_step(statement) == SQLITE_DONE;
  sqlite3_finalize(statement);
  return whole ? 1 : 0;
}

// The new name of a file lasts only once its folder is written.
void SyncFolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

int CAccountStore::Open(const std::string& path, const std::string& oldBalanceFile) {
  Close();
  error_.clear();
  path_ = path;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno != ENOENT) return Refuse("cannot be looked at");
    // Only a store that is missing starts a fresh account.
    if (!MakeStore(oldBalanceFile)) return kStoreFailed;
    if (::stat(path.c_str(), &info) != 0) return Refuse("cannot be looked at");
  }
  if (!S_ISREG(info.st_mode)) return Refuse("is not a file");
  // SQLite would take an empty file for a new database and fill it.
  if (info.st_size == 0) return Refuse("is empty");
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    return Refuse("cannot be opened");
  }
  if (sqlite3_db_readonly(db_, "main") != 0) return Refuse("can only be read");
  if (!Exec("PRAGMA locking_mode = EXCLUSIVE") || !Exec("PRAGMA synchronous = FULL") || !Exec("BEGIN EXCLUSIVE")) {
    if ((sqlite3_errcode(db_) & 0xFF) == SQLITE_BUSY) {
      Fail("is in use by another main client");
      CloseAfterFailure();
      return kStoreInUse;
    }
    return Refuse("cannot be read");
  }
  std::int64_t applicationId = 0, version = 0;
  if (!QueryInt(db_, "PRAGMA application_id", &applicationId) || !QueryInt(db_, "PRAGMA user_version", &version)) {
    return Refuse("cannot be read");
  }
  if (applicationId != kStoreApplicationId) return Refuse("is not a main client account store");
  if (version != 1 && version != kStoreSchemaVersion) return Refuse("was made by another version of the main client");
  // A store cut short or damaged may still answer the first rows read. Its
  // size is taken now that a booking cut off by a kill has been undone.
  std::int64_t pageSize = 0, pages = 0;
  if (!QueryInt(db_, "PRAGMA page_size", &pageSize) || !QueryInt(db_, "PRAGMA page_count", &pages) ||
      ::stat(path.c_str(), &info) != 0 || pageSize * pages != static_cast<std::int64_t>(info.st_size)) {
    return Refuse("is cut short");
  }
  if (!IsWhole(db_)) return Refuse("is damaged");
  if (!ReadBalance()) return Refuse(nullptr);
  const std::string upgrade = "PRAGMA user_version = " + std::to_string(kStoreSchemaVersion);
  if (version == 1 && (!CreateOnline() || !Exec(upgrade.c_str()))) return Refuse("cannot be written");
  if (!ReadOnline()) return Refuse(nullptr);
  // Writing proves the store can take the bookings before any game is given
  // money; an unchanged row would not be written at all.
  if (!WriteBalance("offline", balanceCents_ + 1) || !WriteBalance("offline", balanceCents_) || !Exec("COMMIT")) {
    return Refuse("cannot be written");
  }
  return 0;
}

int CAccountStore::Refuse(const char* what) {
  if (what) Fail(what);
  error_ += " It is left as it is, and the main client stops.";
  CloseAfterFailure();
  return kStoreFailed;
}

void CAccountStore::CloseAfterFailure() {
  if (db_ && !sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
  sqlite3_close(db_);
  db_ = nullptr;
}

int CAccountStore::MakeStore(const std::string& oldBalanceFile) {
  // Made whole beside its place and then put there, so a start that is cut
  // short leaves either no store or a whole one, never an empty file.
  const std::string fresh = path_ + ".new";
  const std::string freshJournal = fresh + "-journal";
  ::unlink(fresh.c_str());
  ::unlink(freshJournal.c_str());
  bool made = sqlite3_open_v2(fresh.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
              Exec("PRAGMA synchronous = FULL") && Exec("BEGIN EXCLUSIVE");
  made = made && CreateSchema(oldBalanceFile) && Exec("COMMIT");
  if (!made && error_.empty()) Fail("cannot be made");
  if (db_ && !sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
  sqlite3_close(db_);
  db_ = nullptr;
  // link, unlike rename, never replaces a store that appeared meanwhile.
  if (made && ::link(fresh.c_str(), path_.c_str()) != 0) {
    made = false;
    Fail("cannot be made");
  }
  ::unlink(fresh.c_str());
  ::unlink(freshJournal.c_str());
  if (made) SyncFolderOf(path_);
  return made ? 1 : 0;
}

void CAccountStore::Close() {
  if (!db_) return;
  sqlite3_close(db_);
  db_ = nullptr;
}

int CAccountStore::ReadBalance() {
  std::int64_t cents = -1;
  if (!QueryInt(db_, "SELECT balance_cents FROM account WHERE kind = 'offline'", &cents)) {
    return Fail("holds no balance");
  }
  if (cents < 0 || cents > kMaxCents) return Fail("holds a balance out of range");
  balanceCents_ = cents;
  return 1;
}

int CAccountStore::CreateSchema(const std::string& oldBalanceFile) {
  std::int64_t start = kStartBalanceCents;
  if (!oldBalanceFile.empty() && ::access(oldBalanceFile.c_str(), F_OK) == 0 &&
      !ReadOldBalanceFile(oldBalanceFile, &start)) {
    error_ = "The balance file " + oldBalanceFile + " holds no balance; it is left as it is and no account store is made.";
    return 0;
  }
  const std::string sql = "PRAGMA application_id = " + std::to_string(kStoreApplicationId) +
                          "; PRAGMA user_version = " + std::to_string(kStoreSchemaVersion) +
                          "; CREATE TABLE account (kind TEXT PRIMARY KEY NOT NULL,"
                          " balance_cents INTEGER NOT NULL CHECK (balance_cents >= 0));"
                          " INSERT INTO account (kind, balance_cents) VALUES ('offline', 0);";
  if (!Exec(sql.c_str()) || !WriteBalance("offline", start) || !CreateOnline()) return Fail("cannot be written");
  balanceCents_ = start;
  return ReadOnline();
}

int CAccountStore::WriteBalance(const char* kind, std::int64_t cents) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_, "UPDATE account SET balance_cents = ?1 WHERE kind = ?2", -1, &statement, nullptr) !=
      SQLITE_OK) {
    return 0;
  }
  sqlite3_bind_int64(statement, 1, cents);
  sqlite3_bind_text(statement, 2, kind, -1, SQLITE_STATIC);
  const bool done = sqlite3_step(statement) == SQLITE_DONE && sqlite3_changes(db_) == 1;
  sqlite3_finalize(statement);
  return done ? 1 : 0;
}

int CAccountStore::Book(std::int64_t deltaCents) { return BookKind("offline", &balanceCents_, deltaCents); }

int CAccountStore::BookOnline(std::int64_t deltaCents) { return BookKind("online", &online_.balance, deltaCents); }

int CAccountStore::BookKind(const char* kind, std::int64_t* balance, std::int64_t deltaCents) {
  if (!db_) return Fail("is not open");
  std::int64_t next = *balance + deltaCents;
  if (next < 0) next = 0;  // two programs that both lose all they were given
  if (next > kMaxCents) next = kMaxCents;
  if (Exec("BEGIN IMMEDIATE") && WriteBalance(kind, next) && Exec("COMMIT")) {
    *balance = next;
    return 1;
  }
  Fail("cannot be written");
  if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
  return 0;
}
