/*
 * Hands out small memory blocks from size classes: a request takes the most recently freed slot of
 * its class, else the next unused slot of the current slab, else a new slab. Larger requests go
 * straight to operator new. Slabs are kept for reuse and not given back. All calls share one
 * unlocked state, so they must not overlap across threads.
 */
#include "engine/core/detail/RowAllocator.h"

#include <algorithm>
#include <new>
#include <vector>

#ifdef GORVA_ROWS_POISON
#include <deque>
#include <sanitizer/asan_interface.h>
#endif

namespace engine::detail {

namespace {

// Slot sizes and the gap are multiples of this and slabs start on 64 bytes, so each slot is
// 16-byte aligned.
constexpr std::size_t kGrain = 16;
// Needs kMaxRowSize to be a multiple of kGrain; otherwise the largest sizes would index past the
// last class.
constexpr std::size_t kClasses = kMaxRowSize / kGrain;
constexpr std::size_t kFirstSlabSlots = 16;
constexpr std::size_t kMaxSlabBytes = std::size_t{1} << 20;
constexpr std::align_val_t kSlabAlign{64};

#ifdef GORVA_ROWS_POISON
constexpr std::size_t kGap = 16;                               // poisoned bytes after each slot
constexpr std::size_t kQuarantineBytes = std::size_t{8} << 20; // freed slots held back from reuse
void poison(void* p, std::size_t n) {
    ASAN_POISON_MEMORY_REGION(p, n);
}
void unpoison(void* p, std::size_t n) {
    ASAN_UNPOISON_MEMORY_REGION(p, n);
}
#else
constexpr std::size_t kGap = 0;
void poison(void*, std::size_t) {}
void unpoison(void*, std::size_t) {}
#endif

// Link stored in the first bytes of a free slot, so the list needs no memory of its own.
struct FreeSlot {
    FreeSlot* next;
};

struct SizeClass {
    char* next = nullptr; ///< the current slab's first slot not yet given out
    char* end = nullptr;
    FreeSlot* free = nullptr;
    std::size_t slabSlots = 0; ///< slots of the last slab taken (each new one doubles, up to kMaxSlabBytes)
};

struct Rows {
    SizeClass classes[kClasses];
    std::vector<void*> slabs;
#ifdef GORVA_ROWS_POISON
    struct Held {
        void* p;
        std::size_t cls;
    };
    std::deque<Held> quarantine;
    std::size_t quarantined = 0;
#endif
};

// Never destroyed: a component may be freed during static destruction.
Rows& rows() {
    static Rows* r = new Rows;
    return *r;
}

// Rounds up to whole grains: 40 bytes gives 55 / 16 - 1 = class 2, with 48-byte slots. Size 0
// counts as 1, which avoids wrapping below class 0.
constexpr std::size_t classOf(std::size_t size) {
    return (std::max<std::size_t>(size, 1) + kGrain - 1) / kGrain - 1;
}
constexpr std::size_t slotBytes(std::size_t cls) {
    return (cls + 1) * kGrain;
}
constexpr std::size_t stride(std::size_t cls) {
    return slotBytes(cls) + kGap;
}

void takeSlab(Rows& r, SizeClass& c, std::size_t cls) {
    const std::size_t most = std::max<std::size_t>(1, kMaxSlabBytes / stride(cls));
    c.slabSlots = c.slabSlots == 0 ? std::min(kFirstSlabSlots, most) : std::min(c.slabSlots * 2, most);
    // A whole number of strides, so the bump pointer lands exactly on `end`, which RowAllocate
    // tests by equality.
    const std::size_t bytes = c.slabSlots * stride(cls);
    r.slabs.reserve(r.slabs.size() + 1); // so a failure below leaks nothing
    auto* mem = static_cast<char*>(::operator new(bytes, kSlabAlign));
    r.slabs.push_back(mem);
    poison(mem, bytes);
    c.next = mem;
    c.end = mem + bytes;
}

void pushFree(SizeClass& c, void* p) {
    unpoison(p, sizeof(FreeSlot));
    static_cast<FreeSlot*>(p)->next = c.free;
    poison(p, sizeof(FreeSlot));
    c.free = static_cast<FreeSlot*>(p);
}

} // namespace

void* RowAllocate(std::size_t size) {
    if (size > kMaxRowSize) return ::operator new(size);
    Rows& r = rows();
    const std::size_t cls = classOf(size);
    SizeClass& c = r.classes[cls];
    void* p;
    if (c.free) {
        p = c.free;
        unpoison(p, sizeof(FreeSlot));
        c.free = c.free->next;
        poison(p, sizeof(FreeSlot));
    } else {
        if (c.next == c.end) takeSlab(r, c, cls);
        p = c.next;
        c.next += stride(cls);
    }
    // Opens just the requested bytes; with poisoning on, the rest of the slot still traps
    // overruns.
    unpoison(p, size);
    return p;
}

// `size` must be the one given to RowAllocate, since it alone selects the class or operator
// delete.
void RowFree(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (size > kMaxRowSize) {
        ::operator delete(p, size);
        return;
    }
    Rows& r = rows();
    const std::size_t cls = classOf(size);
#ifdef GORVA_ROWS_POISON
    poison(p, slotBytes(cls));
    r.quarantine.push_back({p, cls});
    r.quarantined += slotBytes(cls);
    // Oldest slots leave first, which delays reuse so that late accesses hit poisoned memory.
    while (r.quarantined > kQuarantineBytes) {
        const Rows::Held h = r.quarantine.front();
        r.quarantine.pop_front();
        r.quarantined -= slotBytes(h.cls);
        pushFree(r.classes[h.cls], h.p);
    }
#else
    pushFree(r.classes[cls], p);
#endif
}

} // namespace engine::detail
