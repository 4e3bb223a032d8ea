#include <gtest/gtest.h>

#include <cstring>

#include "analysis/compute.h"
#include "analysis/quiz.h"
#include "analysis/quiz_prefetcher.h"
#include "engine/hand_notation.h"
#include "tests/reference/generated_tables.h"

namespace velmora::train {
namespace {

class TrainCoreTest : public ::testing::Test {
 protected:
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
  ComputeResult nothing = Compute(position, false, true, 1, evaluator);
  EXPECT_EQ(nothing.firstLine, "");
  EXPECT_EQ(nothing.secondLine, "");

  position.hand = Counts("123p56p78s99s247mEW");
  position.handSize = 14;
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

// A ready line names its winning kinds, each with the live copies the
// line's count adds up: copies in the hand, the one thrown and the dead ones
// are gone, and a wait with none left is listed with 0.
TEST_F(TrainCoreTest, ReadyLinesListTheirWinningTiles) {
  HandValueEvaluator evaluator(Tables(), 3000);
  TrainingPosition position;
  position.hand = Counts("2345678m456p789sE");
  position.handSize = 14;
  position.deadTiles = Counts("555m");
  position.deadSize = 3;
  position.firstDiscard = 31;   // E: 2345678m waits on 2, 5 and 8 of characters
  position.secondDiscard = 28;  // 8m: 234567m and a single E
  const ComputeResult result = Compute(position, false, true, 1, evaluator);
  EXPECT_EQ(result.firstLine, "手牌价值100+6");
  ASSERT_EQ(result.firstWinning.size(), 3u);
  const TileCode firstKinds[3] = {22, 25, 28};
  const int firstLive[3] = {3, 0, 3};  // 5m: one in the hand, three dead
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(result.firstWinning[i].tile, firstKinds[i]);
    EXPECT_EQ(result.firstWinning[i].live, firstLive[i]);
  }
  EXPECT_EQ(result.secondLine, "手牌价值100+3");
  ASSERT_EQ(result.secondWinning.size(), 1u);
  EXPECT_EQ(result.secondWinning[0].tile, 31);
  EXPECT_EQ(result.secondWinning[0].live, 3);
  // A hand that is not ready has no winning tiles to show.
  position.secondDiscard = 4;  // 4p: one away
  EXPECT_TRUE(Compute(position, false, true, 1, evaluator).secondWinning.empty());
}

TEST_F(TrainCoreTest, PositionProblems) {
  TrainingPosition position;
  position.hand = Counts("123p56p78s99s247mEW");
  position.handSize = 14;
  position.firstDiscard = 33;
  EXPECT_STREQ(PositionProblem(position), "");
  // A white dragon is a tile like any other, and a table late in a hand
  // shows dozens of dead tiles.
  TrainingPosition white = position;
  white.hand = Counts("123p56p78s99s247mEP");
  white.firstDiscard = 31;
  EXPECT_STREQ(PositionProblem(white), "");
  TrainingPosition manyDead = position;
  manyDead.deadTiles = Counts("111222333444p111222333s");
  manyDead.deadSize = 21;
  EXPECT_STREQ(PositionProblem(manyDead), "");
  TrainingPosition notHeld = position;
  notHeld.firstDiscard = 34;
  EXPECT_STRNE(PositionProblem(notHeld), "");
  TrainingPosition fifth = position;
  fifth.deadTiles = Counts("999s");
  EXPECT_STRNE(PositionProblem(fifth), "");
}

TEST_F(TrainCoreTest, ShapeRulesRejectObviousHands) {
  struct Case {
    const char* hand;
    bool kept;
  };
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
  judged.means = {20.0, 20.2, 20.5, 21.0, 22.0, 25.0};
  std::array<int, 4> choices = QuizEngine::Choices(judged);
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
  EXPECT_EQ(GenerateProblems(random, zero, batch, 40), 40);
  EXPECT_EQ(batch.count, 0);

  int reports = 0;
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
  ASSERT_GT(found.problemsJudged, 1);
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
  QuizEngine shared(Tables(), 150);
  QuizOffer second = shared.Run(17, rules, &two);
  EXPECT_EQ(first.tiles, second.tiles);
  EXPECT_EQ(first.choices, second.choices);
  EXPECT_EQ(first.problemsJudged, second.problemsJudged);
  EXPECT_EQ(first.judgement.ci95, second.judgement.ci95);
  EXPECT_TRUE(QuizEngine::Acceptable(first.judgement.gap()));
  // The best is among the choices, and the means are sorted.
  int flagged = 0;
  for (int choice : first.choices) flagged += (choice & kBestChoiceFlag) != 0;
  EXPECT_EQ(flagged, 1);
  for (int i = 1; i < first.judgement.candidateCount; ++i)
    EXPECT_LE(first.judgement.means[i - 1], first.judgement.means[i]);
}

// The interval comes from the spread of the playouts: every candidate has
// one, and four times the rows halve it.
TEST_F(TrainCoreTest, QuizIntervalsShrinkWithTheRootOfThePlayouts) {
  const QuizProblem problem{1, 2, 3, 5, 6, 8, 12, 13, 14, 16, 17, 22, 23, 24};
  PlayoutRules rules;
  const ProblemJudgement few = QuizEngine(Tables(), 500).EvaluateProblem(problem, 3, rules);
  const ProblemJudgement many = QuizEngine(Tables(), 2000).EvaluateProblem(problem, 3, rules);
  ASSERT_EQ(few.candidateCount, many.candidateCount);
  for (int i = 0; i < few.candidateCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(few.ci95[i], 0.05);
    EXPECT_LT(few.ci95[i], 5.0);
    double manyOfTheSameTile = 0;
    for (int j = 0; j < many.candidateCount; ++j)
      if (many.candidates[j] == few.candidates[i]) manyOfTheSameTile = many.ci95[j];
    EXPECT_NEAR(manyOfTheSameTile / few.ci95[i], 0.5, 0.1);
  }
}

TEST_F(TrainCoreTest, PreparedProblemsAreTheProblemsOfTheirSeeds) {
  PlayoutRules rules;
  QuizEngine engine(Tables(), 150);
  WorkerPool workers(2);
  QuizPrefetcher prefetcher(engine, workers, 2);
  EXPECT_FALSE(prefetcher.Take());  // nothing prepared
  prefetcher.Prepare(23, rules);
  prefetcher.Prepare(40, rules);  // the searches under way go on
  EXPECT_TRUE(prefetcher.PreparingFor(rules));
  PlayoutRules chow = rules;
  chow.chowAllowed = true;
  EXPECT_FALSE(prefetcher.PreparingFor(chow));
  for (uint64_t seed : {23, 24, 25}) {
    SCOPED_TRACE(seed);
    const QuizOffer direct = QuizEngine(Tables(), 150).Run(seed, rules);
    std::vector<QuizProgress> reports;
    std::optional<PreparedQuiz> taken = prefetcher.Take([&](const QuizProgress& progress, int, int) {
      reports.push_back(progress);
      return true;
    });
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->seed, seed);
    EXPECT_EQ(taken->offer.tiles, direct.tiles);
    EXPECT_EQ(taken->offer.choices, direct.choices);
    EXPECT_EQ(taken->offer.judgement.means, direct.judgement.means);
    EXPECT_EQ(taken->offer.problemsJudged, direct.problemsJudged);
    for (const QuizProgress& report : reports) EXPECT_LE(report.problemsJudged, direct.problemsJudged);
  }
  // The chain goes on seed after seed.
  EXPECT_EQ(prefetcher.Take()->seed, 26u);
  EXPECT_EQ(prefetcher.Take()->seed, 27u);

  // Other rules start again from the seed given; a stopped chain gives
  // nothing.
  prefetcher.Prepare(7, chow);
  EXPECT_FALSE(prefetcher.PreparingFor(rules));
  EXPECT_EQ(prefetcher.Take()->offer.tiles, QuizEngine(Tables(), 150).Run(7, chow).tiles);
  prefetcher.Stop();
  EXPECT_FALSE(prefetcher.PreparingFor(chow));
  EXPECT_FALSE(prefetcher.Take());
}

// A caller that stops waiting leaves the search running for a later take.
TEST_F(TrainCoreTest, AWaitThatGivesUpLeavesTheSearchRunning) {
  PlayoutRules rules;
  QuizEngine engine(Tables(), 400);
  WorkerPool workers(2);
  QuizPrefetcher prefetcher(engine, workers);
  prefetcher.Prepare(5, rules);
  const QuizOffer direct = QuizEngine(Tables(), 400).Run(5, rules);
  int calls = 0;
  std::optional<PreparedQuiz> first = prefetcher.Take([&](const QuizProgress&, int, int) {
    ++calls;
    return false;
  });
  if (first) {  // found before the take: handed over without a wait
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(first->offer.tiles, direct.tiles);
    return;
  }
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(prefetcher.PreparingFor(rules));
  std::optional<PreparedQuiz> later = prefetcher.Take();
  ASSERT_TRUE(later);
  EXPECT_EQ(later->offer.tiles, direct.tiles);
}

}  // namespace
}  // namespace velmora::train
