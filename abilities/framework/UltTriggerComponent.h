#pragma once
// An ultimate cast through the trigger cycle once the charge is full; the charge is spent when
// its effect fires.
#include "abilities/framework/TriggerAbilityComponent.h"
#include "core/config/BattleSettingsConfiguration.h"

namespace dusk::battle {

template <class T>
class UltTriggerComponent : public TriggerAbilityComponent<T> {
  public:
    int32_t MaxEnergy() const { return BattleSettingsConfiguration::InUse().MaxEnergy; }
    bool CanCast() override {
        AbilitySystem* s = this->System();
        return TriggerAbilityComponent<T>::CanCast() && s && s->Energy() >= MaxEnergy();
    }

  protected:
    // Concrete ultimates call this first, then apply their effect.
    void AbilityEffect() override {
        if (AbilitySystem* s = this->System()) s->TrySpendEnergy(MaxEnergy());
    }
};

}  // namespace dusk::battle
