// How an engine seat judges a hand and chooses its discard.
//
// A 13-tile hand is judged over the eight worker blocks of samples: each
// block's playouts reduce to a cost (samples / sum of multiplier / steps^1.5:
// how slowly and how cheaply the hand tends to win, lower is better) and a
// ready value (unseen copies of the tiles that complete the hand now, times
// the block's mean multiplier). The hand's figures are the means of the
// eight blocks. EvaluateDiscards judges every kind the seat could throw and
// picks one by a tolerance band and a tie-break table.
//
// Blocks are processed on the worker pool, each block's rows as a few tasks
// that play every listed candidate on a row before the next row; a row's
// results depend only on the row, so a decision is the same on one core or
// sixteen.
//
// EvaluateDiscards plays only what can change its answer. When some
// candidate leaves a ready hand, the others' ready value is 0 whatever
// their playouts say, so only the ready ones are played. Otherwise a probe
// of a few rows finds the likeliest best candidate (the lead), which is
// judged in full with the candidates close to it; the others are played
// with a short step budget each, which settles the rows that win early and
// bounds the rest (a row not won by step B adds at most the largest
// multiplier / (B + 1)^1.5). A candidate is left with that lower bound when
// it cannot change the choice (see discard_band.h): outside the near-best
// band, or ranked after the chosen discard by the seat's weights and too
// costly to push it out of the band. The chosen discard and its figures are
// exactly those of judging every candidate in full (tested against
// SetJudgeEveryCandidate).
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/hand_shape_tables.h"
#include "engine/huge_pages.h"
#include "engine/playout_memo.h"
#include "engine/worker_pool.h"
#include "game/game_state.h"
#include "game/seat_decisions.h"
#include "players/sampling.h"

namespace velmora {

// How far EvaluateDiscards judged a candidate.
enum class JudgementDepth : uint8_t {
  Full,             // cost and ready value exact
  CostLowerBound,   // not ready; `cost` is a lower bound that cannot change the choice
  NotPlayed,        // not ready while another candidate is; `cost` unknown (NaN)
};

struct DiscardCandidate {
  TileCode kind = kNoTile;
  HandJudgement judgement;
  JudgementDepth depth = JudgementDepth::Full;
};

class DiscardEvaluator {
 public:
  DiscardEvaluator(const HandShapeTables& tables, WorkerBlocks& blocks, WorkerPool* workers);

  // Called while the main thread waits for the workers (a window processes
  // its events here). Nothing it does may start another evaluation.
  void SetWaitCallback(WorkerPool::WaitCallback wait) { wait_ = std::move(wait); }
  // Background: the playouts are work nobody waits for yet (the review of
  // a hand beside the table) and give the workers up to Normal runs.
  void SetPriority(WorkerPool::Priority priority) { priority_ = priority; }

  // Judges a 13-tile hand (MeldWord included) on the rows of the last
  // SampleUnseen, which filled `input`; last() gives the figures too.
  HandJudgement EvaluateHand(const DecisionInput& input, const TileCounts& counts);

  // Judges every non-wild kind held as the discard and returns the chosen
  // one; last() gives its figures (and stays as it was when the hand holds
  // nothing to throw). When no candidate is ready and none costs less than
  // 100,000, the band is empty: the seat then throws the kind its own
  // weights (input.ownWeights) rate highest (ties to the lower kind).
  TileCode EvaluateDiscards(const DecisionInput& input, const TileCounts& counts);

  // Judge every candidate in full, for a user who wants all the figures;
  // the choice is the same either way, only slower.
  void SetJudgeEveryCandidate(bool every) { judgeEvery_ = every; }

  // The candidates of the last EvaluateDiscards, in kind order.
  int candidateCount() const { return candidateCount_; }
  const DiscardCandidate& candidate(int i) const { return candidates_[i]; }

  // The figures of the last hand judged or discard chosen.
  const HandJudgement& last() const { return last_; }

  uint64_t playouts() const { return playouts_; }
  WorkerBlocks& blocks() { return blocks_; }
  WorkerPool* workers() { return workers_; }

 private:
  struct BlockResult {
    double costSum = 0;       // sum of multiplier / steps^exponent
    int64_t multiplierSum = 0;
  };
  // What one playout of one row found; `known` once the row's result is
  // final (won within the pass's budget, or played with the full budget).
  struct RowOutcome {
    int16_t steps = 0;
    uint8_t multiplier = 0;
    bool known = false;
  };
  // A seat holds at most 14 tiles, so at most 14 kinds to throw.
  static constexpr int kMostCandidates = 14;
  // One pass over the rows of a block not yet known: rows [0, rowEnd), the
  // playouts of the j-th listed candidate started with the budget
  // min(reaches[j], full budget), or the full budget when `reaches` is null.
  struct Pass {
    int rowEnd;
    const int* reaches = nullptr;
  };
  // Each block's rows are played as this many tasks, so that the last task
  // of a pass keeps the other cores idle only briefly. A row's results do
  // not depend on which task plays it: the memo starts afresh on every row.
  static constexpr int kRowParts = 4;
  // Plays rows [first, end) of a block for the listed candidates, row by
  // row, so that the candidates of a row share one memo.
  int PlayRows(const DecisionInput& input, const TileCounts* hands, const int* which, int count,
               int block, int first, int end, const int* reaches, PlayoutMemo& memo);
  int ReadyCount(const DecisionInput& input, const TileCounts& counts) const;
  HandJudgement Combine(const DecisionInput& input, const TileCounts& counts,
                        const BlockResult* results) const;
  void RunTasks(int tasks, const std::function<void(int)>& task);
  RowOutcome* OutcomesOf(int candidate) {
    return outcomes_.get() + static_cast<size_t>(candidate) * kWorkerBlocks * blocks_.capacity();
  }
  // Plays pass `pass` for the candidates listed in `which` (indices into
  // `hands` and the outcomes), every block a task.
  void PlayCandidates(const DecisionInput& input, const TileCounts* hands, const int* which,
                      int count, Pass pass);
  // steps^exponent for every step a playout can report.
  class StepWeights {
   public:
    explicit StepWeights(const EngineLevel& level);
    double operator()(int steps) const;

   private:
    double exponent_;
    double table_[kSampleRowStride + 32];
  };
  struct CostBounds {
    double lower, upper;
  };
  // The figures of one block from its row outcomes, in row order.
  BlockResult SumBlock(const RowOutcome* outcomes, const StepWeights& weights) const;
  // Bounds on a candidate's cost while some of its rows are unknown, each
  // of which adds at most `unknownTerm` to its block's sum.
  CostBounds Bounds(const RowOutcome* outcomes, double unknownTerm, const StepWeights& weights) const;
  HandJudgement JudgementOf(const DecisionInput& input, const TileCounts& counts, const RowOutcome* outcomes,
                            const StepWeights& weights) const;
  // For each budget of the short pass, shortest first: the lower bound a
  // pass with that budget would give a candidate's rows [0, rowEnd) of
  // every block, over the cost those rows give when played in full (0 for
  // budgets not below the full one).
  using ShortReachCurve = std::array<double, 41>;
  ShortReachCurve ShortReaches(const DecisionInput& input, const RowOutcome* outcomes,
                               int rowEnd, const StepWeights& weights) const;
  void ResetOutcomes(int candidates);
  void JudgeFully(const DecisionInput& input, const TileCounts* hands, const std::vector<int>& which,
                  const StepWeights& weights);
  void JudgeCosts(const DecisionInput& input, const TileCounts* hands, const std::vector<int>& which,
                  const StepWeights& weights);
  // The short pass of the candidates far behind the lead (`behind`: each
  // one's probe ratio), after the lead and the close ones were judged.
  void BoundFarCandidates(const DecisionInput& input, const TileCounts* hands, const std::vector<int>& far,
                          const std::vector<double>& behind, double leadCost, int probeRows,
                          const StepWeights& weights);

  const HandShapeTables& tables_;
  WorkerBlocks& blocks_;
  WorkerPool* workers_;
  WorkerPool::WaitCallback wait_;
  WorkerPool::Priority priority_ = WorkerPool::Priority::Normal;
  std::array<DiscardCandidate, kKindCount> candidates_{};
  int candidateCount_ = 0;
  std::atomic<uint64_t> playouts_{0};
  bool judgeEvery_ = false;
  HandJudgement last_;
  // Row outcomes of every candidate of a decision: candidate-major, then
  // block, then row. Grown on the main thread, never by a worker.
  std::unique_ptr<RowOutcome[], FreeHugePages> outcomes_;
  size_t outcomeCapacity_ = 0;
  std::vector<PlayoutMemo> memos_;  // one per task of a pass: a task runs on one thread
};

// The choice among judged candidates (in kind order): when some candidate is
// ready, the near-best ready values (within `tolerance` of the best) and
// among them the highest BaseDiscardWeights; otherwise the near-best costs
// (below (1 + tolerance) x the best, the best counted from 100,000 down) and
// among them the highest of the seat's own weights; ties keep the lower
// kind. When that band is empty, the highest own weight among all. Returns
// the index of the chosen candidate.
int ChooseCandidate(const DiscardCandidate* candidates, int count, double tolerance,
                    const DiscardWeightTable& ownWeights);

}  // namespace velmora
