// The record database: one SQLite file in the user's data folder, shared by
// the quiz record and the game's records.
//
// The schema version lives in PRAGMA user_version and grows by an ordered
// list of migrations (records/record_migrations.h), each applied in a
// transaction of its own, so a database is always at one known version.
// A file this program cannot trust — unopenable, not SQLite, damaged, or
// written by a newer program — is reported with one line and never written:
// the user's history is worth more than the record of today's session.
// Damage is found where it lies: the open reads the header and the schema
// (a file cut short shows there), a statement reports the damaged page it
// meets, and CheckIntegrity reads them all on demand.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

struct sqlite3;
struct sqlite3_stmt;

namespace velmora::records {

struct Migration;

// A statement or transaction that failed on a database that opened well
// (disk full, a read-only file, a lock held too long).
class StoreError : public std::runtime_error {
 public:
  StoreError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

// One prepared statement. Parameters count from 1, columns from 0, as in
// SQLite itself.
class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int index, int64_t value);
  Statement& Bind(int index, int value) { return Bind(index, static_cast<int64_t>(value)); }
  Statement& Bind(int index, double value);
  Statement& Bind(int index, std::string_view text);
  Statement& BindNull(int index);

  // Advances to the next row; false when there is none (the statement is
  // done). Throws StoreError on failure.
  bool Step();
  // Step for a statement that returns no rows.
  void Run();
  void Reset();

  bool IsNull(int column) const;
  bool IsInteger(int column) const;
  int64_t Int(int column) const;
  double Real(int column) const;
  std::string Text(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

enum class StoreFailure {
  None,
  CannotOpen,    // missing folder, no permission, or a migration that failed
  NotADatabase,  // some other kind of file
  Damaged,       // SQLite, but damaged where the open reads it
  NewerVersion,  // a schema version this program does not know
  Busy,          // another program held it longer than the busy timeout: try again later
  Missing,       // no record kept yet, and the open was told not to make one
};

// How a store is opened.
struct OpenOptions {
  // Make the file when it is missing (writers); a reader says instead that
  // no record has been kept yet, and makes neither the file nor its folder.
  bool create = true;
  // How long the open waits for another program holding the database
  // before it gives up with StoreFailure::Busy, and how long each later
  // statement waits before it throws a StoreError.
  int busyTimeoutMs = 5000;
  int statementBusyTimeoutMs = 5000;
};

// A window waits less (it must not freeze): 0.25 s at the open, which covers
// another program's ordinary write of a hand, then tries again on a timer
// (every 5 s); 1 s for a write, so that a hand or an answer is rarely lost
// to a write elsewhere.
inline constexpr int kWindowBusyTimeoutMs = 250;
inline constexpr int kWindowStatementBusyTimeoutMs = 1000;
inline constexpr int kWindowRetryMs = 5000;

class RecordStore;

struct StoreOpening {
  std::unique_ptr<RecordStore> store;  // null on failure
  StoreFailure failure = StoreFailure::None;
  std::string message;  // one line naming the file and the fault; empty on success
};

class RecordStore {
 public:
  // Opens (or creates, see OpenOptions) the database and brings it to the
  // newest version. The open reads the schema version under a shared lock
  // and takes the write lock only when a migration is due, so a program
  // writing meanwhile delays it by one write at most. It reads only the
  // pages it needs: a damaged page elsewhere is reported by the statement
  // that meets it (StoreError with SQLITE_CORRUPT) or by CheckIntegrity.
  static StoreOpening Open(const std::filesystem::path& file, OpenOptions options = {});
  // The same with another list of migrations (tests use their own).
  static StoreOpening Open(const std::filesystem::path& file, std::span<const Migration> migrations,
                           OpenOptions options = {});
  // UserDataFolder() / kDatabaseFileName; a folder that cannot be made is
  // reported like a database that cannot be opened. Without options.create
  // the folder is neither made nor required.
  static StoreOpening OpenUserDatabase(OpenOptions options = {});
  // Where OpenUserDatabase looks, without making anything.
  static std::filesystem::path UserDatabaseFile();

  ~RecordStore();
  RecordStore(const RecordStore&) = delete;
  RecordStore& operator=(const RecordStore&) = delete;

  const std::filesystem::path& file() const { return file_; }
  int schemaVersion() const;
  // Reads every page (SQLite's integrity_check): the first faults found,
  // in one line, or empty when the file is sound. Seconds for a large
  // record; the open leaves it to a command that asks (velmora log check).
  std::string CheckIntegrity();

  Statement Prepare(std::string_view sql) { return Statement(db_, sql); }
  // Runs one or more statements that return no rows.
  void Execute(const char* sql);
  int64_t LastInsertId() const;

  // Runs `work` inside one write transaction: committed when it returns,
  // rolled back when it throws (the exception goes on).
  template <typename Work>
  auto Write(Work&& work) {
    Execute("BEGIN IMMEDIATE");
    try {
      if constexpr (std::is_void_v<decltype(work())>) {
        work();
        Execute("COMMIT");
      } else {
        auto result = work();
        Execute("COMMIT");
        return result;
      }
    } catch (...) {
      RollBack();
      throw;
    }
  }

 private:
  RecordStore(sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {}
  void RollBack() noexcept;

  sqlite3* db_;
  std::filesystem::path file_;
};

// The one line for a statement that failed on `file`: "FILE is damaged
// (...)" when SQLite met a damaged page, else "FILE: what".
std::string DescribeStoreError(const std::filesystem::path& file, const StoreError& error);
// Whether the error says the file is damaged.
bool IsDamage(const StoreError& error);
// Whether another program held the file past the busy timeout.
bool IsBusy(const StoreError& error);

// The time a row is written: now, UTC, ISO 8601 with milliseconds, so that
// rows sort by text.
std::string UtcTimestamp();

}  // namespace velmora::records
