#include "sample_rows.h"

#include <cstring>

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
  // Two blocks in step are faster than one after the other (see
  // Random::ShuffleInStep); each still gets its own generator's rows.
  BlockRows a(unseen, n, seedA), b(unseen, n, seedB);
  for (int row = 0; row < count; ++row) {
    BlockRows::NextInStep(a, b);
    std::memcpy(Row(firstA + row), a.row(), kSampleRowStride);
    std::memcpy(Row(firstB + row), b.row(), kSampleRowStride);
  }
}

}  // namespace velmora
