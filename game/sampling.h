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
#include "game/game_state.h"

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

// Lists what `seat` cannot see (the wall and the other concealed hands),
// writes UnseenCounts and PoolSize into the state, and fills the blocks with
// samplesPerWorker rows each (the seat's level). The wild kind never enters
// the pool and its UnseenCounts slot is 0.
void SampleUnseen(GameState& state, int seat, uint64_t seed, WorkerBlocks& blocks,
                  WorkerPool* workers = nullptr);

}  // namespace velmora
