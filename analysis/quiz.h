// The quiz: deal random all-suited hands, throw away those whose right
// discard is obvious by shape or which are too close to or too far from
// winning, and judge the rest by playouts until one has two best discards
// that are close (0.1 < gap < 0.3 wall positions) but not equal.
//
// Judging one problem plays every distinct kind as the discard over six
// blocks of 20,000 rows, the blocks on the worker pool. Every block has its
// own generator (from the problem's seed and the block index), so the means
// and the problem found depend only on the seed.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/hand_shape_tables.h"
#include "engine/playout.h"
#include "engine/random.h"
#include "engine/sample_rows.h"
#include "engine/tiles.h"
#include "engine/worker_pool.h"

namespace velmora::train {

inline constexpr int kQuizBlocks = 6;
inline constexpr int kQuizRowsPerBlock = 20000;
inline constexpr int kProblemsPerBatch = 10;
inline constexpr int kBestChoiceFlag = 128;
inline constexpr int kQuizUnseenTiles = 122;

// 14 suited tiles in increasing kind order.
using QuizProblem = std::array<TileCode, 14>;

struct ProblemBatch {
  std::array<QuizProblem, kProblemsPerBatch> problems{};
  int count = 0;
};

// Shape rules and three completion tests; true keeps the hand.
bool ProblemFilter(const TileCounts& counts, const HandShapeTables& tables);

// Sound tables fill a batch of ten problems in about three deals, and a
// problem is offered after a few dozen judged ones; damaged tables may let
// none through, so the search is bounded far above that: after this many
// deals (shuffles of the deck, well under a second of dealing) or this many
// judged problems without an offer it stops.
inline constexpr int kQuizMaxDeals = 20000;
inline constexpr int kQuizMaxProblemsJudged = 500;

// Deals batches from a 108-tile deck of the suits, shuffled, reading 94
// overlapping windows of 14 tiles; reshuffles until ten hands pass or
// `maxDeals` shuffles have been dealt. Returns the shuffles dealt; the batch
// may then hold fewer than ten problems.
int GenerateProblems(Random& random, const HandShapeTables& tables, ProblemBatch& batch,
                     int maxDeals = kQuizMaxDeals);

struct ProblemJudgement {
  int candidateCount = 0;
  std::array<TileCode, 14> candidates{};  // best first after judging
  std::array<double, 14> means{};         // mean BestSteps of each
  // Half-width of each mean's 95 % confidence interval, from the spread of
  // its playouts (in steps, like the mean).
  std::array<double, 14> ci95{};
  double gap() const { return means[1] - means[0]; }
};

struct QuizOffer {
  bool found = false;  // false: the search gave up (see kQuizMaxDeals), nothing else is set
  QuizProblem tiles{};
  TileCounts counts{};
  std::array<int, 4> choices{};  // kind order; the best carries kBestChoiceFlag
  ProblemJudgement judgement;
  int batches = 0;
  int problemsJudged = 0;
  int deals = 0;
};

struct QuizProgress {
  int batches = 0;
  int problemsJudged = 0;
};

// Thrown by EvaluateProblem and Run when the stop flag was raised: the
// search was abandoned and gave no problem.
struct QuizSearchStopped {};
// Where the search gives up; tests make them small.
struct QuizSearchLimits {
  int deals = kQuizMaxDeals;
  int problemsJudged = kQuizMaxProblemsJudged;
};

class QuizEngine {
 public:
  QuizEngine(const HandShapeTables& tables, int rowsPerBlock = kQuizRowsPerBlock,
             QuizSearchLimits limits = {});

  // Judges one problem: fills the six blocks from the problem's seed, plays
  // every candidate on them and sorts the candidates by mean, best first
  // (equal means keep kind order).
  ProblemJudgement EvaluateProblem(const QuizProblem& problem, uint64_t problemSeed,
                                   const PlayoutRules& rules, WorkerPool* pool = nullptr,
                                   const WorkerPool::WaitCallback& wait = {});

  // Batch after batch until a problem is offered, or until the limits'
  // deals or judged problems gave none (found false).
  // `progress` is called after every batch dealt and every judged problem
  // (and from the wait callback's thread only).
  QuizOffer Run(uint64_t seed, const PlayoutRules& rules, WorkerPool* pool = nullptr,
                const WorkerPool::WaitCallback& wait = {},
                const std::function<void(const QuizProgress&)>& progress = {});

  static bool Acceptable(double gap) { return gap > 0.1 && gap < 0.3; }
  static std::array<int, 4> Choices(const ProblemJudgement& judgement);

  uint64_t playouts() const { return playouts_; }
  int rowsPerBlock() const { return rowsPerBlock_; }

  // A flag another thread may raise to abandon the running search within a
  // few hundred rows; null (the default) for none. The flag is read, never
  // written.
  void SetStopFlag(const std::atomic<bool>* stop) { stop_ = stop; }
  // How the blocks of a search ask for the pool's workers: Background for
  // a search nobody waits for yet (the quiz searched ahead).
  void SetPriority(WorkerPool::Priority priority) { priority_ = priority; }

 private:
  bool Stopped() const { return stop_ && stop_->load(std::memory_order_relaxed); }

  const HandShapeTables& tables_;
  int rowsPerBlock_;
  QuizSearchLimits limits_;
  uint64_t playouts_ = 0;
  const std::atomic<bool>* stop_ = nullptr;
  WorkerPool::Priority priority_ = WorkerPool::Priority::Normal;
};

}  // namespace velmora::train
