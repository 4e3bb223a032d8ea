/*
 * Checks how a RecordStore opens, migrates, writes and refuses a database file, using real files
 * in a temporary folder. Most tests pass a small migration list of their own, so that versions can
 * be added, cut short or broken without touching the program's schema. Open reports its result in
 * a StoreOpening, with either a store or a failure kind and a message, while statements on an open
 * store throw StoreError. Tests that alter the file or compare its bytes first let the store that
 * made it close.
 */
#include "records/record_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "records/record_migrations.h"
#include "records/user_data_folder.h"
#include "tests/temp_folder.h"

namespace velmora::records {
namespace {

namespace fs = std::filesystem;

// A span over the first entry alone plays the part of an older program. Version 2 adds a column
// that may be null, so rows written under version 1 stay valid with no owner.
const Migration kTwoVersions[] = {
    {1, "notes", "CREATE TABLE note (id INTEGER PRIMARY KEY, text TEXT NOT NULL);"},
    {2, "owners",
     "CREATE TABLE owner (id INTEGER PRIMARY KEY);"
     "ALTER TABLE note ADD COLUMN owner INTEGER REFERENCES owner(id);"},
};

// Binary mode keeps the platform from translating line ends, so two results are equal only if the
// files are.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The table name is joined into the text because SQL parameters cannot stand for names. A count
// gives exactly one row, so the result of Step is not looked at; a table that does not exist ends
// in a StoreError, which one test relies on.
int64_t Count(RecordStore& store, const char* table) {
  Statement count = store.Prepare(std::string("SELECT count(*) FROM ") + table);
  count.Step();
  return count.Int(0);
}

class RecordStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = folder_ / kDatabaseFileName;
  }

  // A database of a few dozen pages, so that a cut through it hits pages
  // the first read never touches.
  void MakeFullDatabase() {
    StoreOpening opening = RecordStore::Open(file_, kTwoVersions);
    ASSERT_TRUE(opening.store) << opening.message;
    // One Write puts the 2000 inserts in a single transaction instead of committing each. The
    // texts come to about 207,000 bytes, more than fifty pages of 4096.
    opening.store->Write([&] {
      Statement insert = opening.store->Prepare("INSERT INTO note (text) VALUES (?)");
      for (int i = 0; i < 2000; ++i) {
        insert.Bind(1, std::string(100, char('a' + i % 26)) + std::to_string(i)).Run();
        // SQLite refuses new bindings on a statement that has been stepped until it is reset.
        insert.Reset();
      }
    });
  }

  // The order of these members matters: folder_ is initialised from temp_, and temp_ is destroyed
  // after the paths into it.
  velmora::testing::TempFolder temp_;
  const fs::path folder_ = temp_.path();
  fs::path file_;
};

TEST_F(RecordStoreTest, ANewDatabaseHasTheNewestSchemaAndForeignKeys) {
  StoreOpening opening = RecordStore::Open(file_);
  ASSERT_TRUE(opening.store) << opening.message;
  EXPECT_EQ(opening.failure, StoreFailure::None);
  EXPECT_EQ(opening.store->schemaVersion(), KnownSchemaVersion());
  EXPECT_EQ(Count(*opening.store, "quiz_problem"), 0);
  EXPECT_EQ(Count(*opening.store, "quiz_answer"), 0);
  // SQLite keeps this setting for each connection and not in the file, so opening has to turn it
  // on each time.
  Statement keys = opening.store->Prepare("PRAGMA foreign_keys");
  keys.Step();
  EXPECT_EQ(keys.Int(0), 1);
  // An answer to no problem breaks a foreign key and is refused.
  EXPECT_THROW(opening.store->Execute("INSERT INTO quiz_answer VALUES (99, 1, 5, 1, 1.0, 'x')"), StoreError);
}

TEST_F(RecordStoreTest, MigrationsRunOnceEachFromTheVersionFound) {
  {
    StoreOpening first = RecordStore::Open(file_, std::span(kTwoVersions, 1));
    ASSERT_TRUE(first.store) << first.message;
    EXPECT_EQ(first.store->schemaVersion(), 1);
    first.store->Execute("INSERT INTO note (text) VALUES ('kept')");
  }
  // The first pass takes the file from version 1 to 2, the second finds 2 and has nothing to run.
  // Running version 1 again would fail, as its table already exists.
  for (int reopen = 0; reopen < 2; ++reopen) {
    StoreOpening opening = RecordStore::Open(file_, kTwoVersions);
    ASSERT_TRUE(opening.store) << opening.message;
    EXPECT_EQ(opening.store->schemaVersion(), 2);
    EXPECT_EQ(Count(*opening.store, "note"), 1);
    EXPECT_EQ(Count(*opening.store, "owner"), 0);
  }
}

TEST_F(RecordStoreTest, AFailingMigrationLeavesTheVersionBefore) {
  // The first statement of version 2 succeeds and the second fails, since version 1 already made a
  // table called note. That leaves half a migration to undo.
  const Migration broken[] = {kTwoVersions[0],
                              {2, "broken", "CREATE TABLE half (x); CREATE TABLE note (twice);"}};
  StoreOpening opening = RecordStore::Open(file_, broken);
  EXPECT_FALSE(opening.store);
  EXPECT_EQ(opening.failure, StoreFailure::CannotOpen);
  EXPECT_NE(opening.message.find("version 2 (broken)"), std::string::npos) << opening.message;
  // Version 1 was committed before version 2 began, so the file opens at 1 and not as an empty
  // database.
  StoreOpening again = RecordStore::Open(file_, std::span(kTwoVersions, 1));
  ASSERT_TRUE(again.store) << again.message;
  EXPECT_EQ(again.store->schemaVersion(), 1);
  EXPECT_THROW(Count(*again.store, "half"), StoreError);  // rolled back with the rest
}

TEST_F(RecordStoreTest, AWriteThatThrowsLeavesNothing) {
  StoreOpening opening = RecordStore::Open(file_, kTwoVersions);
  ASSERT_TRUE(opening.store);
  RecordStore& store = *opening.store;
  EXPECT_THROW(store.Write([&] {
    store.Execute("INSERT INTO note (text) VALUES ('lost')");
    throw std::runtime_error("midway");
  }),
               std::runtime_error);
  EXPECT_EQ(Count(store, "note"), 0);
  // Write hands back what the function returns. The id is 1 because the row rolled back above gave
  // up its number.
  EXPECT_EQ(store.Write([&] {
    store.Execute("INSERT INTO note (text) VALUES ('kept')");
    return store.LastInsertId();
  }),
            1);
  EXPECT_EQ(Count(store, "note"), 1);
}

// Every file the program cannot trust is refused with one line naming it,
// and its bytes stay exactly as they were.
TEST_F(RecordStoreTest, UntrustedFilesAreRefusedAndLeftAsTheyAre) {
  struct Case {
    const char* name;
    std::function<void()> make;
    StoreFailure failure;
    const char* says;
  };
  const Case cases[] = {
      {"garbage", [&] { std::ofstream(file_, std::ios::binary) << std::string(5000, 'x') << "not sql"; },
       StoreFailure::NotADatabase, "is not an SQLite database"},
      {"cut inside the header",
       [&] {
         MakeFullDatabase();
         // An SQLite header is 100 bytes long. The first 60 still hold the opening signature, so
         // the file counts as damaged and not as some other kind of file.
         fs::resize_file(file_, 60);
       },
       StoreFailure::Damaged, "is damaged"},
      {"cut in half",
       [&] {
         MakeFullDatabase();
         // The first page is whole, but the header still gives the page count of the full file,
         // which no longer fits its size.
         fs::resize_file(file_, fs::file_size(file_) / 2);
       },
       StoreFailure::Damaged, "is damaged"},
      {"a newer version",
       [&] {
         MakeFullDatabase();
         StoreOpening opening = RecordStore::Open(file_, kTwoVersions);
         // The store takes its schema version from user_version; 7 is beyond the newest of the two
         // migrations given below.
         opening.store->Execute("PRAGMA user_version = 7");
       },
       StoreFailure::NewerVersion, "newer program (record version 7, this one knows up to 2)"},
      {"a folder in its place", [&] { fs::create_directories(file_); }, StoreFailure::CannotOpen,
       "cannot be opened"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case left, be it a file or a folder, as each case builds its own
    // from nothing.
    fs::remove_all(file_);
    c.make();
    const std::string before = fs::is_regular_file(file_) ? Bytes(file_) : "";
    StoreOpening opening = RecordStore::Open(file_, kTwoVersions);
    EXPECT_FALSE(opening.store);
    EXPECT_EQ(opening.failure, c.failure);
    // The space after the path makes sure that the whole name is there and that the sentence goes
    // on from it.
    EXPECT_NE(opening.message.find(file_.string() + " "), std::string::npos) << opening.message;
    EXPECT_NE(opening.message.find(c.says), std::string::npos) << opening.message;
    EXPECT_EQ(opening.message.find('\n'), std::string::npos);
    if (fs::is_regular_file(file_)) {
      EXPECT_EQ(Bytes(file_), before);
    }
    // A journal left behind would mean that the refused open had begun to write.
    EXPECT_FALSE(fs::exists(folder_ / "velmora.db-journal"));
  }
}

// The open reads only the pages it needs, so that a large record opens at
// once: a page overwritten further in is found by the statement that meets
// it and by the full check, and the file stays as it was.
TEST_F(RecordStoreTest, APageOverwrittenIsFoundByTheStatementThatMeetsItAndByTheCheck) {
  MakeFullDatabase();
  {
    std::fstream out(file_, std::ios::binary | std::ios::in | std::ios::out);
    // Pages count from 1 at offset 0, so this overwrites the fourth and leaves the header and
    // schema at the start of the file alone. Opening for both reading and writing keeps the rest
    // of the file.
    out.seekp(4096 * 3);
    out << std::string(4096, '\x7f');
  }
  const std::string before = Bytes(file_);
  StoreOpening opening = RecordStore::Open(file_, kTwoVersions);
  ASSERT_TRUE(opening.store) << opening.message;
  const std::string fault = opening.store->CheckIntegrity();
  EXPECT_FALSE(fault.empty());
  EXPECT_EQ(fault.find('\n'), std::string::npos) << fault;
  try {
    // Adding up the text lengths needs the text of each row, which leads the statement through the
    // whole table and so onto the bad page.
    Statement all = opening.store->Prepare("SELECT sum(length(text)) FROM note");
    all.Run();
    ADD_FAILURE() << "a damaged page was read without an error";
  } catch (const StoreError& error) {
    EXPECT_TRUE(IsDamage(error)) << error.what();
    const std::string line = DescribeStoreError(file_, error);
    EXPECT_EQ(line.find(file_.string() + " is damaged ("), 0u) << line;
  }
  // Closing comes before the comparison, so that anything written on close would show as well.
  opening.store.reset();
  EXPECT_EQ(Bytes(file_), before);
}

TEST_F(RecordStoreTest, ASoundFilePassesTheCheck) {
  MakeFullDatabase();
  StoreOpening opening = RecordStore::Open(file_, kTwoVersions);
  ASSERT_TRUE(opening.store) << opening.message;
  EXPECT_EQ(opening.store->CheckIntegrity(), "");
}

// A reader asks not to create: a missing file, or a missing folder, is
// "no record yet", and nothing is made.
TEST_F(RecordStoreTest, AReaderMakesNoFileAndNoFolder) {
  OpenOptions reading;
  reading.create = false;
  // One path lacks only the file, the other its folders too; both must give the same failure. The
  // check after the loop covers both, since a file or a folder made on the way would leave folder_
  // not empty.
  for (const fs::path& file : {file_, folder_ / "absent" / "deeper" / kDatabaseFileName}) {
    SCOPED_TRACE(file);
    StoreOpening opening = RecordStore::Open(file, reading);
    EXPECT_FALSE(opening.store);
    EXPECT_EQ(opening.failure, StoreFailure::Missing);
    EXPECT_NE(opening.message.find("no record has been kept yet"), std::string::npos) << opening.message;
    EXPECT_NE(opening.message.find(file.string()), std::string::npos) << opening.message;
  }
  EXPECT_TRUE(fs::is_empty(folder_));
}

// Another program in the middle of a write: an open that needs no
// migration reads past it; one that must migrate waits its busy timeout,
// says the file is busy (not damaged, not unopenable) and succeeds once
// the writer is done.
TEST_F(RecordStoreTest, AWriterElsewhereDelaysOnlyAnOpenThatMigrates) {
  MakeFullDatabase();
  StoreOpening writer = RecordStore::Open(file_, kTwoVersions);
  ASSERT_TRUE(writer.store) << writer.message;
  // BEGIN IMMEDIATE takes the write lock at once, and the insert stays uncommitted until the
  // COMMIT further down.
  writer.store->Execute("BEGIN IMMEDIATE; INSERT INTO note (text) VALUES ('in flight')");

  OpenOptions quick;
  // A short wait, so that the open that has to fail as busy does so quickly.
  quick.busyTimeoutMs = 50;
  StoreOpening reader = RecordStore::Open(file_, kTwoVersions, quick);
  ASSERT_TRUE(reader.store) << reader.message;
  EXPECT_EQ(Count(*reader.store, "note"), 2000);  // the writer's row is not committed yet
  reader.store.reset();

  // The third version gives the open something to write, which needs the lock the writer holds;
  // the reader above, already at version 2, needed none.
  const Migration three[] = {kTwoVersions[0], kTwoVersions[1], {3, "tags", "CREATE TABLE tag (name TEXT);"}};
  StoreOpening migrating = RecordStore::Open(file_, three, quick);
  EXPECT_FALSE(migrating.store);
  EXPECT_EQ(migrating.failure, StoreFailure::Busy);
  EXPECT_NE(migrating.message.find(file_.string() + " is in use by another program"), std::string::npos)
      << migrating.message;

  writer.store->Execute("COMMIT");
  StoreOpening later = RecordStore::Open(file_, three, quick);
  ASSERT_TRUE(later.store) << later.message;
  EXPECT_EQ(later.store->schemaVersion(), 3);
  // The 2000 rows and the one that was in flight: the failed attempt to migrate cost the writer
  // nothing.
  EXPECT_EQ(Count(*later.store, "note"), 2001);
}

// Opening with the default options may create the file but not the folder around it. The failure
// is then CannotOpen, where a reader that asks not to create gets Missing for the same kind of
// path.
TEST_F(RecordStoreTest, AMissingFolderCannotBeOpened) {
  StoreOpening opening = RecordStore::Open(folder_ / "absent" / kDatabaseFileName);
  EXPECT_FALSE(opening.store);
  EXPECT_EQ(opening.failure, StoreFailure::CannotOpen);
  EXPECT_FALSE(fs::exists(folder_ / "absent"));
}

}  // namespace
}  // namespace velmora::records
