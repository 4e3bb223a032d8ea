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
// Blocks are processed on the worker pool, every (candidate, block) pair as
// one task; each task's result depends only on its rows, so a decision is
// the same on one core or sixteen.
#pragma once

#include <array>
#include <cstdint>

#include "engine/hand_shape_tables.h"
#include "engine/worker_pool.h"
#include "game/game_state.h"
#include "game/sampling.h"

namespace velmora {

struct HandJudgement {
  double cost = 0;        // +infinity when no playout won
  double readyValue = 0;  // 0 unless the hand is ready
};

struct DiscardCandidate {
  TileCode kind = kNoTile;
  HandJudgement judgement;
};

class DiscardEvaluator {
 public:
  DiscardEvaluator(const HandShapeTables& tables, WorkerBlocks& blocks, WorkerPool* workers);

  // Called while the main thread waits for the workers (a window processes
  // its events here). Nothing it does may start another evaluation.
  void SetWaitCallback(WorkerPool::WaitCallback wait) { wait_ = std::move(wait); }

  // Judges a 13-tile hand (MeldWord included) of `seat` on the rows of the
  // last SampleUnseen; stores the figures in lastCost and lastReadyValue.
  HandJudgement EvaluateHand(GameState& state, int seat, const TileCounts& counts);

  // Judges every non-wild kind held as the discard and returns the chosen
  // one; lastCost and lastReadyValue get its figures. `counts` is the same on
  // return as on entry. When no candidate is ready and none costs less than
  // 100,000, the band is empty: the seat then throws the kind its own
  // DiscardWeights rate highest (ties to the lower kind).
  TileCode EvaluateDiscards(GameState& state, int seat, const TileCounts& counts);

  // The candidates of the last EvaluateDiscards, in kind order.
  int candidateCount() const { return candidateCount_; }
  const DiscardCandidate& candidate(int i) const { return candidates_[i]; }

  uint64_t playouts() const { return playouts_; }
  WorkerBlocks& blocks() { return blocks_; }
  WorkerPool* workers() { return workers_; }

 private:
  struct BlockResult {
    double costSum = 0;       // sum of multiplier / steps^exponent
    int64_t multiplierSum = 0;
  };
  BlockResult PlayBlock(const GameState& state, int seat, const TileCounts& counts, int block) const;
  int ReadyCount(const GameState& state, const TileCounts& counts) const;
  HandJudgement Combine(const GameState& state, const TileCounts& counts,
                        const BlockResult* results) const;
  void RunTasks(int tasks, const std::function<void(int)>& task);

  const HandShapeTables& tables_;
  WorkerBlocks& blocks_;
  WorkerPool* workers_;
  WorkerPool::WaitCallback wait_;
  std::array<DiscardCandidate, kKindCount> candidates_{};
  int candidateCount_ = 0;
  uint64_t playouts_ = 0;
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

// After `seat` put a tile on its discard row: the other seats rate that kind
// (and its three-apart partners for a 4, 5 or 6) as safer to throw, and the
// discarder's own weights fade by 10 %.
void NoteDiscard(GameState& state, int seat);

}  // namespace velmora
