/*
 * Listens to the unit's status effects and picks one icon for them. OnCreate subscribes to
 * StatusEffectsChanged; each change clears the row and then walks TrackedStatusEffects to choose
 * the icon. OnTick works apart from that and switches only Parent, so a choice made while the row
 * is hidden is in place when the row comes back.
 */
#include "battle/views/FloatingStatusEffectComponent.h"

#include <algorithm>

#include "abilities/effects/StatusEffect.h"
#include "abilities/effects/StatusEffectsComponent.h"
#include "battle/components/TargetableComponent.h"
#include "core/settings/SettingsManager.h"
#include "engine/SceneObject.h"

namespace dusk {

void FloatingStatusEffectComponent::OnCreate() {
    _health = object().GetComponent<battle::TargetableComponent>();
    battle::TargetableComponent* health = _health.get();
    if (!health || !health->StatusEffects) return;
    _statusEffects = health->StatusEffects.get();
    _statusEffects->StatusEffectsChanged.Add(
        this, &FloatingStatusEffectComponent::OnStatusEffectsChanged);
}

void FloatingStatusEffectComponent::OnDestroy() {
    // Empty when OnCreate found no health component or no effects; there is no subscription to
    // remove then.
    if (battle::StatusEffectsComponent* effects = _statusEffects.get())
        effects->StatusEffectsChanged.Remove(
            this, &FloatingStatusEffectComponent::OnStatusEffectsChanged);
}

void FloatingStatusEffectComponent::OnStatusEffectsChanged() {
    engine::SceneObject* row = Parent.get();
    // Clearing comes first, so each early return below leaves an empty row.
    if (row)
        for (engine::SceneObject* icon : row->children()) icon->SetActive(false);
    const battle::StatusEffectsComponent* effects = _statusEffects.get();
    if (!effects) return;
    const auto& current = effects->StatusEffects();
    const auto has = [&current](battle::StatusEffectType type) {
        return std::ranges::any_of(
            current, [type](const auto& e) { return e && e->statusEffectType == type; });
    };
    // Stat changes alone show nothing.
    if (std::ranges::all_of(current, [](const auto& e) {
            return !e || e->statusEffectType == battle::StatusEffectType::Stat;
        }))
        return;
    // An entry without a type or icon is passed over, so a later one can still show. With A, B, C
    // tracked and a unit that has B and C, A is set off, B on, and C is not reached.
    for (const StatusEffectStruct& tracked : TrackedStatusEffects) {
        engine::SceneObject* icon = tracked.Reference.get();
        if (tracked.Type == battle::StatusEffectType::None || !icon) continue;
        const bool present = has(tracked.Type);
        icon->SetActive(present);
        if (present) return;
    }
}

void FloatingStatusEffectComponent::OnTick() {
    if (engine::SceneObject* row = Parent.get()) {
        const bool shown = !SettingsManager::FloatingStatusEffectDisabled();
        if (row->activeSelf() != shown) row->SetActive(shown);
    }
}

}  // namespace dusk
