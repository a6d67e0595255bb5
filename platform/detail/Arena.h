#pragma once
// A bump allocator: many small pieces carved from a few large blocks, all freed together when
// the arena goes. Nothing placed in it is ever destroyed, so it only holds trivially
// destructible types. A freed arena leaves its largest block to the next one on its thread,
// so reading file after file does not fault in fresh memory each time.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>

namespace dusk::platform::detail {

class Arena {
  public:
    Arena() = default;
    Arena(Arena&& other) noexcept { *this = std::move(other); }
    Arena& operator=(Arena&& other) noexcept;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena();

    // Room for `n` value-initialised objects of T; they live as long as the arena.
    template <class T>
    T* New(size_t n = 1) {
        static_assert(std::is_trivially_destructible_v<T>, "the arena never destroys");
        static_assert(alignof(T) <= alignof(std::max_align_t));
        T* p = static_cast<T*>(Allocate(n * sizeof(T), alignof(T)));
        std::uninitialized_value_construct_n(p, n);
        return p;
    }
    // A copy of `s` kept by the arena.
    std::string_view Copy(std::string_view s);
    // Makes the next block hold at least `bytes` (taking the thread's spare block if it does).
    void Reserve(size_t bytes);

    void* Allocate(size_t bytes, size_t align) {
        auto at = (reinterpret_cast<uintptr_t>(next_) + (align - 1)) & ~(align - 1);
        if (next_ && at + bytes <= reinterpret_cast<uintptr_t>(end_)) {
            next_ = reinterpret_cast<std::byte*>(at + bytes);
            return reinterpret_cast<void*>(at);
        }
        return AllocateSlow(bytes, align);
    }

  private:
    struct Block;
    void* AllocateSlow(size_t bytes, size_t align);
    void Push(Block* b);

    Block* blocks_ = nullptr;  // newest first
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    size_t lastSize_ = 0;
};

}  // namespace dusk::platform::detail
