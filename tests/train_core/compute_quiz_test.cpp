/*
 * Exercises the trainer's discard comparison and its quiz generator against generated hand-shape
 * tables. Hands written as notation become tile counts, which go either into a position for
 * Compute and PositionProblem or straight into ProblemFilter. The quiz tests follow the search
 * from dealing through filtering and judging to the four choices offered. Several tests run the
 * same seed twice and compare the results, so they depend on the search and the figures being
 * repeatable.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "cli/hand_notation.h"
#include "tests/reference/generated_tables.h"
#include "train/core/compute.h"
#include "train/core/quiz.h"

namespace velmora::train {
namespace {

class TrainCoreTest : public ::testing::Test {
 protected:
  // A failed parse is recorded but does not stop the test: EXPECT_TRUE cannot abort the caller, so
  // the counts come back either way.
  static TileCounts Counts(const char* notation) {
    NotationResult parsed = ParseHand(notation);
    EXPECT_TRUE(parsed.ok) << parsed.error;
    return parsed.counts;
  }
  static const HandShapeTables& Tables() { return reference::GeneratedTables(); }
};


TEST_F(TrainCoreTest, ComputeLines) {
  HandValueEvaluator evaluator(Tables(), 3000);
  TrainingPosition position;
  position.hand = Counts("123p56p78s99s247mE");
  position.handSize = 13;
  position.firstDiscard = 31;
  // Thirteen tiles leave no discard to compare, so both lines stay empty even though a first
  // discard is set.
  ComputeResult nothing = Compute(position, false, true, 1, evaluator);
  EXPECT_EQ(nothing.firstLine, "");
  EXPECT_EQ(nothing.secondLine, "");

  position.hand = Counts("123p56p78s99s247mEW");
  position.handSize = 14;
  // Now the hand is full but the discard is 0, which means none chosen, and that alone must keep
  // the line empty.
  position.firstDiscard = 0;
  EXPECT_EQ(Compute(position, false, true, 1, evaluator).firstLine, "");

  position.firstDiscard = 33;
  ComputeResult one = Compute(position, false, true, 1, evaluator);
  EXPECT_NE(one.firstLine, "");
  EXPECT_EQ(one.secondLine, "");
  // The same kind twice: the same line, the rows being shared.
  position.secondDiscard = 33;
  ComputeResult twice = Compute(position, false, true, 1, evaluator);
  EXPECT_EQ(twice.firstLine, one.firstLine);
  EXPECT_EQ(twice.secondLine, one.firstLine);
  // Same seed, same figures.
  EXPECT_EQ(Compute(position, false, true, 1, evaluator).firstLine, one.firstLine);
}

TEST_F(TrainCoreTest, PositionProblems) {
  TrainingPosition position;
  position.hand = Counts("123p56p78s99s247mEW");
  position.handSize = 14;
  position.firstDiscard = 33;
  // An empty string means the position is acceptable; each variant below copies this good one and
  // spoils a single aspect.
  EXPECT_STREQ(PositionProblem(position), "");
  TrainingPosition white = position;
  // The W gives way to a P, so the discard moves to 31 to leave the P as the only thing to object
  // to.
  white.hand = Counts("123p56p78s99s247mEP");
  white.firstDiscard = 31;
  EXPECT_STRNE(PositionProblem(white), "");
  TrainingPosition notHeld = position;
  notHeld.firstDiscard = 34;
  EXPECT_STRNE(PositionProblem(notHeld), "");
  TrainingPosition tooManyDead = position;
  // No kind goes past four copies here, since the hand holds one each of 1, 2 and 3 of dots and
  // three more are dead. What is refused is the total of nine dead tiles.
  tooManyDead.deadTiles = Counts("111222333p");
  EXPECT_STRNE(PositionProblem(tooManyDead), "");
  TrainingPosition fifth = position;
  // The hand holds two 9s of bamboo, and three dead ones make five of a kind that has four.
  fifth.deadTiles = Counts("999s");
  EXPECT_STRNE(PositionProblem(fifth), "");
}

TEST_F(TrainCoreTest, ShapeRulesRejectObviousHands) {
  struct Case {
    const char* hand;
    bool kept;
  };
  // Every row is a refusal; hands that pass the filter are covered by the generated problems in
  // the next test.
  const Case cases[] = {
      {"124p55667788s345m", false},  // 1 2 4 of dots as singles
      {"5p1122334455s345m", false},  // a lone 5 with nothing within two ranks
      {"55667788p234m89s1s", false}, // 8 9 of bamboo as singles, 6 and 7 empty
      {"1345m5566778s234p", false}, // 1 3 4 5 of characters: a gapped end
      {"11112345678p999s", false},    // four of a kind
      {"123p456p789s55m666m", false} // already complete
  };
  for (const Case& c : cases) {
    NotationResult parsed = ParseHand(c.hand);
    // These assertions end the test on a mistyped row, which could otherwise pass as a refusal by
    // the filter.
    ASSERT_TRUE(parsed.ok) << c.hand << parsed.error;
    ASSERT_EQ(parsed.tiles.size(), 14u) << c.hand;
    EXPECT_EQ(ProblemFilter(parsed.counts, Tables()), c.kept) << c.hand;
  }
}

TEST_F(TrainCoreTest, GeneratedProblemsAreSuitedSortedAndPassTheFilter) {
  Random random(3);
  ProblemBatch batch;
  GenerateProblems(random, Tables(), batch);
  EXPECT_EQ(batch.count, kProblemsPerBatch);
  for (int p = 0; p < batch.count; ++p) {
    const QuizProblem& problem = batch.problems[p];
    TileCounts counts{};
    for (int i = 0; i < 14; ++i) {
      EXPECT_TRUE(IsSuited(problem[i]));
      if (i) {
        EXPECT_LE(problem[i - 1], problem[i]);
      }
      // The counts are rebuilt from the dealt tiles, so the filter judges what the batch really
      // holds.
      ++counts[problem[i]];
    }
    EXPECT_TRUE(ProblemFilter(counts, Tables()));
  }
}

TEST_F(TrainCoreTest, AcceptanceGapAndChoices) {
  // Both bounds are open, and a gap just inside either is kept.
  const struct {
    double gap;
    bool kept;
  } gaps[] = {
      {0.0, false},    {0.0999, false}, {0.1, false}, {0.1001, true}, {0.2, true},
      {0.2999, true}, {0.3, false},    {0.3001, false},
  };
  for (const auto& g : gaps) EXPECT_EQ(QuizEngine::Acceptable(g.gap), g.kept) << g.gap;
  ProblemJudgement judged;
  judged.candidateCount = 6;
  judged.candidates = {14, 3, 27, 8, 21, 5};
  // Means run parallel to candidates in ascending order, and the lowest is the best, here tile 14
  // at 20.0.
  judged.means = {20.0, 20.2, 20.5, 21.0, 22.0, 25.0};
  std::array<int, 4> choices = QuizEngine::Choices(judged);
  // The first four candidates, 14, 3, 27 and 8, are kept and put in tile order; 21 and 5 drop out.
  // The flag marks 14 as best without changing its place in that order.
  EXPECT_EQ(choices, (std::array<int, 4>{3, 8, 14 + kBestChoiceFlag, 27}));
}

// Tables that let no problem through (all zero: no hand is ever complete)
// or a gap test no problem passes must not keep the quiz searching for ever.
TEST_F(TrainCoreTest, TheQuizSearchStopsWhenNoProblemIsFound) {
  HandShapeTables zero;
  zero.bytes = HandShapeTables::Allocate();
  std::memset(zero.bytes.get(), 0, kHandShapeFileBytes);
  zero.BuildDerived();
  ProblemBatch batch;
  Random random(1);
  // With nothing passing the filter, the call uses up its limit of 40 deals and returns the number
  // dealt.
  EXPECT_EQ(GenerateProblems(random, zero, batch, 40), 40);
  EXPECT_EQ(batch.count, 0);

  int reports = 0;
  // The limits are deals first, then judged problems. No problem gets as far as judging, so the
  // 300 deals end this search.
  QuizEngine noProblems(zero, 10, QuizSearchLimits{300, 5});
  QuizOffer none = noProblems.Run(1, PlayoutRules{}, nullptr, {}, [&](const QuizProgress&) { ++reports; });
  EXPECT_FALSE(none.found);
  EXPECT_EQ(none.deals, 300);
  EXPECT_EQ(none.problemsJudged, 0);
  EXPECT_GT(reports, 0);  // the user sees the search move

  // Sound tables, but fewer judged problems allowed than this seed needs.
  QuizEngine sound(Tables(), 150);
  const QuizOffer found = sound.Run(17, PlayoutRules{});
  ASSERT_TRUE(found.found);
  // More than one is required so that the reduced limit below still allows at least one judged
  // problem.
  ASSERT_GT(found.problemsJudged, 1);
  // The deal limit stays at its usual maximum, leaving the judged limit to cut the search. If the
  // seed succeeds on its fourth judged problem, this run may judge three and must end without an
  // offer.
  QuizEngine cut(Tables(), 150, QuizSearchLimits{kQuizMaxDeals, found.problemsJudged - 1});
  const QuizOffer stopped = cut.Run(17, PlayoutRules{});
  EXPECT_FALSE(stopped.found);
  EXPECT_EQ(stopped.problemsJudged, found.problemsJudged - 1);
}

TEST_F(TrainCoreTest, QuizIsTheSameForASeedOnAnyNumberOfThreads) {
  PlayoutRules rules;
  QuizEngine alone(Tables(), 150);
  QuizOffer first = alone.Run(17, rules);
  WorkerPool two(2);
  // A second engine is used so that nothing held by the first can carry over into the comparison.
  QuizEngine shared(Tables(), 150);
  QuizOffer second = shared.Run(17, rules, &two);
  EXPECT_EQ(first.tiles, second.tiles);
  EXPECT_EQ(first.choices, second.choices);
  // Equal counts show that running on two workers does not alter how many problems are reported as
  // judged before the search settles.
  EXPECT_EQ(first.problemsJudged, second.problemsJudged);
  EXPECT_TRUE(QuizEngine::Acceptable(first.judgement.gap()));
  // The best is among the choices, and the means are sorted.
  int flagged = 0;
  // Adds one for each choice carrying the flag bit; exactly one may have it.
  for (int choice : first.choices) flagged += (choice & kBestChoiceFlag) != 0;
  EXPECT_EQ(flagged, 1);
  for (int i = 1; i < first.judgement.candidateCount; ++i)
    EXPECT_LE(first.judgement.means[i - 1], first.judgement.means[i]);
}

}  // namespace
}  // namespace velmora::train
