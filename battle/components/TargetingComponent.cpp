/*
 * Picks a unit's target from a held one, a remembered list or a new search. A taunt writes the
 * held target through the status event, and TryGetTarget keeps that target while IsValid accepts
 * it. IsValid also changes state, since it drops a held target that fails.
 */
#include "battle/components/TargetingComponent.h"

#include "abilities/effects/StatusEffectsComponent.h"
#include "abilities/framework/AbilitySystem.h"
#include "battle/misc/StaggerCounter.h"
#include "core/util/Extensions.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/CircleCollider.h"

namespace dusk::battle {

int TargetingComponent::NextOffset() {
    // One counter serves all instances, so successive components draw successive values from it.
    static misc::StaggerCounter offset(30);
    return offset.Next();
}

void TargetingComponent::OnStart() {
    if (engine::CircleCollider* c = rangeCollider.get()) Extensions::SetRadius(*c, rangeRadius);
    _offset = NextOffset();
}

void TargetingComponent::OnEnable() {
    if (StatusEffectsComponent* s = statusEffects.get()) {
        s->StatusEffectsChanged.Add(this, &TargetingComponent::OnStatusEffectsChanged);
        // Remembered so that OnDisable removes the handler only if it was added.
        subscribed_ = true;
    }
}

void TargetingComponent::OnDisable() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (StatusEffectsComponent* s = statusEffects.get())
        s->StatusEffectsChanged.Remove(this, &TargetingComponent::OnStatusEffectsChanged);
}

void TargetingComponent::OnStatusEffectsChanged() {
    StatusEffectsComponent* s = statusEffects.get();
    if (!s) return;
    taunted = s->HasStatus(StatusEffectType::Taunt);
    if (!taunted) return;
    ITargetable* by = s->TauntedBy();
    // The taunter replaces the held target at once; an invalid one leaves it unchanged.
    if (by && by->IsValid()) _target = by;
}

bool TargetingComponent::IsValid(ITargetable* target) {
    bool valid = target && target->IsValid();
    if (valid) {
        // With a y direction of 0 neither side is rejected.
        const float ty = target->Position().y, own = transform().position().y;
        if (_direction.y > 0 && ty > own) valid = false;
        if (_direction.y < 0 && ty < own) valid = false;
    }
    if (!valid && target && _target == target) _target = nullptr;
    return valid;
}

ITargetable* TargetingComponent::TryGetTarget(bool update) {
    if (!update || IsValid(_target.get())) return _target.get();
    _target = nullptr;
    for (const TargetRef& t : inRangeTargets)
        if (IsValid(t.get())) return t.get();
    // Reached only when no remembered unit is valid, so newcomers are not considered before that.
    // Without an ability system or a range collider the list stays empty.
    inRangeTargets.clear();
    AbilitySystem* abilities = abilitySystem.get();
    engine::CircleCollider* reach = rangeCollider.get();
    if (!abilities || !reach) return nullptr;
    for (ITargetable* t : abilities->AOETargets(*reach, layerMask))
        if (IsValid(t)) inRangeTargets.emplace_back(t);
    return inRangeTargets.empty() ? nullptr : inRangeTargets.front().get();
}

}  // namespace dusk::battle
