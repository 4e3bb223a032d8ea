// Buffers of megabytes that are written afresh for every use: sample rows,
// row outcomes. They ask for huge pages, as megabytes of small pages cost a
// fault every 4 KB the first time they are written.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <type_traits>

namespace velmora {

struct FreeHugePages {
  void operator()(void* p) const { std::free(p); }
};

// At least `bytes` bytes, aligned to a huge page and not cleared; throws
// std::bad_alloc when there is no room.
void* AllocateHugePages(size_t bytes);

// Room for `count` objects of a trivially copyable T, not yet constructed.
template <typename T>
std::unique_ptr<T[], FreeHugePages> AllocateHugePageArray(size_t count) {
  static_assert(std::is_trivially_copyable_v<T>);
  return std::unique_ptr<T[], FreeHugePages>(static_cast<T*>(AllocateHugePages(count * sizeof(T))));
}

}  // namespace velmora
