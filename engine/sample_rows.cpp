#include "sample_rows.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <new>

#include "random.h"

namespace velmora {

void SampleRows::Free::operator()(uint8_t* p) const { std::free(p); }

// Rows are written before they are read, so the memory is not cleared; it
// asks for huge pages, as megabytes of small pages cost a fault every 4 KB.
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
  BlockRows block(unseen, n, seed);
  for (int i = 0; i < count; ++i) std::memcpy(Row(first + i), block.Next(), kSampleRowStride);
}

}  // namespace velmora
