/*
 * Hands out 2 MB-aligned buffers that callers release with free.
 */
#include "huge_pages.h"

#include <sys/mman.h>

#include <new>

namespace velmora {

void* AllocateHugePages(size_t bytes) {
  constexpr size_t kHugePage = 2 << 20;
  const size_t size = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  void* memory = std::aligned_alloc(kHugePage, size == 0 ? kHugePage : size);
  if (!memory) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  // Only a hint: its result is ignored, as small pages serve too.
  madvise(memory, size, MADV_HUGEPAGE);
#endif
  return memory;
}

}  // namespace velmora
