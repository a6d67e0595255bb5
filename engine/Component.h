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

// dynamic_cast<T*>(c) for the components' own searches. Whether a component is a T depends
// only on its most-derived type, so the answer is remembered per type (a small table per
// thread) and the cast runs about once for each type met; the engine's objects meet many of
// those searches, most of them failing, at every spawn.
template <class T>
T* ComponentAs(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        struct Slot {
            const std::type_info* type = nullptr;
            bool is = false;
        };
        constexpr std::size_t kSlots = 256;
        static thread_local Slot slots[kSlots];
        const std::type_info* type = &typeid(*c);
        // Fibonacci hashing spreads the addresses of type descriptions, which sit close; a
        // type lives in its home slot or the next.
        const std::size_t home =
            (reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 56;
        Slot* slot = &slots[home];
        if (slot->type != type) slot = &slots[(home + 1) % kSlots];
        if (slot->type == type) {
            if (!slot->is) return nullptr;
            if constexpr (requires(Component * p) { static_cast<T*>(p); })
                return static_cast<T*>(c);
            else
                return dynamic_cast<T*>(c);
        }
        T* t = dynamic_cast<T*>(c);
        slot = slots[home].type ? &slots[(home + 1) % kSlots] : &slots[home];
        *slot = {type, t != nullptr};
        return t;
    }
}

}  // namespace dusk::engine
