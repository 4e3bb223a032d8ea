#include "sample_rows.h"

#include <cstring>

#include "random.h"
#include "worker_pool.h"

namespace velmora {

SampleRows::SampleRows(int rows)
    : data_(std::make_unique<uint8_t[]>(static_cast<size_t>(rows) * kSampleRowStride)),
      rows_(rows) {}

void SampleRows::FillBlock(int first, int count, const uint8_t* unseen, int n, uint64_t seed) {
  Random random(seed);
  uint8_t work[kSampleRowStride] = {};
  std::memcpy(work, unseen, static_cast<size_t>(n));
  for (int i = 0; i < count; ++i) {
    random.Shuffle(work, n);
    std::memcpy(Row(first + i), work, kSampleRowStride);
  }
}

void SampleRows::Fill(const uint8_t* unseen, int n, uint64_t seed, int rowsPerBlock,
                      WorkerPool* pool) {
  const int blocks = (rows_ + rowsPerBlock - 1) / rowsPerBlock;
  auto fill = [&](int b) {
    const int first = b * rowsPerBlock;
    const int count = rows_ - first < rowsPerBlock ? rows_ - first : rowsPerBlock;
    FillBlock(first, count, unseen, n, Random::Mix(seed, static_cast<uint64_t>(b)));
  };
  if (pool) {
    pool->Run(blocks, fill);
  } else {
    for (int b = 0; b < blocks; ++b) fill(b);
  }
}

}  // namespace velmora
