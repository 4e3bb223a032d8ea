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
  p.tiles = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, static_cast<TileCode>(15 + variant)};
  p.choices = {1, 5, 9, static_cast<TileCode>(15 + variant)};
  p.best = 5;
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
    record_->Answered(id, 1, rightFirst ? 5 : 9, rightFirst, 4.5);
    if (!rightFirst) record_->Answered(id, 2, 5, true, 7.25);
    return id;
  }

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
  EXPECT_EQ(m.showing.problem.seed, 0xfedcba9876543210ull);
  EXPECT_EQ(m.showing.problem.rowsPerBlock, 20000);
  EXPECT_EQ(m.answered, 9);
  EXPECT_EQ(m.seconds, 4.5);
  EXPECT_EQ(m.misses, 1);
  EXPECT_EQ(m.firstId, id);
  EXPECT_EQ(m.showing.shownAt.size(), 24u);  // 2026-12-16T02:50:13.123Z
  EXPECT_EQ(m.showing.shownAt.back(), 'Z');
}

TEST_F(QuizRecordTest, TotalsCountFirstClicksAndTheStreakSinceTheLastMiss) {
  EXPECT_EQ(record_->Totals().answered, 0);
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
  EXPECT_EQ(totals.streak, 2);
  EXPECT_DOUBLE_EQ(totals.accuracy(), 0.75);
  Play(6, false);
  EXPECT_EQ(record_->Totals().streak, 0);
}

TEST_F(QuizRecordTest, ReviewServesTheMostOftenThenMostRecentlyMissedAndDropsWhatWasLearnt) {
  const int64_t often = Play(1, false);
  Play(2, false);                     // learnt below
  const int64_t once = Play(3, false);
  Play(4, true);                      // never missed
  Play(1, false, often);              // missed again on review
  const int64_t recent = Play(5, false);
  Play(2, true);                      // right on review: no longer due
  const std::vector<QuizMistake> queue = record_->ReviewQueue(10);
  ASSERT_EQ(queue.size(), 3u);
  EXPECT_EQ(queue[0].firstId, often);
  EXPECT_EQ(queue[0].misses, 2);
  EXPECT_EQ(queue[0].showing.problem.reviewOf, often);
  EXPECT_EQ(queue[1].firstId, recent);
  EXPECT_EQ(queue[2].firstId, once);
  EXPECT_EQ(record_->ReviewQueue(1).size(), 1u);
  EXPECT_EQ(record_->RecentMistakes(10).size(), 5u);
  EXPECT_EQ(record_->RecentMistakes(10)[0].firstId, recent);
}

}  // namespace
}  // namespace velmora::records
