#include "sample_rows.h"

#include <cstring>

#include "huge_pages.h"
#include "random.h"

namespace velmora {

// Rows are written before they are read, so the memory is not cleared.
SampleRows::SampleRows(int rows)
    : data_(AllocateHugePageArray<uint8_t>(static_cast<size_t>(rows) * kSampleRowStride)), rows_(rows) {}

void SampleRows::FillBlock(int first, int count, const uint8_t* unseen, int n, uint64_t seed) {
  BlockRows block(unseen, n, seed);
  for (int i = 0; i < count; ++i) std::memcpy(Row(first + i), block.Next(), kSampleRowStride);
}

}  // namespace velmora
