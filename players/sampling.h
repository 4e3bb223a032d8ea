// The tiles a seat cannot see, shuffled into the worker blocks.
//
// Every evaluation of one decision reads the same rows, so the options of a
// decision are compared on identical random futures. Block b's rows come from
// its own generator, seeded from the sampling seed and b, and each row goes
// on shuffling from the order the previous row left; the rows depend only on
// the seed, never on which thread filled them.
#pragma once

#include <cstdint>

#include "engine/random.h"
#include "engine/sample_rows.h"
#include "engine/worker_pool.h"
#include "game/base_discard_weights.h"
#include "game/engine_level.h"
#include "game/game_state.h"
#include "game/rule_settings.h"
#include "game/seat_view.h"

namespace velmora {

inline constexpr int kWorkerBlocks = 8;

// The sample memory of the game: eight blocks of rows, allocated once for
// the largest level in use and reused by every decision.
class WorkerBlocks {
 public:
  explicit WorkerBlocks(int maxSamplesPerWorker = kStandardEngineLevel.samplesPerWorker);

  int capacity() const { return capacity_; }
  int samplesPerWorker() const { return samples_; }
  uint64_t seed() const { return seed_; }
  const uint8_t* Row(int block, int row) const { return rows_.Row(block * capacity_ + row); }
  // Salt of a row for the game playout's discard choice: a hash of the
  // sampling seed, the block and the row.
  uint64_t RowSalt(int block, int row) const {
    return Random::Mix(Random::Mix(seed_, 1000 + block), static_cast<uint64_t>(row));
  }
  size_t bytes() const { return rows_.bytes(); }

  // Makes room for `samplesPerWorker` rows per block when there is less
  // (a seat's level raised between matches); the rows are then refilled by
  // the next sampling. Main thread, between evaluations only.
  void Reserve(int samplesPerWorker);

  // Fills rows 0..samples-1 of every block from the pool.
  void Fill(const uint8_t* pool, int poolSize, int samples, uint64_t seed, WorkerPool* workers);

 private:
  int capacity_;
  int samples_ = 0;
  uint64_t seed_ = 0;
  SampleRows rows_;
};

// Everything one engine decision is judged on: the rules, the seat's level
// and discard weights, and the copies of each kind the seat cannot see.
// SampleUnseen completes it with the pool it shuffled.
struct DecisionInput {
  RuleSettings rules = kDefaultRuleSettings;
  EngineLevel level = kStandardEngineLevel;
  DiscardWeightTable ownWeights = BaseDiscardWeights;
  // Per kind, slot 0 unused; after SampleUnseen the wild kind's slot is 0.
  TileCounts unseen{};
  int32_t poolSize = 0;
};

// A seat's weights from its view: the base table moved by every discard of
// the hand, claimed ones included, in the order thrown (MoveDiscardWeights).
DiscardWeightTable SeatDiscardWeights(const SeatView& view);

// The input of a decision by the view's seat at `level`.
DecisionInput DecisionInputOf(const SeatView& view, const EngineLevel& level);

// Lists the unseen tiles of `input` in kind order (the wild kind never enters
// the pool), records the pool's size, zeroes the wild kind's unseen count,
// and fills the blocks with level.samplesPerWorker rows each.
void SampleUnseen(DecisionInput& input, uint64_t seed, WorkerBlocks& blocks, WorkerPool* workers = nullptr);

}  // namespace velmora
