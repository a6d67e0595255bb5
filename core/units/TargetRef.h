#pragma once
// A weak handle to something that can be hit: reads as null once the object behind it is
// destroyed, so hit records, links and target queues never hold a dangling unit.
#include "core/units/ITargetable.h"
#include "engine/Ref.h"

namespace dusk::battle {

class TargetRef {
  public:
    TargetRef() = default;
    TargetRef(std::nullptr_t) {}    // NOLINT
    TargetRef(ITargetable* target)  // NOLINT
        : anchor_(target ? &target->TargetObject() : nullptr), target_(target) {}

    // What a handle to `target` would say (set and not destroyed), without making one: a
    // handle copies a shared count, and the hit checks ask this for every unit every step.
    static bool Alive(ITargetable* target) { return target && target->TargetObject().IsAlive(); }

    ITargetable* get() const { return anchor_ ? target_ : nullptr; }
    ITargetable* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const TargetRef& o) const { return get() == o.get(); }
    bool operator==(const ITargetable* p) const { return get() == p; }

  private:
    engine::Ref<engine::Object> anchor_;
    ITargetable* target_ = nullptr;
};

}  // namespace dusk::battle
