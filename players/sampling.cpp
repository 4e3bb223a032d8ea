/*
 * Turns a seat's view into the input of one engine decision and fills the sample blocks with
 * shuffles of the tiles that seat cannot see. DecisionInputOf gathers rules, level, weights and
 * unseen counts; SampleUnseen lists those counts as a pool and passes it to WorkerBlocks::Fill,
 * which overwrites the previous decision's rows. Fill does not grow the memory, so a raised level
 * needs Reserve first.
 */
#include "players/sampling.h"

#include <algorithm>
#include <array>

#include "engine/random.h"
#include "game/wall_dealing.h"

namespace velmora {

WorkerBlocks::WorkerBlocks(int maxSamplesPerWorker)
    : capacity_(maxSamplesPerWorker), rows_(kWorkerBlocks * maxSamplesPerWorker) {}

void WorkerBlocks::Reserve(int samplesPerWorker) {
  if (samplesPerWorker <= capacity_) return;
  // The old rows are dropped, not copied: capacity_ is also the distance between blocks in Row, so
  // samples_ is 0 until the next Fill.
  rows_ = SampleRows(kWorkerBlocks * samplesPerWorker);
  capacity_ = samplesPerWorker;
  samples_ = 0;
}

void WorkerBlocks::Fill(const uint8_t* pool, int poolSize, int samples, uint64_t seed,
                        WorkerPool* workers) {
  // Asking for more rows than there is room for fills capacity_ of them, so a block cannot run
  // into the next.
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

DiscardWeightTable SeatDiscardWeights(const SeatView& view) {
  struct Thrown {
    int order;
    int seat;
    TileCode tile;
  };
  std::array<Thrown, kSeatCount * kDiscardRowCapacity> thrown;
  int count = 0;
  for (int s = 0; s < kSeatCount; ++s) {
    const ViewSeat& row = view.Seat(s);
    for (int i = 0; i < row.discardCount; ++i) thrown[count++] = {row.discards[i].order, s, row.discards[i].tile};
  }
  // Each discard's place among the hand's discards is unique.
  std::sort(thrown.begin(), thrown.begin() + count, [](const Thrown& a, const Thrown& b) { return a.order < b.order; });
  // Each move builds on the table the one before it left, hence the sort across seats above.
  DiscardWeightTable weights = BaseDiscardWeights;
  for (int i = 0; i < count; ++i) MoveDiscardWeights(weights, view.seat(), thrown[i].seat, thrown[i].tile);
  return weights;
}

DecisionInput DecisionInputOf(const SeatView& view, const EngineLevel& level) {
  DecisionInput input;
  input.rules = view.rules();
  input.level = level;
  input.ownWeights = SeatDiscardWeights(view);
  input.unseen = view.Unseen();
  return input;
}

void SampleUnseen(DecisionInput& input, uint64_t seed, WorkerBlocks& blocks, WorkerPool* workers) {
  const WildTile wild = input.rules.Switches().WildTile;
  uint8_t pool[kSampleRowStride] = {};
  int poolSize = 0;
  for (TileCode k = 1; k <= kKindCount; ++k) {
    if (k == wild) continue;
    // Three unseen of kind 1 and four of kind 2 start the pool as 1,1,1,2,2,2,2.
    for (int i = 0; i < input.unseen[k] && poolSize < kMaxUnseenTiles; ++i)
      pool[poolSize++] = static_cast<uint8_t>(k);
  }
  if (wild != kNoTile) input.unseen[wild] = 0;
  input.poolSize = poolSize;
  blocks.Fill(pool, poolSize, input.level.samplesPerWorker, seed, workers);
}

}  // namespace velmora
