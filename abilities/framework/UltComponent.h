#pragma once
// An ultimate that runs its own routine once the unit's energy charge is full.
#include "abilities/framework/AbilityComponent.h"
#include "core/config/BattleSettingsConfiguration.h"
#include "engine/Routine.h"

namespace dusk::battle {

template <class T>
class UltComponent : public AbilityComponent<T> {
  public:
    int32_t MaxEnergy() const { return BattleSettingsConfiguration::InUse().MaxEnergy; }
    bool CanCast() override {
        AbilitySystem* s = this->System();
        return AbilityComponent<T>::CanCast() && s && s->Energy() >= MaxEnergy();
    }
    void OnEnergyChanged(int32_t /*energy*/) {
        AbilitySystem* s = this->System();
        if (!CanCast() || !s->TrySpendEnergy(MaxEnergy())) return;
        this->ResetTriggers();
        this->StartRoutine(AbilityRoutine());
    }
    void OnDestroy() override {
        if (listening_)
            if (AbilitySystem* s = this->System())
                s->EnergyChanged.Remove(this, &UltComponent::OnEnergyChanged);
    }

  protected:
    // A charge already full when the unit starts fires at once.
    void OnInitialized() override {
        AbilityComponent<T>::OnInitialized();
        AbilitySystem* s = this->System();
        if (!s) return;
        listening_ = true;
        s->EnergyChanged.Add(this, &UltComponent::OnEnergyChanged);
        OnEnergyChanged(s->Energy());
    }
    virtual engine::Routine<> AbilityRoutine() = 0;

  private:
    bool listening_ = false;
};

}  // namespace dusk::battle
