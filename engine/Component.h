#pragma once
// A component lives on one scene object and dies with it. Plain components hold data; the ones
// with lifecycle hooks derive from Behaviour.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/Object.h"

namespace dusk::engine {

class SceneObject;
class Transform;

class Component : public Object {
  public:
    ~Component() override;

    SceneObject& object() const { return *owner_; }
    Transform& transform() const;

    // Set from the destroy request on: no more hooks, contacts or routines reach it.
    bool destroyRequested() const { return destroyRequested_; }

    template <class T>
    T* GetComponent() const;

  protected:
    Component() = default;

  private:
    friend class SceneObject;
    friend class Engine;
    SceneObject* owner_ = nullptr;
    bool destroyRequested_ = false;
};

namespace component_detail {
// One remembered answer: whether the most-derived type `type` is a `target` (the low bit of
// `target`, free since type descriptions are aligned), and for a target that is not a
// component (an interface beside it) where that part lies from the component's address: fixed
// for a most-derived type, which holds one Component.
struct CastSlot {
    const std::type_info* type = nullptr;
    std::uintptr_t target = 0;
    std::ptrdiff_t offset = 0;
};
inline constexpr std::size_t kCastSlotBits = 12;
inline constexpr std::size_t kCastSlots = std::size_t{1} << kCastSlotBits;
// The calling thread's table, shared by all targets: allocated at its first cast, so a thread
// that never asks costs nothing.
inline thread_local CastSlot* castSlots = nullptr;
CastSlot* AllocateCastSlots();
}  // namespace component_detail

// dynamic_cast<T*>(c) for the components' own searches. Whether a component is a T depends
// only on its most-derived type, so the answer is remembered per (T, type) in a table per
// thread and the cast runs about once for each pair met; the engine's objects meet many of
// those searches, most of them failing, at every spawn.
template <class T>
T* ComponentAs(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        using component_detail::CastSlot;
        using component_detail::kCastSlots;
        CastSlot* slots = component_detail::castSlots;
        if (!slots) [[unlikely]]
            slots = component_detail::AllocateCastSlots();
        const std::type_info* type = &typeid(*c);
        const auto target = reinterpret_cast<std::uintptr_t>(&typeid(T));
        // Fibonacci hashing spreads the addresses of type descriptions, which sit close; a pair
        // lives in its home slot or the next.
        const std::size_t home =
            ((reinterpret_cast<std::uintptr_t>(type) ^ (target * 31)) * 0x9E3779B97F4A7C15ull) >>
            (64 - component_detail::kCastSlotBits);
        CastSlot* slot = &slots[home];
        if (slot->type != type || (slot->target & ~std::uintptr_t{1}) != target)
            slot = &slots[(home + 1) % kCastSlots];
        if (slot->type == type && (slot->target & ~std::uintptr_t{1}) == target) {
            if (!(slot->target & 1)) return nullptr;
            if constexpr (requires(Component * p) { static_cast<T*>(p); })
                return static_cast<T*>(c);
            else
                return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + slot->offset);
        }
        T* t = dynamic_cast<T*>(c);
        slot = slots[home].type ? &slots[(home + 1) % kCastSlots] : &slots[home];
        const std::ptrdiff_t offset =
            t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : 0;
        *slot = {type, target | (t != nullptr ? 1u : 0u), offset};
        return t;
    }
}

}  // namespace dusk::engine
