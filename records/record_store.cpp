/*
 * Opens the record's SQLite file, brings its schema up to date, and wraps connection and prepared
 * statements so that SQLite's error codes become StoreError exceptions. Opening reports
 * differently: a StoreError raised there is turned into a StoreOpening with a failure kind and a
 * one-line message, and only a successful one carries a store. The store owns the connection and
 * each Statement borrows it, so statements must be destroyed before the store. Errors met later
 * are sorted by IsDamage and IsBusy and worded by DescribeStoreError.
 */
#include "records/record_store.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include <sqlite3.h>

#include <system_error>

#include "records/record_migrations.h"
#include "records/user_data_folder.h"

namespace velmora::records {

namespace fs = std::filesystem;

namespace {

// sqlite3_errmsg describes the connection's most recent call, so this must run before anything
// else uses db. Open and DescribeStoreError later cut the message at its last ": ", the separator
// added here.
[[noreturn]] void Fail(sqlite3* db, int code, std::string_view what) {
  throw StoreError(code, std::string(what) + ": " + sqlite3_errmsg(db));
}

// The one line for a file this program will not use.
StoreOpening Refuse(StoreFailure failure, const fs::path& file, const std::string& fault) {
  StoreOpening opening;
  opening.failure = failure;
  opening.message = file.string() + " " + fault + "; it is left as it is";
  return opening;
}

// The low byte of an extended result code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and
// 517 & 0xff is 5, SQLITE_BUSY. Without the mask, extended codes would fall through to CannotOpen.
StoreFailure FailureOf(int code) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
      return StoreFailure::NotADatabase;
    case SQLITE_CORRUPT:
      return StoreFailure::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return StoreFailure::Busy;
    default:
      return StoreFailure::CannotOpen;
  }
}

std::string FaultText(StoreFailure failure, const std::string& detail) {
  switch (failure) {
    case StoreFailure::NotADatabase:
      return "is not an SQLite database";
    case StoreFailure::Damaged:
      return "is damaged (" + detail + ")";
    default:
      return "cannot be opened (" + detail + ")";
  }
}

// A newly created database has user_version 0, so every migration is still ahead of it.
int ReadUserVersion(sqlite3* db) {
  Statement version(db, "PRAGMA user_version");
  version.Step();
  return static_cast<int>(version.Int(0));
}

// integrity_check reads every page: an overwritten page fails it even when
// no statement has met it yet.
std::string IntegrityFault(sqlite3* db) {
  Statement check(db, "PRAGMA integrity_check(20)");
  std::string fault;
  while (check.Step()) {
    std::string line = check.Text(0);
    if (line == "ok") continue;
    if (!fault.empty()) return fault + " …";
    fault = line;
  }
  return fault;
}

// Brings the database to the newest version, one migration per
// transaction. The version is read again inside the transaction: another
// program may have migrated meanwhile.
void Migrate(sqlite3* db, std::span<const Migration> migrations, int versionFound) {
  // A database found at version 1 with three migrations known skips the first and runs 2 and 3.
  // Each commits on its own, so a failure in 3 leaves a usable version 2.
  for (const Migration& migration : migrations) {
    if (migration.version <= versionFound) continue;
    auto exec = [&](const std::string& sql) {
      char* error = nullptr;
      const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
      if (code == SQLITE_OK) return;
      // The message belongs to SQLite's allocator, so it is copied before being freed; freeing
      // null is harmless.
      std::string text = error ? error : sqlite3_errstr(code);
      sqlite3_free(error);
      throw StoreError(code, "version " + std::to_string(migration.version) + " (" + migration.purpose +
                                 ") could not be made: " + text);
    };
    // IMMEDIATE takes the write lock at once, so no other program can change the version between
    // the read below and the commit. It stands outside the try because a failed BEGIN leaves
    // nothing to roll back.
    exec("BEGIN IMMEDIATE");
    try {
      if (ReadUserVersion(db) < migration.version) {
        exec(migration.sql);
        exec("PRAGMA user_version = " + std::to_string(migration.version));
      }
      exec("COMMIT");
    } catch (...) {
      // The result is ignored so that the caller gets the error that caused the rollback, not one
      // from the rollback itself.
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }
}

}  // namespace

// The length is passed, so the text need not end in a zero byte. Only the first statement in it is
// compiled. On failure SQLite sets the handle to null, so nothing leaks although the destructor
// does not run after a throwing constructor.
Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
  const int code = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
  if (code != SQLITE_OK) Fail(db, code, "cannot prepare \"" + std::string(sql.substr(0, 40)) + "\"");
}

Statement::~Statement() { sqlite3_finalize(statement_); }

// Parameters count from 1, while the columns read below count from 0. A statement that has been
// stepped must be Reset before it is bound again.
Statement& Statement::Bind(int index, int64_t value) {
  const int code = sqlite3_bind_int64(statement_, index, value);
  if (code != SQLITE_OK) Fail(db_, code, "cannot bind");
  return *this;
}

Statement& Statement::Bind(int index, double value) {
  const int code = sqlite3_bind_double(statement_, index, value);
  if (code != SQLITE_OK) Fail(db_, code, "cannot bind");
  return *this;
}

// SQLITE_TRANSIENT makes SQLite copy the text at once. ProblemShown relies on this: it binds
// temporary dump() strings that are gone by the time Run is called.
Statement& Statement::Bind(int index, std::string_view text) {
  const int code =
      sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  if (code != SQLITE_OK) Fail(db_, code, "cannot bind");
  return *this;
}

Statement& Statement::BindNull(int index) {
  const int code = sqlite3_bind_null(statement_, index);
  if (code != SQLITE_OK) Fail(db_, code, "cannot bind");
  return *this;
}

// True means a row is ready to read, false that the statement has finished. Fail does not return,
// so no value is needed after it.
bool Statement::Step() {
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  Fail(db_, code, "statement failed");
}

void Statement::Run() {
  while (Step()) {
  }
}

// sqlite3_reset repeats the error of the last step, already thrown by Step, so its result is
// ignored. Resetting keeps the old bindings; clearing them turns parameters not bound again into
// NULL.
void Statement::Reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

// Ask for the type before reading the value: SQLite leaves the type undefined once a read has
// converted the column.
bool Statement::IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

bool Statement::IsInteger(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_INTEGER; }

// SQLite converts rather than fails: NULL reads as 0 and the text '12' as 12, so a caller that
// must tell them apart checks IsNull or IsInteger first.
int64_t Statement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

double Statement::Real(int column) const { return sqlite3_column_double(statement_, column); }

// The byte count is asked for after the text, because fetching the text may convert the value and
// change its length. NULL comes back as an empty string.
std::string Statement::Text(int column) const {
  const unsigned char* text = sqlite3_column_text(statement_, column);
  return text ? std::string(reinterpret_cast<const char*>(text),
                            static_cast<size_t>(sqlite3_column_bytes(statement_, column)))
              : std::string();
}

StoreOpening RecordStore::Open(const fs::path& file, OpenOptions options) {
  return Open(file, Migrations(), options);
}

StoreOpening RecordStore::Open(const fs::path& file, std::span<const Migration> migrations, OpenOptions options) {
  std::error_code error;
  const bool existed = fs::exists(file, error);
  if (!existed && !options.create && !error) {
    StoreOpening opening;
    opening.failure = StoreFailure::Missing;
    opening.message = "no record has been kept yet (" + file.string() + " does not exist)";
    return opening;
  }
  // Only a missing file is created; an existing one is opened as it is.
  const int flags = SQLITE_OPEN_READWRITE | (existed ? 0 : SQLITE_OPEN_CREATE);
  sqlite3* db = nullptr;
  int code = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
  if (code != SQLITE_OK) {
    // SQLite usually hands back a connection even when opening fails: it holds the error text,
    // which is copied first, and it must still be closed.
    const std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    sqlite3_close(db);
    return Refuse(StoreFailure::CannotOpen, file, FaultText(StoreFailure::CannotOpen, detail));
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, options.busyTimeoutMs);
  const int known = static_cast<int>(migrations.size());
  try {
    // A read under a shared lock, which a writer elsewhere does not block.
    // It reads the header and the first page: "not a database" shows here,
    // and so does a file cut short of the length its header gives.
    const int version = ReadUserVersion(db);
    // The version is compared before anything is changed, so a file from a newer program is
    // refused unmigrated. No exception is thrown here, hence the explicit close.
    if (version > known) {
      sqlite3_close(db);
      return Refuse(StoreFailure::NewerVersion, file,
                    "was written by a newer program (record version " + std::to_string(version) +
                        ", this one knows up to " + std::to_string(known) + ")");
    }
    // The schema's pages, which every later statement needs.
    Statement(db, "SELECT count(*) FROM sqlite_master").Run();
    // Off by default in SQLite, and only switchable outside a transaction.
    Statement(db, "PRAGMA foreign_keys = ON").Run();
    if (version < known) Migrate(db, migrations, version);
  } catch (const StoreError& fault) {
    // Unwinding has already finalized the statements used in the try block, so the connection can
    // close, and the exception keeps its own copy of the message.
    sqlite3_close(db);
    const StoreFailure failure = FailureOf(fault.code());
    // A lock is temporary and says nothing against the file, so the message asks for another try
    // instead of calling it unusable.
    if (failure == StoreFailure::Busy) {
      StoreOpening opening;
      opening.failure = failure;
      opening.message = file.string() + " is in use by another program (" + fault.what() + "); try again later";
      return opening;
    }
    std::string detail = fault.what();
    // Keeps only SQLite's own words: "statement failed: database disk image is malformed" becomes
    // "database disk image is malformed". A file that cannot be opened keeps the whole text, which
    // names the failed step.
    if (const size_t colon = detail.rfind(": "); colon != std::string::npos && failure != StoreFailure::CannotOpen)
      detail = detail.substr(colon + 2);
    return Refuse(failure, file, FaultText(failure, detail));
  }
  // The timeout set before applied to opening and migrating; from here on the one for ordinary
  // statements holds.
  sqlite3_busy_timeout(db, options.statementBusyTimeoutMs);
  StoreOpening opening;
  // The store takes over the connection here, and its destructor closes it.
  opening.store.reset(new RecordStore(db, file));
  return opening;
}

fs::path RecordStore::UserDatabaseFile() {
  return ChooseUserDataFolder(CurrentUserDataInputs()) / kDatabaseFileName;
}

// Without create, only the path is worked out and a missing file is reported by Open. With create,
// a folder that cannot be had becomes a CannotOpen result naming the path that failed, not an
// exception.
StoreOpening RecordStore::OpenUserDatabase(OpenOptions options) {
  if (!options.create) return Open(UserDatabaseFile(), options);
  fs::path folder;
  try {
    folder = UserDataFolder();
  } catch (const fs::filesystem_error& error) {
    return Refuse(StoreFailure::CannotOpen, error.path1() / kDatabaseFileName,
                  FaultText(StoreFailure::CannotOpen, error.code().message()));
  }
  return Open(folder / kDatabaseFileName, options);
}

// sqlite3_close refuses while a statement is still unfinalized and leaves the connection open, so
// no Statement may outlive the store.
RecordStore::~RecordStore() { sqlite3_close(db_); }

int RecordStore::schemaVersion() const { return ReadUserVersion(db_); }

// An empty string means no fault was found. Errors that are not damage, such as a lock, are passed
// on, since they tell nothing about the file's state.
std::string RecordStore::CheckIntegrity() {
  try {
    return IntegrityFault(db_);
  } catch (const StoreError& error) {
    // Damage bad enough to stop the check itself.
    if (!IsDamage(error)) throw;
    return sqlite3_errstr(error.code());
  }
}

bool IsDamage(const StoreError& error) {
  const int code = error.code() & 0xff;
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

bool IsBusy(const StoreError& error) {
  const int code = error.code() & 0xff;
  return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// Damage gets the same wording as a refusal in Open; other errors keep their full text after the
// file name.
std::string DescribeStoreError(const fs::path& file, const StoreError& error) {
  if (!IsDamage(error)) return file.string() + ": " + error.what();
  std::string detail = error.what();
  if (const size_t colon = detail.rfind(": "); colon != std::string::npos) detail = detail.substr(colon + 2);
  return file.string() + " " + FaultText(StoreFailure::Damaged, detail) + "; it is left as it is";
}

// May hold several statements; SQLite stops at the first that fails, and those before it stay done
// unless a surrounding transaction is rolled back.
void RecordStore::Execute(const char* sql) {
  char* error = nullptr;
  const int code = sqlite3_exec(db_, sql, nullptr, nullptr, &error);
  if (code == SQLITE_OK) return;
  std::string text = error ? error : sqlite3_errstr(code);
  sqlite3_free(error);
  throw StoreError(code, text);
}

int64_t RecordStore::LastInsertId() const { return sqlite3_last_insert_rowid(db_); }

// Autocommit is off only inside a transaction. SQLite ends one by itself after some errors, such
// as a full disk, and a ROLLBACK would then fail, so the state is asked first.
void RecordStore::RollBack() noexcept {
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

std::string UtcTimestamp() {
  using namespace std::chrono;
  // Seconds and milliseconds come from this single reading; two readings could fall on either side
  // of a second and be off by almost one.
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  // The remainder is the part within the second: 5042 ms since the epoch gives 42, printed as
  // .042. The zero padding keeps all fields at a fixed width, so the texts sort in time order.
  const int millis = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
  return text;
}

}  // namespace velmora::records
