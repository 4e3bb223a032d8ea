#include "sample_rows.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <new>

#include "random.h"
#include "worker_pool.h"

namespace velmora {

void SampleRows::Free::operator()(uint8_t* p) const { std::free(p); }

// Rows are written before they are read, so the memory is not cleared; it
// asks for huge pages, as 100 MB of small pages costs a fault every 4 KB.
SampleRows::SampleRows(int rows) : rows_(rows) {
  constexpr size_t kHugePage = 2 << 20;
  const size_t size = (static_cast<size_t>(rows) * kSampleRowStride + kHugePage - 1) / kHugePage * kHugePage;
  void* memory = std::aligned_alloc(kHugePage, size);
  if (!memory) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  madvise(memory, size, MADV_HUGEPAGE);
#endif
  data_.reset(static_cast<uint8_t*>(memory));
}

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
                      WorkerPool* pool, const std::function<void(int, int)>& wait) {
  const int blocks = (rows_ + rowsPerBlock - 1) / rowsPerBlock;
  auto fill = [&](int b) {
    const int first = b * rowsPerBlock;
    const int count = rows_ - first < rowsPerBlock ? rows_ - first : rowsPerBlock;
    FillBlock(first, count, unseen, n, Random::Mix(seed, static_cast<uint64_t>(b)));
  };
  if (pool) {
    pool->Run(blocks, fill, wait);
  } else {
    for (int b = 0; b < blocks; ++b) fill(b);
  }
}

}  // namespace velmora
