// The record database: one SQLite file in the user's data folder, shared by
// the quiz record and the game's records.
//
// The schema version lives in PRAGMA user_version and grows by an ordered
// list of migrations (records/record_migrations.h), each applied in a
// transaction of its own, so a database is always at one known version.
// A file this program cannot trust — unopenable, not SQLite, damaged, or
// written by a newer program — is reported with one line and never written:
// the user's history is worth more than the record of today's session.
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
  int64_t Int(int column) const;
  double Real(int column) const;
  std::string Text(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

enum class StoreFailure {
  None,
  CannotOpen,    // missing folder, no permission, locked, or a migration that failed
  NotADatabase,  // some other kind of file
  Damaged,       // SQLite, but its integrity check fails
  NewerVersion,  // a schema version this program does not know
};

class RecordStore;

struct StoreOpening {
  std::unique_ptr<RecordStore> store;  // null on failure
  StoreFailure failure = StoreFailure::None;
  std::string message;  // one line naming the file and the fault; empty on success
};

class RecordStore {
 public:
  // Opens or creates the database and brings it to the newest version.
  static StoreOpening Open(const std::filesystem::path& file);
  // The same with another list of migrations (tests use their own).
  static StoreOpening Open(const std::filesystem::path& file, std::span<const Migration> migrations);
  // UserDataFolder() / kDatabaseFileName; a folder that cannot be made is
  // reported like a database that cannot be opened.
  static StoreOpening OpenUserDatabase();

  ~RecordStore();
  RecordStore(const RecordStore&) = delete;
  RecordStore& operator=(const RecordStore&) = delete;

  const std::filesystem::path& file() const { return file_; }
  int schemaVersion() const;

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

// How long a statement waits for another program holding the database
// (train and Zandor may write at once).
inline constexpr int kBusyTimeoutMs = 5000;

// The time a row is written: now, UTC, ISO 8601 with milliseconds, so that
// rows sort by text.
std::string UtcTimestamp();

}  // namespace velmora::records
