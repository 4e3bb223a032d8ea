/*
 * Works out which tiles a seat cannot see and fills the sample blocks with shuffles of them.
 * SampleUnseen counts down from the full wall, lists what remains as a pool and hands it to
 * WorkerBlocks::Fill, which works in pairs of blocks, on the workers or in a plain loop.
 */
#include "game/sampling.h"

#include "engine/random.h"
#include "game/wall_dealing.h"

namespace velmora {

WorkerBlocks::WorkerBlocks(int maxSamplesPerWorker)
    : capacity_(maxSamplesPerWorker), rows_(kWorkerBlocks * maxSamplesPerWorker) {}

void WorkerBlocks::Reserve(int samplesPerWorker) {
  if (samplesPerWorker <= capacity_) return;
  // The old rows are gone, so samples_ drops to 0 until the next Fill.
  rows_ = SampleRows(kWorkerBlocks * samplesPerWorker);
  capacity_ = samplesPerWorker;
  samples_ = 0;
}

void WorkerBlocks::Fill(const uint8_t* pool, int poolSize, int samples, uint64_t seed,
                        WorkerPool* workers) {
  // Cut to capacity_ because block b starts at row b * capacity_, and more rows would run into the
  // next block.
  samples_ = samples < capacity_ ? samples : capacity_;
  seed_ = seed;
  // Blocks are filled two at a time, which is faster (see FillBlockPair).
  static_assert(kWorkerBlocks % 2 == 0);
  auto fill = [&](int pair) {
    const int a = 2 * pair, b = a + 1;
    rows_.FillBlockPair(a * capacity_, Random::Mix(seed, a), b * capacity_, Random::Mix(seed, b), samples_, pool,
                        poolSize);
  };
  if (workers) {
    workers->Run(kWorkerBlocks / 2, fill);
  } else {
    for (int pair = 0; pair < kWorkerBlocks / 2; ++pair) fill(pair);
  }
}

void SampleUnseen(GameState& state, int seat, uint64_t seed, WorkerBlocks& blocks,
                  WorkerPool* workers) {
  TileCounts& unseen = state.UnseenCounts;
  unseen = WallKindCounts(state.rules);
  unseen[0] = 0;
  for (const SeatRecord& record : state.seats) {
    for (const MeldRecord& meld : record.melds)
      for (TileCode k : meld)
        if (k != kNoTile) --unseen[k];
    for (int i = 0; i < record.discardCount; ++i) --unseen[record.discards[i]];
  }
  // A kind with four in the wall, one discarded and two in this hand is left with 1.
  for (TileCode k : state.seats[seat].hand)
    if (k != kNoTile) --unseen[k];

  const WildTile wild = state.rules.Switches().WildTile;
  uint8_t pool[kSampleRowStride] = {};
  int poolSize = 0;
  for (TileCode k = 1; k <= kKindCount; ++k) {
    if (k == wild) continue;
    for (int i = 0; i < unseen[k] && poolSize < kMaxUnseenTiles; ++i)
      pool[poolSize++] = static_cast<uint8_t>(k);
  }
  // Cleared separately because the loop above skips the wild kind and would leave its count
  // standing.
  if (wild != kNoTile) unseen[wild] = 0;
  state.PoolSize = poolSize;
  blocks.Fill(pool, poolSize, state.seats[seat].level.samplesPerWorker, seed, workers);
}

}  // namespace velmora
