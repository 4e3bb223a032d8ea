#include "analysis.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "engine/playout.h"

namespace velmora::train {
namespace {

// Two-sided 95 % quantile of the normal law: with 800,000 rows the mean's
// spread is normal to any precision that matters here.
constexpr double kZ95 = 1.959963984540054;

// The value falls two points per position of the mean.
constexpr double kValuePerStep = 2.0;

struct Spread {
  double mean = 0;
  double halfWidth = 0;  // of the mean's 95 % interval
};

// Of integer terms (steps, or differences of steps), summed as integers:
// the sums stay far below 2^53, so they are the very numbers a sum of
// doubles would give, only without a conversion per row.
Spread SpreadOfSums(int rows, int64_t sumOfTerms, int64_t sumOfSquares) {
  const double sum = static_cast<double>(sumOfTerms), squares = static_cast<double>(sumOfSquares);
  Spread spread;
  spread.mean = sum / rows;
  if (rows > 1) {
    const double variance = std::max(0.0, (squares - sum * spread.mean) / (rows - 1));
    spread.halfWidth = kZ95 * std::sqrt(variance / rows);
  }
  return spread;
}

template <typename Term>
Spread SpreadOf(int rows, Term term) {
  int64_t sumOfTerms = 0, sumOfSquares = 0;
  for (int r = 0; r < rows; ++r) {
    const int64_t x = term(r);
    sumOfTerms += x;
    sumOfSquares += x * x;
  }
  return SpreadOfSums(rows, sumOfTerms, sumOfSquares);
}

// The same of rows whose terms are 0..255, given how many rows have each.
Spread SpreadOfCounts(int rows, const std::array<int, 256>& rowsWith) {
  int64_t sumOfTerms = 0, sumOfSquares = 0;
  for (int64_t v = 0; v < 256; ++v) {
    sumOfTerms += v * rowsWith[v];
    sumOfSquares += v * v * rowsWith[v];
  }
  return SpreadOfSums(rows, sumOfTerms, sumOfSquares);
}

bool Better(const DiscardAnalysis& a, const DiscardAnalysis& b) {
  if (a.ready != b.ready) return a.ready;
  if (a.value != b.value) return a.value > b.value;
  return a.tile < b.tile;
}

}  // namespace

Analysis AnalyseDiscards(const TrainingPosition& position, const PlayoutRules& rules, uint64_t seed,
                         HandValueEvaluator& evaluator, WorkerPool* pool, const WorkerPool::WaitCallback& wait) {
  const auto start = std::chrono::steady_clock::now();
  Analysis analysis;
  analysis.hand = position.hand;
  analysis.rows = evaluator.rowCount();

  for (TileCode k = 1; k <= kKindCount; ++k) {
    if (position.hand[k] == 0) continue;
    DiscardAnalysis d;
    d.tile = k;
    analysis.discards.push_back(std::move(d));
  }
  // The figures of the steps to ready need no playout. The first call builds
  // their tables (about 0.17 s on one core), so with a pool they are worked
  // out on the calling thread while the workers play, at its first wake-up
  // (the pool's calling thread only waits); without one, or when the rows
  // are done before it wakes, afterwards.
  bool stepsDone = false;
  auto steps = [&] {
    if (stepsDone) return;
    stepsDone = true;
    for (DiscardAnalysis& d : analysis.discards) {
      TileCounts rest = position.hand;
      rest[0] = 0;
      --rest[d.tile];
      d.stepsToReady = StepsToReady(rest, rules.wild);
      std::array<int8_t, 35> unavailable{};
      for (TileCode u = 1; u <= kKindCount; ++u) unavailable[u] = static_cast<int8_t>(position.deadTiles[u]);
      ++unavailable[d.tile];  // the copy just thrown
      d.useful = UsefulTiles(rest, rules.wild, unavailable);
      for (const UsefulTile& u : d.useful) d.usefulLive += u.live;
    }
  };
  const WorkerPool::WaitCallback playWait = [&](int finished, int total) {
    steps();
    if (wait) wait(finished, total);
  };
  // Every discard on one pass over the rows (each row dealt once for all of
  // them), with the rows' steps kept aside for the intervals and the paired
  // tests. The lines are the compute command's: the same rows for the seed,
  // the same playouts, the same formatting.
  evaluator.SetPosition(position.hand, position.deadTiles, rules.wild);
  evaluator.FillSampleRows(seed);
  const int rows = analysis.rows;
  std::vector<TileCode> tiles;
  for (const DiscardAnalysis& d : analysis.discards) tiles.push_back(d.tile);
  std::vector<std::vector<uint8_t>> rowSteps(analysis.discards.size(), std::vector<uint8_t>(rows));
  std::vector<uint8_t*> stepsOut;
  for (std::vector<uint8_t>& s : rowSteps) stepsOut.push_back(s.data());
  const std::vector<HandValueResult> results = evaluator.HandValues(tiles, rules, stepsOut.data(), pool, playWait);
  steps();
  const int length = evaluator.unseenCount();
  for (size_t i = 0; i < analysis.discards.size(); ++i) {
    DiscardAnalysis& d = analysis.discards[i];
    const HandValueResult& result = results[i];
    d.line = result.line;
    d.ready = result.ready;
    if (d.ready) {
      d.value = result.winningTiles;
      rowSteps[i].clear();
      continue;
    }
    d.value = result.value;
    // How many rows gave each number of steps, which is all the mean, the
    // interval and the curve need: one pass over the rows without a branch,
    // counted in four tallies by turns (counts of one tally added one after
    // the other wait on each other).
    const std::vector<uint8_t>& s = rowSteps[i];
    std::array<std::array<int, 256>, 4> tallies{};
    int r = 0;
    for (; r + 4 <= rows; r += 4)
      for (int t = 0; t < 4; ++t) ++tallies[t][s[r + t]];
    for (; r < rows; ++r) ++tallies[0][s[r]];
    std::array<int, 256> rowsWith{};
    for (int v = 0; v < 256; ++v) rowsWith[v] = tallies[0][v] + tallies[1][v] + tallies[2][v] + tallies[3][v];
    const Spread spread = SpreadOfCounts(rows, rowsWith);
    d.meanSteps = spread.mean;
    d.ci95 = kValuePerStep * spread.halfWidth;
    // Wins by each position of the row: BestSteps counts the row's tiles
    // seen up to the winning one; the step budget means no win.
    std::vector<int> wins(length + 1, 0);
    for (int v = 0; v < kTrainStepBudget && v <= length; ++v) wins[v] = rowsWith[v];
    d.wonBy.resize(length + 1);
    int sum = 0;
    for (int p = 0; p <= length; ++p) {
      sum += wins[p];
      d.wonBy[p] = static_cast<double>(sum) / rows;
    }
  }

  std::vector<size_t> order(analysis.discards.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return Better(analysis.discards[a], analysis.discards[b]);
  });
  const size_t best = order.empty() ? 0 : order[0];
  for (size_t i : order) {
    if (i == best) continue;
    DiscardAnalysis& d = analysis.discards[i];
    const DiscardAnalysis& top = analysis.discards[best];
    if (top.ready || d.ready) {
      // Counts of winning tiles are exact: only an equal count ties.
      d.tiedWithBest = d.ready == top.ready && d.value == top.value;
      continue;
    }
    const std::vector<uint8_t>& mine = rowSteps[i];
    const std::vector<uint8_t>& theirs = rowSteps[best];
    const Spread difference = SpreadOf(rows, [&](int r) { return int{mine[r]} - int{theirs[r]}; });
    d.tiedWithBest = std::abs(difference.mean) <= difference.halfWidth;
  }
  std::vector<DiscardAnalysis> sorted;
  sorted.reserve(order.size());
  for (size_t i : order) sorted.push_back(std::move(analysis.discards[i]));
  analysis.discards = std::move(sorted);
  analysis.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return analysis;
}

}  // namespace velmora::train
