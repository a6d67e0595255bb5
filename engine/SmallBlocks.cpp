// The process's small allocations (objects, components, handle anchors, handler lists, short
// strings and vectors) come from slabs of one size each, with a free list per size and thread.
// A spawn wave allocates thousands of blocks right after the frame that freed thousands:
// malloc serves those from its slow paths, and scatters an object's pieces, which the UI pass
// then walks every frame. Here a block is a list pop, and pieces of one kind made one after
// another sit one after another. Blocks above 1 KiB, and everything once the reserved address
// range is used up, go to malloc. A thread keeps only a few free blocks of each size to itself and
// hands the rest to a list per size that every thread takes from, so what a loading worker
// freed serves the main thread; a slab whose blocks are all on that list goes back to the
// system and is carved again for whatever size is short next. Under a sanitizer the ordinary
// heap stays, which it watches.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define DUSK_SMALL_BLOCKS_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define DUSK_SMALL_BLOCKS_OFF 1
#endif
#endif

#ifndef DUSK_SMALL_BLOCKS_OFF

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kClasses = kLargest / kGrain;
constexpr std::size_t kSlabBits = 16;  // 64 KiB slabs
constexpr std::size_t kSlab = std::size_t{1} << kSlabBits;
constexpr std::size_t kRange = std::size_t{8} << 30;  // address space only: pages come as used
constexpr std::size_t kSlabs = kRange / kSlab;

struct FreeBlock {
    FreeBlock* next;
};

std::size_t ClassOf(std::size_t size) { return size ? (size - 1) / kGrain : 0; }

constexpr std::uint32_t BlocksPerSlab(std::size_t c) {
    return static_cast<std::uint32_t>(kSlab / ((c + 1) * kGrain));
}

// Blocks moved between a thread's list and the shared one at a time: a quarter slab. A thread
// keeps up to two batches of a size on its own list.
constexpr auto kBatch = [] {
    std::array<std::uint32_t, kClasses> batch{};
    for (std::size_t c = 0; c < kClasses; ++c) batch[c] = BlocksPerSlab(c) / 4;
    return batch;
}();

// The reserved range, set once before its first block exists.
std::atomic<std::uintptr_t> g_base{0};
std::atomic<std::size_t> g_nextSlab{0};
unsigned char g_slabClass[kSlabs];  // the size class each slab was carved for

// Each size's shared list, under the lock: blocks threads handed on, or left when they ended.
struct Shared {
    FreeBlock* head;
    std::uint32_t count;
    std::uint32_t kept;    // the count its last search for whole slabs left
    std::uint32_t trimAt;  // the count at which it is searched again
};
std::mutex g_sharedLock;
Shared g_shared[kClasses];

// Slabs given back to the system, ready to be carved for any size, and the count of a slab's
// blocks seen on a list while one is searched: both under this lock, taken after the other.
std::mutex g_slabLock;
std::uint32_t g_emptySlabs[kSlabs];
std::atomic<std::size_t> g_emptyCount{0};
std::uint16_t g_onList[kSlabs];
static_assert(kSlab / kGrain < 0xFFFF, "a slab's block count fits beside its mark");

std::uintptr_t Base() {
    static const std::uintptr_t base = [] {
        void* p = mmap(nullptr, kRange, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        const std::uintptr_t b = p == MAP_FAILED ? 0 : reinterpret_cast<std::uintptr_t>(p);
        g_base.store(b, std::memory_order_release);
        return b;
    }();
    return base;
}

// Trivially destructible, so it keeps working while the thread's other values are destroyed
// and during the process's exit.
struct Local {
    FreeBlock* free[kClasses];
    char* bump[kClasses];
    char* end[kClasses];
    std::uint32_t count[kClasses];  // blocks on free[c]
    std::uint32_t limit[kClasses];  // the count past which free[c] is handed on or searched
    // The main thread keeps what it frees, for its next wave of the same objects, and gives
    // back only whole slabs of its own lists; the others keep two batches of each size.
    bool keeps;
    bool ended;  // the thread is ending: blocks go through the shared lists
};
thread_local constinit Local t_local{};

// The process's static values are made on its main thread.
struct MarkMain {
    MarkMain() { t_local.keeps = true; }
} markMain;

std::size_t SlabOf(const void* p, std::uintptr_t base) {
    return (reinterpret_cast<std::uintptr_t>(p) - base) >> kSlabBits;
}

// A list of class c (the shared one under its lock, or the thread's own) loses the blocks of
// every slab it holds whole, and those slabs their pages; returns the blocks left. A slab is
// whole when all the blocks carved from it are on the list: none is live or on another list,
// and it is no thread's bump slab with room left.
std::uint32_t Trim(FreeBlock*& head, std::size_t c) {
    const std::uintptr_t base = g_base.load(std::memory_order_relaxed);
    const auto whole = static_cast<std::uint16_t>(BlocksPerSlab(c));
    constexpr std::uint16_t kTaken = 0xFFFF;
    std::lock_guard hold(g_slabLock);
    for (FreeBlock* b = head; b; b = b->next) ++g_onList[SlabOf(b, base)];
    // One pass unlinks the whole slabs' blocks. A partial slab's count can be cleared at its
    // first block: the rest of its blocks then stay, as they should.
    const std::size_t first = g_emptyCount.load(std::memory_order_relaxed);
    std::size_t n = first;
    std::uint32_t kept = 0;
    FreeBlock** link = &head;
    while (FreeBlock* b = *link) {
        const std::size_t slab = SlabOf(b, base);
        std::uint16_t& seen = g_onList[slab];
        if (seen == whole || seen == kTaken) {
            if (seen == whole) g_emptySlabs[n++] = static_cast<std::uint32_t>(slab);
            seen = kTaken;
            *link = b->next;
        } else {
            seen = 0;
            link = &b->next;
            ++kept;
        }
    }
    // Only now, with no list running through them, do the pages go.
    for (std::size_t i = first; i < n; ++i) {
        g_onList[g_emptySlabs[i]] = 0;
        madvise(reinterpret_cast<void*>(base + g_emptySlabs[i] * kSlab), kSlab, MADV_DONTNEED);
    }
    g_emptyCount.store(n, std::memory_order_relaxed);
    return kept;
}

// The next search once the list has grown by half again, or by two slabs: a block is walked
// over a few times at most between being freed and handed out again.
std::uint32_t NextSearch(std::uint32_t kept, std::size_t c) {
    return kept + std::max(kept / 2, 2 * BlocksPerSlab(c));
}

// Under the shared lock.
[[gnu::noinline]] void TrimShared(std::size_t c) {
    Shared& shared = g_shared[c];
    shared.count = shared.kept = Trim(shared.head, c);
    shared.trimAt = NextSearch(shared.kept, c);
}

// Under the shared lock: `n` blocks from `first` to `last` join the shared list of class c.
void PutShared(std::size_t c, FreeBlock* first, FreeBlock* last, std::uint32_t n) {
    Shared& shared = g_shared[c];
    last->next = shared.head;
    shared.head = first;
    shared.count += n;
    if (shared.count > std::max(shared.trimAt, 2 * BlocksPerSlab(c))) TrimShared(c);
}

// Hands the thread's free blocks on when it ends.
struct Leaver {
    ~Leaver() {
        std::lock_guard hold(g_sharedLock);
        for (std::size_t c = 0; c < kClasses; ++c) {
            if (FreeBlock* first = t_local.free[c]) {
                FreeBlock* last = first;
                while (last->next) last = last->next;
                PutShared(c, first, last, t_local.count[c]);
                t_local.free[c] = nullptr;
                t_local.count[c] = 0;
            }
            // What a loading thread handed on may have completed slabs: look now, not later.
            if (g_shared[c].count >= g_shared[c].kept + BlocksPerSlab(c)) TrimShared(c);
        }
        t_local.ended = true;
    }
};

void JoinThread() {
    static thread_local Leaver leaver;
    (void)leaver;
}

bool Owned(const void* p) {
    const std::uintptr_t base = g_base.load(std::memory_order_relaxed);
    return base && reinterpret_cast<std::uintptr_t>(p) - base < kRange;
}

// A block from the shared list; a thread that is not ending takes a batch, the rest of which
// becomes its (empty) list.
void* TakeShared(std::size_t c, bool batch) {
    std::lock_guard hold(g_sharedLock);
    Shared& shared = g_shared[c];
    FreeBlock* b = shared.head;
    if (!b) return nullptr;
    FreeBlock* last = b;
    std::uint32_t n = 1;
    if (batch)
        for (; n < kBatch[c] && last->next; ++n) last = last->next;
    shared.head = last->next;
    shared.count -= n;
    last->next = nullptr;
    t_local.free[c] = b->next;
    t_local.count[c] = n - 1;
    return b;
}

// The thread's list of class c holds more than it keeps: all but a batch, the most recently
// freed, go to the shared list.
void HandOn(std::size_t c) {
    FreeBlock* keep = t_local.free[c];
    for (std::uint32_t i = 1; i < kBatch[c]; ++i) keep = keep->next;
    FreeBlock* first = keep->next;
    keep->next = nullptr;
    FreeBlock* last = first;
    std::uint32_t n = 1;
    for (; last->next; ++n) last = last->next;
    t_local.count[c] = kBatch[c];
    std::lock_guard hold(g_sharedLock);
    PutShared(c, first, last, n);
}

// The thread's list of class c grew past its limit.
[[gnu::noinline]] void Grew(std::size_t c) {
    std::uint32_t& count = t_local.count[c];
    if (!t_local.keeps) {
        if (count > 2 * kBatch[c]) HandOn(c);
        t_local.limit[c] = 2 * kBatch[c];
    } else if (count < 2 * BlocksPerSlab(c)) {
        t_local.limit[c] = 2 * BlocksPerSlab(c);
    } else {
        count = Trim(t_local.free[c], c);
        t_local.limit[c] = NextSearch(count, c);
    }
}

std::size_t NewSlab() {
    if (g_emptyCount.load(std::memory_order_relaxed)) {
        std::lock_guard hold(g_slabLock);
        if (const std::size_t n = g_emptyCount.load(std::memory_order_relaxed)) {
            g_emptyCount.store(n - 1, std::memory_order_relaxed);
            return g_emptySlabs[n - 1];
        }
    }
    return g_nextSlab.fetch_add(1);
}

[[gnu::noinline]] void* Refill(std::size_t c) {
    if (!t_local.ended) JoinThread();
    if (void* b = TakeShared(c, !t_local.ended)) return b;
    const std::size_t bytes = (c + 1) * kGrain;
    if (static_cast<std::size_t>(t_local.end[c] - t_local.bump[c]) < bytes) {
        const std::uintptr_t base = Base();
        const std::size_t slab = base ? NewSlab() : kSlabs;
        if (slab >= kSlabs) return nullptr;
        g_slabClass[slab] = static_cast<unsigned char>(c);
        t_local.bump[c] = reinterpret_cast<char*>(base + slab * kSlab);
        t_local.end[c] = t_local.bump[c] + kSlab;
    }
    void* b = t_local.bump[c];
    t_local.bump[c] += bytes;
    return b;
}

[[gnu::noinline]] void* FromHeap(std::size_t size) {
    for (;;) {
        if (void* p = std::malloc(size ? size : 1)) return p;
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void* Allocate(std::size_t size) {
    if (size > kLargest) return FromHeap(size);
    const std::size_t c = ClassOf(size);
    if (FreeBlock* b = t_local.free[c]) {
        t_local.free[c] = b->next;
        --t_local.count[c];
        // The next block of this size is read at the next allocation: ask for it now.
        __builtin_prefetch(b->next);
        return b;
    }
    if (void* b = Refill(c)) return b;
    return FromHeap(size);
}

void Release(void* p, std::size_t c) noexcept {
    auto* b = static_cast<FreeBlock*>(p);
    if (t_local.ended) {
        std::lock_guard hold(g_sharedLock);
        PutShared(c, b, b, 1);
        return;
    }
    if (!t_local.free[c]) JoinThread();  // a thread may only ever free
    b->next = t_local.free[c];
    t_local.free[c] = b;
    if (++t_local.count[c] > t_local.limit[c]) Grew(c);
}

void ReleaseAny(void* p) noexcept {
    if (!p) return;
    if (!Owned(p)) {
        std::free(p);
        return;
    }
    // The slab says the size: a size passed by the caller is not trusted.
    const std::size_t slab = (reinterpret_cast<std::uintptr_t>(p) - g_base.load()) >> kSlabBits;
    Release(p, g_slabClass[slab]);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { ReleaseAny(p); }
void operator delete(void* p, std::size_t) noexcept { ReleaseAny(p); }

#endif
