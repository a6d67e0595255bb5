// The process's small allocations (objects, components, handle anchors, handler lists, short
// strings and vectors) come from slabs of one size each, with a free list per size and thread.
// A spawn wave allocates thousands of blocks right after the frame that freed thousands:
// malloc serves those from its slow paths, and scatters an object's pieces, which the UI pass
// then walks every frame. Here a block is a list pop, and pieces of one kind made one after
// another sit one after another. Blocks above 1 KiB, and everything once the reserved address
// range is used up, go to malloc. Under a sanitizer the ordinary heap stays, which it watches.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define DUSK_SMALL_BLOCKS_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define DUSK_SMALL_BLOCKS_OFF 1
#endif
#endif

#ifndef DUSK_SMALL_BLOCKS_OFF

#include <sys/mman.h>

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

// The reserved range, set once before its first block exists.
std::atomic<std::uintptr_t> g_base{0};
std::atomic<std::size_t> g_nextSlab{0};
unsigned char g_slabClass[kSlabs];  // the size class each slab was carved for

// Free blocks of threads that ended, under the lock.
std::mutex g_sharedLock;
FreeBlock* g_shared[kClasses];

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
    bool ended;  // the thread is ending: blocks go through the shared lists
};
thread_local constinit Local t_local{};

// Hands the thread's free blocks on when it ends.
struct Leaver {
    ~Leaver() {
        std::lock_guard hold(g_sharedLock);
        for (std::size_t c = 0; c < kClasses; ++c) {
            while (FreeBlock* b = t_local.free[c]) {
                t_local.free[c] = b->next;
                b->next = g_shared[c];
                g_shared[c] = b;
            }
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

void* TakeShared(std::size_t c, bool all) {
    std::lock_guard hold(g_sharedLock);
    FreeBlock* b = g_shared[c];
    if (!b) return nullptr;
    g_shared[c] = b->next;
    if (all) {
        t_local.free[c] = g_shared[c];
        g_shared[c] = nullptr;
    }
    return b;
}

[[gnu::noinline]] void* Refill(std::size_t c) {
    if (t_local.ended) {
        if (void* b = TakeShared(c, false)) return b;
    } else {
        JoinThread();
        if (void* b = TakeShared(c, true)) return b;
    }
    const std::size_t bytes = (c + 1) * kGrain;
    if (static_cast<std::size_t>(t_local.end[c] - t_local.bump[c]) < bytes) {
        const std::uintptr_t base = Base();
        const std::size_t slab = base ? g_nextSlab.fetch_add(1) : kSlabs;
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
        b->next = g_shared[c];
        g_shared[c] = b;
        return;
    }
    if (!t_local.free[c]) JoinThread();  // a thread may only ever free
    b->next = t_local.free[c];
    t_local.free[c] = b;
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
