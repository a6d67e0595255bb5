/*
 * Hands out memory from a chain of malloc blocks and releases it all when the arena ends. Reserve
 * looks for room in the current block, then in the thread's spare, then in a new block, and Push
 * makes the chosen block current. A dying arena may leave one block as that spare, so the next
 * arena on the thread can skip malloc.
 */
#include "platform/detail/Arena.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace dusk::platform::detail {

struct Arena::Block {
    Block* next;
    size_t size;  // bytes after the header
};

namespace {

// Rounded up to keep the data after the header aligned: with 8-byte fields and an alignment of 16,
// (8 + 8 + 15) & ~15 = 16.
constexpr size_t kHeader = (sizeof(void*) + sizeof(size_t) + alignof(std::max_align_t) - 1) &
                           ~(alignof(std::max_align_t) - 1);
constexpr size_t kMinBlock = 4096;
// A larger block goes back to the system rather than waiting on a thread for the next arena.
constexpr size_t kMaxSpare = 16u << 20;

struct Spare {
    void* block = nullptr;  // an Arena::Block
    size_t size = 0;
    ~Spare() {
        std::free(block);
        gone = true;
    }
    // Stays readable after spare is destroyed at thread exit, so an arena that outlives it frees
    // its blocks instead of parking them.
    static inline thread_local bool gone = false;
};
thread_local Spare spare;

std::byte* DataOf(void* block) { return static_cast<std::byte*>(block) + kHeader; }

}  // namespace

Arena& Arena::operator=(Arena&& other) noexcept {
    if (this == &other) return *this;
    this->~Arena();
    blocks_ = std::exchange(other.blocks_, nullptr);
    next_ = std::exchange(other.next_, nullptr);
    end_ = std::exchange(other.end_, nullptr);
    lastSize_ = std::exchange(other.lastSize_, 0);
    return *this;
}

Arena::~Arena() {
    for (Block* b = blocks_; b;) {
        Block* next = b->next;
        // Only a larger block displaces the spare: with none held, 8192 then 4096 keeps the first
        // and frees the second.
        if (!Spare::gone && b->size <= kMaxSpare && b->size > spare.size) {
            std::free(spare.block);
            spare.block = b;
            spare.size = b->size;
        } else {
            std::free(b);
        }
        b = next;
    }
    blocks_ = nullptr;
    next_ = end_ = nullptr;
}

std::string_view Arena::Copy(std::string_view s) {
    if (s.empty()) return {};
    auto* p = static_cast<char*>(Allocate(s.size(), 1));
    std::memcpy(p, s.data(), s.size());
    return {p, s.size()};
}

void Arena::Push(Block* b) {
    b->next = blocks_;
    blocks_ = b;
    next_ = DataOf(b);
    end_ = next_ + b->size;
    lastSize_ = std::max(lastSize_, b->size);
}

void Arena::Reserve(size_t bytes) {
    if (next_ && static_cast<size_t>(end_ - next_) >= bytes) return;
    if (!Spare::gone && spare.block && spare.size >= bytes) {
        Push(static_cast<Block*>(std::exchange(spare.block, nullptr)));
        spare.size = 0;
        return;
    }
    bytes = std::max(bytes, kMinBlock);
    auto* b = static_cast<Block*>(std::malloc(kHeader + bytes));
    if (!b) throw std::bad_alloc();
    b->size = bytes;
    Push(b);
}

// The extra align bytes leave room for padding, so the retry fits. With lastSize_ at 4096, 100
// bytes aligned to 8 reserve max(108, 8192) = 8192.
void* Arena::AllocateSlow(size_t bytes, size_t align) {
    // Blocks grow geometrically, so the space left unused stays a fraction of what is used.
    Reserve(std::max(bytes + align, lastSize_ * 2));
    return Allocate(bytes, align);
}

}  // namespace dusk::platform::detail
