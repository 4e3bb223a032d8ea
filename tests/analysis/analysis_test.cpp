/*
 * Checks AnalyseDiscards, which rates each kind of tile that could be thrown from a 14-tile hand.
 * The tests compare its lines with separate Compute calls, its pooled results with a run without a
 * pool, and its ranking with the rules for ready hands. They share one builder for positions, one
 * set of tables and one row count. Seeds are fixed, so figures can be compared exactly.
 */
#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "analysis/compute.h"
#include "engine/hand_notation.h"
#include "tests/reference/generated_tables.h"

namespace velmora::train {
namespace {

// Uses EXPECT because ASSERT cannot return from a function that yields a value; a bad hand is
// reported and the test goes on. No discard is set here, so a caller that needs one sets
// firstDiscard itself.
TrainingPosition Position(const char* notation, const char* dead = "") {
  TrainingPosition position;
  NotationResult parsed = ParseHand(notation);
  EXPECT_TRUE(parsed.ok) << parsed.error;
  position.hand = parsed.counts;
  position.handSize = static_cast<int>(parsed.tiles.size());
  NotationResult deadTiles = ParseHand(dead);
  position.deadTiles = deadTiles.counts;
  position.deadSize = static_cast<int>(deadTiles.tiles.size());
  return position;
}

const HandShapeTables& Tables() { return reference::GeneratedTables(); }

constexpr int kRows = 12000;  // three blocks: enough for the tests, quick in any build

TEST(Analysis, EveryDiscardCarriesTheComputeLineOnSharedRows) {
  const TrainingPosition position = Position("123p56p78s99s247mEW", "4p");
  HandValueEvaluator evaluator(Tables(), kRows);
  const Analysis analysis = AnalyseDiscards(position, true, true, 7, evaluator);
  // Entries are per kind, not per tile: the hand has 14 tiles, but the pair of 9s counts once,
  // which leaves 13.
  ASSERT_EQ(analysis.discards.size(), 13u);
  EXPECT_EQ(analysis.rows, kRows);
  for (size_t i = 0; i < analysis.discards.size(); ++i) {
    const DiscardAnalysis& d = analysis.discards[i];
    TrainingPosition one = position;
    one.firstDiscard = d.tile;
    // A fresh evaluator with the same seed and row count must give the identical line, so a
    // discard's figures cannot depend on the others analysed beside it.
    HandValueEvaluator own(Tables(), kRows);
    EXPECT_EQ(d.line, Compute(one, true, true, 7, own).firstLine) << FormatTile(d.tile);
    EXPECT_FALSE(d.ready);
    EXPECT_GT(d.ci95, 0.0);
    if (i > 0) {
      EXPECT_GE(analysis.discards[i - 1].value, d.value);
    }
    // wonBy is cumulative: it never falls from one entry to the next and its last share is at most
    // 1.
    ASSERT_FALSE(d.wonBy.empty());
    for (size_t s = 1; s < d.wonBy.size(); ++s) EXPECT_GE(d.wonBy[s], d.wonBy[s - 1]);
    EXPECT_LE(d.wonBy.back(), 1.0);
  }
  // The leader does not count as tied with itself.
  EXPECT_FALSE(analysis.discards[0].tiedWithBest);
  // The last discard is far behind the best: a difference no sample hides.
  EXPECT_FALSE(analysis.discards.back().tiedWithBest);

  // Throwing W: two steps from ready; useful 4p counts the dead copy out.
  const DiscardAnalysis* west = nullptr;
  for (const DiscardAnalysis& d : analysis.discards)
    if (d.tile == 33) west = &d;
  ASSERT_NE(west, nullptr);
  EXPECT_EQ(west->stepsToReady, 2);
  // Starting at -1 tells a 4p missing from the list apart from one listed with no live copies.
  int live4p = -1;
  for (const UsefulTile& u : west->useful)
    if (u.tile == 4) live4p = u.live;
  // Four copies less the dead one; the hand holds none.
  EXPECT_EQ(live4p, 3);
  int sum = 0;
  for (const UsefulTile& u : west->useful) sum += u.live;
  EXPECT_EQ(west->usefulLive, sum);
}

TEST(Analysis, SameFiguresOnAnyNumberOfThreads) {
  const TrainingPosition position = Position("123p56p78s99s247mEW");
  HandValueEvaluator evaluator(Tables(), kRows);
  const Analysis alone = AnalyseDiscards(position, false, true, 3, evaluator);
  for (int threads : {1, 2, 3}) {
    WorkerPool pool(threads);
    // -1 means the callback has not run, since 0 is a valid first report.
    int lastFinished = -1, lastTotal = 0;
    const Analysis pooled = AnalyseDiscards(position, false, true, 3, evaluator, &pool,
                                            [&](int finished, int total) {
                                              EXPECT_GE(finished, lastFinished);
                                              lastFinished = finished;
                                              lastTotal = total;
                                            });
    // The pool reports now and then; whenever it does, the whole count is 13 discards' blocks.
    if (lastFinished >= 0) {
      EXPECT_EQ(lastTotal, 13 * evaluator.BlockCount());
    }
    ASSERT_EQ(pooled.discards.size(), alone.discards.size());
    for (size_t i = 0; i < alone.discards.size(); ++i) {
      EXPECT_EQ(pooled.discards[i].tile, alone.discards[i].tile) << threads;
      EXPECT_EQ(pooled.discards[i].line, alone.discards[i].line) << threads;
      // Compared without a tolerance: splitting the work between threads must not change even the
      // rounding.
      EXPECT_EQ(pooled.discards[i].ci95, alone.discards[i].ci95) << threads;
      EXPECT_EQ(pooled.discards[i].tiedWithBest, alone.discards[i].tiedWithBest) << threads;
      EXPECT_EQ(pooled.discards[i].wonBy, alone.discards[i].wonBy) << threads;
    }
  }
}

TEST(Analysis, ReadyDiscardsRankFirstByTheirCount) {
  // 123p 456p 789s 555m EE: throwing 5m waits on E and 5m... every ready
  // discard before any other, the larger count first, no interval.
  const TrainingPosition position = Position("123p456p789s555mEE");
  HandValueEvaluator evaluator(Tables(), kRows);
  const Analysis analysis = AnalyseDiscards(position, false, true, 5, evaluator);
  bool seenUnready = false;
  for (size_t i = 0; i < analysis.discards.size(); ++i) {
    const DiscardAnalysis& d = analysis.discards[i];
    if (d.ready) {
      EXPECT_FALSE(seenUnready) << FormatTile(d.tile);
      EXPECT_EQ(d.ci95, 0.0);
      EXPECT_TRUE(d.wonBy.empty());
      // A ready discard's value is a whole number of live winning tiles. Throwing 5m leaves 55m
      // and EE, with one 5m and two E still live, so 3.
      EXPECT_EQ(d.line, FormatReadyLine(static_cast<int>(d.value)));
      EXPECT_EQ(d.stepsToReady, 0);
      if (i > 0) {
        EXPECT_GE(analysis.discards[i - 1].value, d.value);
        // Ready counts are exact, so a tie here means equal counts, not overlapping intervals.
        EXPECT_EQ(d.tiedWithBest, d.value == analysis.discards[0].value);
      }
    } else {
      seenUnready = true;
      EXPECT_FALSE(d.tiedWithBest);
    }
  }
  // A complete hand that loses a tile is completed again by that same tile, so a ready discard
  // must lead.
  EXPECT_TRUE(analysis.discards[0].ready);
}

}  // namespace
}  // namespace velmora::train
