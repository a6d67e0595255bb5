#pragma once
// One immutable value that any thread may read and replace without a lock: an event's handler
// list. A replacement builds a new value and swaps it in by compare-and-swap, trying again when
// another one got in first; a reader holds the value it took for as long as it needs it, and
// the last thread still holding a replaced value frees it.
//
// Split reference counting: the slot's word packs the value's address (48 bits, all a user
// address of a 64-bit Linux process uses) with a count of the holds taken from the slot. A hold
// adds one to that count; letting go takes it back while the value is still in place, else
// goes to the value's own count, which its replacer credited with the holds still out.
//
// A slot starts (and resets) with no node at all: most events never get a handler, so the
// default value is one shared constant and holding it takes no count.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace dusk::engine::detail {

template <class T>
class SnapshotSlot {
    struct Node {
        T value{};
        std::atomic<int64_t> count{0};  // holds let go after the value left the slot, negated
    };

  public:
    SnapshotSlot() : word_(0) {}
    ~SnapshotSlot() { delete Address(word_.load()); }
    SnapshotSlot(const SnapshotSlot&) = delete;
    SnapshotSlot& operator=(const SnapshotSlot&) = delete;

    // The value in place when taken; it stays alive and unchanged while the hold lives.
    class Hold {
      public:
        explicit Hold(const SnapshotSlot& slot) : slot_(slot), node_(slot.Take()) {}
        ~Hold() { slot_.LetGo(node_); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

        const T& operator*() const { return node_ ? node_->value : Empty(); }
        const T* operator->() const { return &**this; }

      private:
        const SnapshotSlot& slot_;
        Node* node_;
    };

    // Puts make(current value) in place; make answers nothing when there is nothing to change.
    // When another replacement got in between, make runs again on the value now in place.
    template <class Make>
    void Update(Make make) {
        Node* current = Take();
        try {
            for (;;) {
                std::optional<T> next = make(current ? std::as_const(current->value) : Empty());
                if (!next) break;
                auto fresh = std::make_unique<Node>();
                fresh->value = std::move(*next);
                const uint64_t packed = Pack(fresh.get());
                uint64_t seen = word_.load();
                while (Address(seen) == current) {
                    if (word_.compare_exchange_weak(seen, packed)) {
                        fresh.release();
                        Retire(current, Holds(seen) - 2);  // less the slot's own and this one
                        return;
                    }
                }
                LetGo(std::exchange(current, nullptr));
                current = Take();
            }
        } catch (...) {
            if (current) LetGo(current);
            throw;
        }
        LetGo(current);
    }

    // Puts the default value back.
    void Reset() {
        const uint64_t old = word_.exchange(0);
        if (Node* node = Address(old)) Retire(node, Holds(old) - 1);  // less the slot's own
    }

  private:
    static constexpr int kAddressBits = 48;
    static constexpr uint64_t kOneHold = uint64_t{1} << kAddressBits;
    static constexpr uint64_t kAddressMask = kOneHold - 1;

    // The word of a node in place: its address and the slot's own hold.
    static uint64_t Pack(const Node* node) {
        const auto address = reinterpret_cast<uint64_t>(node);
        if (address & ~kAddressMask)
            throw std::runtime_error("an event's handler list lies beyond 48 address bits");
        return address | kOneHold;
    }
    static Node* Address(uint64_t word) { return reinterpret_cast<Node*>(word & kAddressMask); }
    static int64_t Holds(uint64_t word) { return static_cast<int64_t>(word >> kAddressBits); }

    static const T& Empty() {
        static const T empty{};
        return empty;
    }

    // nullptr (and no hold) while the slot has no node.
    Node* Take() const {
        uint64_t seen = word_.load();
        while (Address(seen))
            if (word_.compare_exchange_weak(seen, seen + kOneHold)) return Address(seen);
        return nullptr;
    }

    void LetGo(Node* node) const {
        if (!node) return;
        uint64_t seen = word_.load();
        while (Address(seen) == node)
            if (word_.compare_exchange_weak(seen, seen - kOneHold)) return;
        // Replaced meanwhile: the replacer counted this hold into the node.
        if (node->count.fetch_sub(1) == 1) delete node;
    }

    // The node left the slot with `outstanding` holds still out.
    static void Retire(Node* node, int64_t outstanding) {
        if (!node) return;
        if (node->count.fetch_add(outstanding) == -outstanding) delete node;
    }

    mutable std::atomic<uint64_t> word_;
};

}  // namespace dusk::engine::detail
