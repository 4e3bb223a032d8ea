#include "quiz.h"

#include <algorithm>
#include <cmath>

#include "engine/completion.h"
#include "engine/random.h"

namespace velmora::train {
namespace {

// Count of rank r of the suit starting at base; 0 outside ranks 1..9.
int At(const TileCounts& c, int base, int r) { return r < 1 || r > 9 ? 0 : c[base + r]; }

bool Matches(const TileCounts& c, int base, int first, std::initializer_list<int> pattern) {
  int r = first;
  for (int want : pattern)
    if (At(c, base, r++) != want) return false;
  return true;
}

// The shape rules: a hand whose right discard is obvious is no puzzle.
bool ObviousByShape(const TileCounts& c) {
  for (TileCode k = 1; k <= kKindCount; ++k)
    if (c[k] == 4) return true;
  for (int base = 0; base < 30; base += 10) {
    auto n = [&](int r) { return At(c, base, r); };
    for (int r = 1; r <= 9; ++r)  // an isolated single
      if (n(r) == 1 && n(r - 2) == 0 && n(r - 1) == 0 && n(r + 1) == 0 && n(r + 2) == 0) return true;
    for (int r = 2; r <= 5; ++r)  // a single before a run
      if (n(r) == 1 && n(r + 1) == 0 && n(r + 2) == 1 && n(r + 3) == 1 && n(r + 4) == 1 &&
          n(r - 1) == 0 && n(r - 2) == 0)
        return true;
    for (int r = 5; r <= 8; ++r)  // a single after a run
      if (n(r) == 1 && n(r - 1) == 0 && n(r - 2) == 1 && n(r - 3) == 1 && n(r - 4) == 1 &&
          n(r + 1) == 0 && n(r + 2) == 0)
        return true;
    if (Matches(c, base, 1, {1, 1, 0, 1}) || Matches(c, base, 1, {1, 0, 1, 1}) ||
        Matches(c, base, 6, {1, 0, 1, 1}) || Matches(c, base, 6, {1, 1, 0, 1}))
      return true;  // gapped shapes at an end
    for (int a = 1; a <= 4; ++a)  // gapped shapes inside
      if (Matches(c, base, a, {0, 1, 0, 1, 1, 0}) || Matches(c, base, a, {0, 1, 1, 0, 1, 0}))
        return true;
    if ((Matches(c, base, 1, {1, 1, 1, 1}) && n(5) == 0) ||
        (Matches(c, base, 6, {1, 1, 1, 1}) && n(5) == 0))
      return true;  // four singles at an end
    if ((n(1) == 1 && n(2) == 1 && n(3) == 0 && n(4) == 0) ||
        (n(8) == 1 && n(9) == 1 && n(6) == 0 && n(7) == 0))
      return true;  // two singles at an end
  }
  return false;
}

}  // namespace

bool ProblemFilter(const TileCounts& counts, const HandShapeTables& tables) {
  if (ObviousByShape(counts)) return false;
  TileCounts c = counts;
  c[0] = 0;
  if (IsComplete(c, tables, kNoTile)) return false;  // already a winning hand
  c[kWhiteDragon] = 3;                               // three wild tiles would complete it
  if (!IsComplete(c, tables, kWhiteDragon)) return false;
  c[kWhiteDragon] = 1;  // one would not
  return !IsComplete(c, tables, kWhiteDragon);
}

int GenerateProblems(Random& random, const HandShapeTables& tables, ProblemBatch& batch, int maxDeals) {
  batch.count = 0;
  uint8_t deck[108];
  int deals = 0;
  for (; batch.count < kProblemsPerBatch && deals < maxDeals; ++deals) {
    int i = 0;
    for (int base = 0; base < 30; base += 10)
      for (int r = 1; r <= 9; ++r)
        for (int copy = 0; copy < 4; ++copy) deck[i++] = static_cast<uint8_t>(base + r);
    random.Shuffle(deck, 108);
    for (int s = 0; s < 94 && batch.count < kProblemsPerBatch; ++s) {
      TileCounts counts{};
      for (int t = s; t < s + 14; ++t) ++counts[deck[t]];
      if (!ProblemFilter(counts, tables)) continue;
      QuizProblem& problem = batch.problems[batch.count++];
      int out = 0;
      for (TileCode k = 1; k <= kKindCount; ++k)
        for (int n = 0; n < counts[k]; ++n) problem[out++] = k;
    }
  }
  return deals;
}

QuizEngine::QuizEngine(const HandShapeTables& tables, int rowsPerBlock, QuizSearchLimits limits)
    : tables_(tables), rowsPerBlock_(rowsPerBlock), limits_(limits) {}

ProblemJudgement QuizEngine::EvaluateProblem(const QuizProblem& problem, uint64_t problemSeed,
                                             const PlayoutRules& rules, WorkerPool* pool,
                                             const WorkerPool::WaitCallback& wait) {
  TileCounts counts{};
  for (TileCode k : problem) ++counts[k];
  // The unseen tiles: everything not in the problem, honours included, in
  // kind order; always 122.
  uint8_t unseen[kSampleRowStride] = {};
  int n = 0;
  for (TileCode k = 1; k <= kKindCount; ++k)
    for (int i = counts[k]; i < kCopiesPerKind; ++i) unseen[n++] = static_cast<uint8_t>(k);

  ProblemJudgement judgement;
  for (TileCode k = 1; k <= 29; ++k)
    if (counts[k] > 0) judgement.candidates[judgement.candidateCount++] = k;

  double blockMeans[kQuizBlocks][14] = {};
  double blockSquares[kQuizBlocks][14] = {};  // mean of BestSteps squared
  // A block's rows are played as they are dealt: row after row, every
  // candidate on each, so a row is never stored and stays in the core's
  // cache while the candidates read it. Each row goes on shuffling from the
  // order the previous one left, from the block's own generator.
  auto work = [&](int block) {
    BlockRows rows(unseen, n, Random::Mix(problemSeed, block));
    PlayoutContext context(tables_, rules);
    context.depthLimit = kQuizDepthLimit;
    std::array<PlayoutHand, 14> starts;
    for (int i = 0; i < judgement.candidateCount; ++i) {
      TileCounts hand = counts;
      --hand[judgement.candidates[i]];
      starts[i] = PlayoutHand::FromCounts(hand, rules.wild);
    }
    std::array<int64_t, 14> sums{};
    std::array<int64_t, 14> squares{};
    for (int r = 0; r < rowsPerBlock_; ++r) {
      // A stopped search's figures are thrown away, so the block may end
      // anywhere.
      if ((r & 255) == 0 && Stopped()) return;
      context.UseRow(rows.Next());
      for (int i = 0; i < judgement.candidateCount; ++i) {
        context.bestSteps = kTrainStepBudget;
        Playout<PlayoutVariant::Quiz>(context, starts[i], 0);
        sums[i] += context.bestSteps;
        squares[i] += int64_t(context.bestSteps) * context.bestSteps;
      }
    }
    for (int i = 0; i < judgement.candidateCount; ++i) {
      blockMeans[block][i] = static_cast<double>(sums[i]) / rowsPerBlock_;
      blockSquares[block][i] = static_cast<double>(squares[i]) / rowsPerBlock_;
    }
  };
  if (pool) {
    pool->Run(kQuizBlocks, work, wait, priority_);
  } else {
    for (int block = 0; block < kQuizBlocks; ++block) work(block);
  }
  if (Stopped()) throw QuizSearchStopped{};
  playouts_ += uint64_t(kQuizBlocks) * rowsPerBlock_ * judgement.candidateCount;

  const double samples = double(kQuizBlocks) * rowsPerBlock_;
  for (int i = 0; i < judgement.candidateCount; ++i) {
    double sum = 0;
    double square = 0;
    for (int block = 0; block < kQuizBlocks; ++block) {
      sum += blockMeans[block][i];
      square += blockSquares[block][i];
    }
    judgement.means[i] = sum / kQuizBlocks;
    // Every row is an independent order of the unseen tiles, so the
    // playouts of one candidate are independent samples of its steps.
    const double mean = judgement.means[i];
    const double variance = std::max(0.0, (square / kQuizBlocks - mean * mean) * samples / std::max(1.0, samples - 1));
    judgement.ci95[i] = 1.96 * std::sqrt(variance / samples);
  }
  // Neighbour swaps only when the left mean is strictly greater: equal means
  // keep increasing kind order.
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (int i = 0; i + 1 < judgement.candidateCount; ++i) {
      if (judgement.means[i] > judgement.means[i + 1]) {
        std::swap(judgement.means[i], judgement.means[i + 1]);
        std::swap(judgement.ci95[i], judgement.ci95[i + 1]);
        std::swap(judgement.candidates[i], judgement.candidates[i + 1]);
        swapped = true;
      }
    }
  }
  return judgement;
}

std::array<int, 4> QuizEngine::Choices(const ProblemJudgement& judgement) {
  std::array<int, 4> choices{};
  for (int i = 0; i < 4; ++i) choices[i] = judgement.candidates[i];
  choices[0] += kBestChoiceFlag;
  std::sort(choices.begin(), choices.end(),
            [](int a, int b) { return (a & ~kBestChoiceFlag) < (b & ~kBestChoiceFlag); });
  return choices;
}

QuizOffer QuizEngine::Run(uint64_t seed, const PlayoutRules& rules, WorkerPool* pool,
                          const WorkerPool::WaitCallback& wait,
                          const std::function<void(const QuizProgress&)>& progress) {
  QuizOffer offer;
  ProblemBatch batch;
  for (uint64_t batchIndex = 0;; ++batchIndex) {
    if (offer.deals >= limits_.deals || offer.problemsJudged >= limits_.problemsJudged) return offer;
    Random random(Random::Mix(seed, batchIndex));
    offer.deals += GenerateProblems(random, tables_, batch, limits_.deals - offer.deals);
    ++offer.batches;
    if (progress) progress({offer.batches, offer.problemsJudged});
    for (int p = 0; p < batch.count && offer.problemsJudged < limits_.problemsJudged; ++p) {
      const uint64_t problemSeed = random.Next64();
      ProblemJudgement judgement = EvaluateProblem(batch.problems[p], problemSeed, rules, pool, wait);
      ++offer.problemsJudged;
      if (progress) progress({offer.batches, offer.problemsJudged});
      if (!Acceptable(judgement.gap())) continue;
      offer.found = true;
      offer.tiles = batch.problems[p];
      for (TileCode k : offer.tiles) ++offer.counts[k];
      offer.judgement = judgement;
      offer.choices = Choices(judgement);
      return offer;
    }
  }
}

}  // namespace velmora::train
