/*
 * Keeps one damage bonus on the unit in step with the burn stack count that BurnEffect reports.
 */
#include "abilities/components/PyrogheistBornInFlamesComponent.h"

#include <memory>

#include "abilities/effects/BurnEffect.h"
#include "abilities/effects/StatEffect.h"

namespace dusk::battle {

void PyrogheistBornInFlamesComponent::OnStart() {
    _stacks = 0;
    listener_ = BurnEffect::AddGlobalStacksChanged(
        [this](int32_t stacks) { OnGlobalStacksChanged(stacks); });
}

void PyrogheistBornInFlamesComponent::OnDestroy() {
    if (listener_ >= 0) BurnEffect::RemoveGlobalStacksChanged(listener_);
    // -1 means no listener is registered.
    listener_ = -1;
}

void PyrogheistBornInFlamesComponent::OnGlobalStacksChanged(int32_t stacks) {
    StatusEffectsComponent* effects = StatusEffects();
    if (stacks == _stacks || !effects) return;
    // The bonus is computed from the whole count, not the change: 5 stacks give 5 * 0.01 = 0.05.
    effects->UpdateStatEffect(std::make_shared<StatEffect>(
        EffectOrigin(this), StatType::DamagePercent, static_cast<float>(stacks) * kPerStack, 0));
    _stacks = stacks;
}

}  // namespace dusk::battle
