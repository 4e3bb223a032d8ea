/*
 * Checks the quiz record against a real database file in a temporary folder: problems go in
 * through ProblemShown and Answered and come back through RecentMistakes, ReviewQueue, Totals and
 * CheckProblems. The fixture opens a RecordStore and builds a QuizRecord on it, and Play writes
 * one showing with its one or two clicks, returning the id by which a later showing can name it as
 * the one it reviews. The order of the Play calls matters, because the lists and the streak depend
 * on which showing came last. The last test edits rows by SQL to see how the readers treat values
 * they must not use.
 */
#include "records/quiz_record.h"

#include <gtest/gtest.h>

#include "records/user_data_folder.h"
#include "tests/temp_folder.h"

namespace velmora::records {
namespace {

namespace fs = std::filesystem;

// A problem whose tiles differ by `variant`, so that tests can tell
// problems apart.
QuizProblemShown Problem(int variant, int64_t reviewOf = 0) {
  QuizProblemShown p;
  // The list must stay in ascending order, as the readers check it, so a variant is zero or more:
  // variant 1 ends in 16, variant 2 in 17. The same tile is the fourth choice, which keeps the
  // choices within the hand.
  p.tiles = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, static_cast<TileCode>(15 + variant)};
  p.choices = {1, 5, 9, static_cast<TileCode>(15 + variant)};
  p.best = 5;
  // The figures are sums of powers of two, exact in binary, so a test can compare them with
  // EXPECT_EQ after their trip through the file.
  p.candidates = {{5, 20.25, 0.125}, {1, 20.5, 0.25}, {9, 21.0, 0.5}, {p.choices[3], 22.0, 0.0625}};
  p.chowAllowed = variant % 2;
  p.seed = 0xfedcba9876543210ull;  // above the signed range: stored by its bits
  p.rowsPerBlock = 20000;
  p.reviewOf = reviewOf;
  return p;
}

class QuizRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reopen();
  }
  void TearDown() override { store_.reset(); }
  // Closes the old store before opening the file again, so what a test reads next comes from the
  // file and not from an open connection. The record is built on the store and has to be remade
  // with it.
  void Reopen() {
    store_.reset();
    StoreOpening opening = RecordStore::Open(folder_.path() / kDatabaseFileName);
    ASSERT_TRUE(opening.store) << opening.message;
    store_ = std::move(opening.store);
    record_ = std::make_unique<QuizRecord>(*store_);
  }
  // Shows a problem and answers it: the first click right or wrong, then
  // the right one when the first was wrong.
  int64_t Play(int variant, bool rightFirst, int64_t reviewOf = 0) {
    const int64_t id = record_->ProblemShown(Problem(variant, reviewOf));
    // 5 is the best tile and 9 another of the choices in each problem. A wrong start therefore
    // leaves two rows: attempt 1 with 9 after 4.5 seconds, attempt 2 with 5 after 7.25.
    record_->Answered(id, 1, rightFirst ? 5 : 9, rightFirst, 4.5);
    if (!rightFirst) record_->Answered(id, 2, 5, true, 7.25);
    return id;
  }

  // Declared first and so destroyed last, after the store that keeps its file in this folder.
  velmora::testing::TempFolder folder_;
  std::unique_ptr<RecordStore> store_;
  std::unique_ptr<QuizRecord> record_;
};

TEST_F(QuizRecordTest, AProblemAndItsAnswersComeBackAfterARestart) {
  const int64_t id = Play(1, false);
  Reopen();
  const std::vector<QuizMistake> mistakes = record_->RecentMistakes(10);
  ASSERT_EQ(mistakes.size(), 1u);
  const QuizMistake& m = mistakes[0];
  const QuizProblemShown expected = Problem(1);
  EXPECT_EQ(m.showing.id, id);
  EXPECT_EQ(m.showing.problem.tiles, expected.tiles);
  EXPECT_EQ(m.showing.problem.choices, expected.choices);
  EXPECT_EQ(m.showing.problem.best, 5);
  ASSERT_EQ(m.showing.problem.candidates.size(), 4u);
  EXPECT_EQ(m.showing.problem.candidates[1].tile, 1);
  EXPECT_EQ(m.showing.problem.candidates[1].meanSteps, 20.5);
  EXPECT_EQ(m.showing.problem.candidates[1].ci95, 0.25);
  EXPECT_TRUE(m.showing.problem.chowAllowed);
  EXPECT_TRUE(m.showing.problem.discardWinAllowed);
  // As a signed 64-bit integer, the kind SQLite stores, this seed is negative; equality here shows
  // that the bits survive both conversions.
  EXPECT_EQ(m.showing.problem.seed, 0xfedcba9876543210ull);
  EXPECT_EQ(m.showing.problem.rowsPerBlock, 20000);
  // The answer and the seconds are those of the first click, not of the right click that followed
  // it.
  EXPECT_EQ(m.answered, 9);
  EXPECT_EQ(m.seconds, 4.5);
  EXPECT_EQ(m.misses, 1);
  EXPECT_EQ(m.firstId, id);
  EXPECT_EQ(m.showing.shownAt.size(), 24u);  // 2026-12-16T02:50:13.123Z
  EXPECT_EQ(m.showing.shownAt.back(), 'Z');
}

TEST_F(QuizRecordTest, TotalsCountFirstClicksAndTheStreakSinceTheLastMiss) {
  EXPECT_EQ(record_->Totals().answered, 0);
  // With nothing answered the accuracy is 0, not the result of dividing zero by zero.
  EXPECT_EQ(record_->Totals().accuracy(), 0);
  Play(1, true);
  Play(2, false);
  Play(3, true);
  record_->ProblemShown(Problem(4));  // shown, never answered: counts nowhere else
  Play(5, true);
  QuizTotals totals = record_->Totals();
  EXPECT_EQ(totals.shown, 5);
  EXPECT_EQ(totals.answered, 4);
  EXPECT_EQ(totals.rightFirstTry, 3);
  // The streak covers problems 3 and 5: the miss on 2 ended the one before, and problem 4, shown
  // between them without an answer, does not break it. Three right of four answered gives the 0.75
  // below.
  EXPECT_EQ(totals.streak, 2);
  EXPECT_DOUBLE_EQ(totals.accuracy(), 0.75);
  Play(6, false);
  // The right second click does not rescue the streak; one wrong first click sets it back to 0.
  EXPECT_EQ(record_->Totals().streak, 0);
}

TEST_F(QuizRecordTest, ReviewServesTheMostOftenThenMostRecentlyMissedAndDropsWhatWasLearnt) {
  const int64_t often = Play(1, false);
  Play(2, false);                     // learnt below
  const int64_t once = Play(3, false);
  Play(4, true);                      // never missed
  Play(1, false, often);              // missed again on review
  const int64_t recent = Play(5, false);
  // This showing names no earlier one, yet it clears the miss on variant 2, so being learnt does
  // not depend on reviewOf being set.
  Play(2, true);                      // right on review: no longer due
  const std::vector<QuizMistake> queue = record_->ReviewQueue(10);
  ASSERT_EQ(queue.size(), 3u);
  EXPECT_EQ(queue[0].firstId, often);
  EXPECT_EQ(queue[0].misses, 2);
  // The showing handed back is the later of the two, the one that points to the first, while
  // firstId still gives the first.
  EXPECT_EQ(queue[0].showing.problem.reviewOf, often);
  EXPECT_EQ(queue[1].firstId, recent);
  EXPECT_EQ(queue[2].firstId, once);
  EXPECT_EQ(record_->ReviewQueue(1).size(), 1u);
  // Unlike the queue, this list has one entry for each showing missed: variants 1, 2, 3, 1 again
  // and 5. Learning variant 2 does not remove its entry.
  EXPECT_EQ(record_->RecentMistakes(10).size(), 5u);
  EXPECT_EQ(record_->RecentMistakes(10)[0].firstId, recent);
}

// What a damaged file may hold in any column the readers use: the problem
// is reported and left out of the lists (the window and quiz-history index
// tile counts by these values), the sound one stays.
TEST_F(QuizRecordTest, ADamagedProblemIsReportedAndSkippedNeverUsed) {
  // The change is an UPDATE that still lacks the condition picking the damaged problem; the fault
  // is a part of the text expected in the report.
  struct Case {
    const char* change;
    const char* fault;
  };
  const Case cases[] = {
      {"UPDATE quiz_problem SET tiles = '[1,2,3,4,5,6,7,8,9,11,12,13,14,99999]'", "tiles holds tile 99999"},
      {"UPDATE quiz_problem SET tiles = '[1,2,3,4,5,6,7,8,9,11,12,13,14,35]'", "tiles holds tile 35"},
      {"UPDATE quiz_problem SET tiles = '[1,2,3,4,5,6,7,8,9,11,12,13,14,-3]'", "tiles is -3"},
      {"UPDATE quiz_problem SET tiles = '[1,2,3,4,5,6,7,8,9,11,12,13,14,2.5]'", "tiles holds something other"},
      {"UPDATE quiz_problem SET tiles = '[1,2,3,4,5,6,7,8,9,11,12,13,14]'", "tiles is not a list of 14 tiles"},
      {"UPDATE quiz_problem SET tiles = '[2,1,3,4,5,6,7,8,9,11,12,13,14,17]'", "tiles are not in kind order"},
      {"UPDATE quiz_problem SET tiles = '[1,1,1,1,1,5,7,8,9,11,12,13,14,17]'", "more than four of a kind"},
      {"UPDATE quiz_problem SET tiles = '{not json'", "tiles is not JSON"},
      {"UPDATE quiz_problem SET choices = '[1,5,9,33]'", "choices hold a tile not in the hand"},
      {"UPDATE quiz_problem SET choices = '[1,5,9]'", "choices is not a list of 4 tiles"},
      {"UPDATE quiz_problem SET best = 35", "best is 35"},
      {"UPDATE quiz_problem SET best = 2", "best is not among the choices"},
      {"UPDATE quiz_problem SET candidates = '[]'", "candidates is not a list of 1 to 14"},
      {"UPDATE quiz_problem SET candidates = '[{\"tile\":99999,\"mean_steps\":1,\"ci95\":0}]'", "candidates holds tile 99999"},
      {"UPDATE quiz_problem SET candidates = '[{\"tile\":5,\"mean_steps\":-1,\"ci95\":0}]'", "mean_steps is not a figure"},
      {"UPDATE quiz_problem SET candidates = '[{\"tile\":5}]'", "candidates hold something other"},
      {"UPDATE quiz_problem SET chow_allowed = 5", "chow_allowed is 5"},
      {"UPDATE quiz_problem SET rows_per_block = -1", "rows_per_block is -1"},
      {"UPDATE quiz_answer SET choice = 99999 WHERE attempt = 1", "choice is 99999"},
      {"UPDATE quiz_answer SET choice = 2 WHERE attempt = 1", "the answer is not among the choices"},
      {"UPDATE quiz_answer SET seconds = -1 WHERE attempt = 1", "seconds is not zero or more"},
  };
  const int64_t sound = Play(1, false);
  // Played second, the damaged problem is the newer mistake and would head the list. Its variant
  // puts 17 in both tiles and choices, so the changed lists that keep 1, 5, 9 and 17 fail only for
  // their order or for five of a kind.
  const int64_t damaged = Play(2, false);
  store_->Execute("PRAGMA ignore_check_constraints = ON; SAVEPOINT sound");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // The answer updates already have a WHERE on the attempt and are extended with AND; the others
    // get their WHERE here. Both forms end with one parameter, the id of the damaged problem.
    store_->Prepare(std::string(c.change) + (std::string(c.change).find("quiz_answer") != std::string::npos
                                                 ? " AND problem_id = ?"
                                                 : " WHERE id = ?"))
        .Bind(1, damaged)
        .Run();
    for (bool queue : {false, true}) {
      const std::vector<QuizMistake> list = queue ? record_->ReviewQueue(10) : record_->RecentMistakes(10);
      ASSERT_EQ(list.size(), 1u);
      EXPECT_EQ(list[0].showing.id, sound);
      // Taking the reports also empties them: the second pass expects one again, not two.
      const std::vector<DamagedRow> reported = record_->TakeDamaged();
      ASSERT_EQ(reported.size(), 1u);
      EXPECT_EQ(reported[0].id, damaged);
      EXPECT_NE(reported[0].Describe().find(c.fault), std::string::npos) << reported[0].Describe();
    }
    // A list of one still finds the sound problem behind the damaged one.
    ASSERT_EQ(record_->RecentMistakes(1).size(), 1u);
    EXPECT_EQ(record_->RecentMistakes(1)[0].showing.id, sound);
    // Drops the reports of the two reads just above, which would otherwise be counted in the next
    // case.
    record_->TakeDamaged();
    std::vector<DamagedRow> checked;
    record_->CheckProblems(checked);
    // CheckProblems looks at the problem rows alone, so a fault in an answer adds nothing to its
    // list.
    EXPECT_EQ(checked.size(), std::string(c.change).find("quiz_answer") != std::string::npos ? 0u : 1u);
    // Undoes the change but keeps the savepoint, so the next case starts from two sound problems;
    // the RELEASE after the loop ends it.
    store_->Execute("ROLLBACK TO sound");
  }
  store_->Execute("RELEASE sound");
}

}  // namespace
}  // namespace velmora::records
