// Every discard of a 14-tile hand explained: how far the rest is from
// ready, which draws help and how many of them are live, the compute
// command's line for it, how sure that figure is, and whether it is really
// worse than the best or only looks so by chance.
//
// All discards are played on the same rows (the compute command's rows for
// the seed), so two discards are compared row by row: a paired test, much
// sharper than comparing two intervals.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/hand_value.h"
#include "engine/steps_to_ready.h"
#include "engine/worker_pool.h"
#include "train/core/compute.h"
#include "train/core/training_position.h"

namespace velmora::train {

struct DiscardAnalysis {
  TileCode tile = 0;
  int stepsToReady = 0;           // of the 13 tiles left
  std::vector<UsefulTile> useful;  // live: not in hand, not dead, not the discarded copy
  int usefulLive = 0;
  std::string line;               // exactly what the compute command prints for this discard
  bool ready = false;             // the line is a count of winning tiles
  double value = 0;               // the line's number: the value, or the winning tiles when ready
  double ci95 = 0;                // half-width of the value's 95 % interval; 0 when ready
  bool tiedWithBest = false;      // not the best, but not significantly worse on these rows
  double meanSteps = 0;           // mean BestSteps over the rows (not ready)
  // wonBy[s]: share of the rows whose playout has won by its s-th tile of
  // the row (s = 0 .. the row's length); empty when ready.
  std::vector<double> wonBy;
};

struct Analysis {
  TileCounts hand{};
  std::vector<DiscardAnalysis> discards;  // best first
  int rows = 0;
  double seconds = 0;
};

// Judges every distinct kind of the position's 14-tile hand as the discard
// (the picked discards are ignored). The position must hold 14 tiles and
// otherwise pass PositionProblem. Progress counts the blocks of every
// discard that is not ready.
// The rules' chow, win-on-discard and wild-tile switches are read.
Analysis AnalyseDiscards(const TrainingPosition& position, const PlayoutRules& rules, uint64_t seed,
                         HandValueEvaluator& evaluator, WorkerPool* pool = nullptr,
                         const WorkerPool::WaitCallback& wait = {});

inline Analysis AnalyseDiscards(const TrainingPosition& position, bool chowAllowed, bool discardWinAllowed,
                                uint64_t seed, HandValueEvaluator& evaluator, WorkerPool* pool = nullptr,
                                const WorkerPool::WaitCallback& wait = {}) {
  return AnalyseDiscards(position, TrainingRules(chowAllowed, discardWinAllowed), seed, evaluator, pool, wait);
}

}  // namespace velmora::train
