#include "sample_rows.h"

#include <cstring>
#include <utility>

#include "huge_pages.h"
#include "random.h"

namespace velmora {

// Rows are written before they are read; the memory is cleared once here
// all the same, so that its pages are in place before the first fill, which
// would otherwise pay for them in the middle of a decision.
SampleRows::SampleRows(int rows)
    : data_(AllocateHugePageArray<uint8_t>(static_cast<size_t>(rows) * kSampleRowStride)), rows_(rows) {
  std::memset(data_.get(), 0, bytes());
}

void SampleRows::FillBlockPair(int firstA, uint64_t seedA, int firstB, uint64_t seedB, int count,
                               const uint8_t* unseen, int n) {
  // A generator is one chain of dependent steps, and a shuffle waits on it
  // at every swap. Two blocks shuffled in step give the processor two
  // chains to work on at once: about a third faster than one block after
  // the other. The swaps are Random::Shuffle's, so the rows are the same.
  Random randomA(seedA), randomB(seedB);
  alignas(64) uint8_t a[kSampleRowStride] = {};
  alignas(64) uint8_t b[kSampleRowStride] = {};
  std::memcpy(a, unseen, static_cast<size_t>(n));
  std::memcpy(b, unseen, static_cast<size_t>(n));
  for (int row = 0; row < count; ++row) {
    for (int i = n; i > 1; --i) {
      const uint32_t ja = randomA.Below(static_cast<uint32_t>(i));
      const uint32_t jb = randomB.Below(static_cast<uint32_t>(i));
      std::swap(a[ja], a[i - 1]);
      std::swap(b[jb], b[i - 1]);
    }
    std::memcpy(Row(firstA + row), a, kSampleRowStride);
    std::memcpy(Row(firstB + row), b, kSampleRowStride);
  }
}

}  // namespace velmora
