// The compute command: the value of the one or two picked discards.
//
// One fill of the rows serves both discards, so they are judged on the same
// orders of the unseen tiles (the unseen tiles do not depend on the discard).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/hand_value.h"
#include "engine/worker_pool.h"
#include "train/core/training_position.h"

namespace velmora::train {

struct ComputeResult {
  std::string firstLine;   // empty when nothing was computed
  std::string secondLine;  // empty without a second discard
  HandValueResult first;
  HandValueResult second;
  // A ready discard's winning kinds with their live copies (the line's
  // count is their sum); empty for a hand that is not ready.
  std::vector<UsefulTile> firstWinning;
  std::vector<UsefulTile> secondWinning;
};

// Runs nothing (both lines empty) unless the position holds 14 tiles and a
// first discard. The evaluator owns the rows and is reused between runs.
// The rules' chow, win-on-discard and wild-tile switches are read (the
// others only change the game's scoring).
ComputeResult Compute(const TrainingPosition& position, const PlayoutRules& rules, uint64_t seed,
                      HandValueEvaluator& evaluator, WorkerPool* pool = nullptr,
                      const WorkerPool::WaitCallback& wait = {});

// The training window's two switches, without a wild tile.
PlayoutRules TrainingRules(bool chowAllowed, bool discardWinAllowed, WildTile wild = kNoTile);

inline ComputeResult Compute(const TrainingPosition& position, bool chowAllowed, bool discardWinAllowed,
                             uint64_t seed, HandValueEvaluator& evaluator, WorkerPool* pool = nullptr,
                             const WorkerPool::WaitCallback& wait = {}) {
  return Compute(position, TrainingRules(chowAllowed, discardWinAllowed), seed, evaluator, pool, wait);
}

}  // namespace velmora::train
