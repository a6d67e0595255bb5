#pragma once
// The older target finder: follows taunts, and otherwise takes the first valid unit from its
// last search, searching its reach circle again only when none is left.
#include <cstdint>
#include <vector>

#include "core/units/TargetRef.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class CircleCollider;
}

namespace dusk::battle {

class AbilitySystem;
class StatusEffectsComponent;

class TargetingComponent : public engine::Behaviour {
  public:
    engine::Ref<StatusEffectsComponent> statusEffects;
    engine::Ref<AbilitySystem> abilitySystem;
    LookUpType targetType = LookUpType::Enemies;  // kept with the template; not read
    float rangeRadius = 75;
    engine::Ref<engine::CircleCollider> rangeCollider;
    uint32_t layerMask = 0xFFFFFFFFu;
    // Which way the unit faces: up (y > 0) rejects targets above it, down those below.
    engine::Vec2 _direction{};
    bool taunted = false;
    std::vector<TargetRef> inRangeTargets;

    static int NextOffset();
    int Offset() const { return _offset; }
    uint32_t Mask() const { return layerMask; }
    ITargetable* CurrentTarget() const { return _target.get(); }

    // Without `update`, or while the held target is valid, the held target; otherwise the
    // first valid unit of the last search, or of a new search. The result is not held.
    ITargetable* TryGetTarget(bool update);
    // Rejecting a target that is held also lets go of it.
    bool IsValid(ITargetable* target);
    bool IsValid() { return IsValid(_target.get()); }
    void OverrideTarget(ITargetable* target) { _target = target; }

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnStatusEffectsChanged();

    int _offset = 0;
    TargetRef _target;
    bool subscribed_ = false;
};

DUSK_COMPONENT(TargetingComponent, (),
               (statusEffects, abilitySystem, targetType, rangeRadius, rangeCollider, layerMask))

}  // namespace dusk::battle
