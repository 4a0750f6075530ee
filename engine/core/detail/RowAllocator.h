#pragma once
// Internal: the memory of components. Each size class (16-byte steps up to kMaxRowSize) hands out slots of
// its slabs in order, so components of one type made one after another lie in a row, and the per-frame walks
// of a hook list read memory in order. A freed slot goes back to its class's free list (newest first); slabs
// are kept for the life of the process and reused. Larger sizes go to the heap.
// Components are made and destroyed on the main thread only, so none of this takes a lock.
// In a sanitizer build a freed slot is poisoned and kept out of reuse for a while (a quarantine), and each
// slot is followed by a poisoned gap, so use after free and overruns are still reported.
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define GORVA_ROWS_POISON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GORVA_ROWS_POISON 1
#endif
#endif

namespace engine::detail {

constexpr std::size_t kMaxRowSize = 1024;

void* RowAllocate(std::size_t size);
/// `size` is the one given to RowAllocate.
void RowFree(void* p, std::size_t size) noexcept;

} // namespace engine::detail
