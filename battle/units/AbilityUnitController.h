#pragma once
// The unit controller of minions and enemies: it also starts their ability system and status
// effects, and stands while an ability has a target in reach or channels.
#include "abilities/effects/StatusEffectsComponent.h"
#include "abilities/framework/AbilitySystem.h"
#include "battle/units/BattleUnitController.h"
#include "engine/Ref.h"

namespace dusk::battle {

template <class T>
class AbilityUnitController : public BattleUnitController<T> {
  public:
    engine::Ref<AbilitySystem> abilitySystem;
    engine::Ref<StatusEffectsComponent> _statusEffects;

    AbilitySystem* GetAbilitySystem() const { return abilitySystem.get(); }
    StatusEffectsComponent* StatusEffects() const { return _statusEffects.get(); }

    void OnCreate() override {
        BattleUnitController<T>::OnCreate();
        auto& root = this->object();
        if (!abilitySystem) abilitySystem = root.template GetComponentInChildren<AbilitySystem>();
        if (!_statusEffects)
            _statusEffects = root.template GetComponentInChildren<StatusEffectsComponent>();
    }

  protected:
    void StartUnit() override {
        if (!this->_data) return;
        BattleUnitController<T>::StartUnit();
        if (AbilitySystem* a = abilitySystem.get()) a->Control(this->_data, this->health.get());
        if (StatusEffectsComponent* s = _statusEffects.get())
            s->Control(this->_data, this->health.get());
    }
    bool HoldsForTarget() const override {
        if (BattleUnitController<T>::HoldsForTarget()) return true;
        const AbilitySystem* a = abilitySystem.get();
        return a && (a->InRange() || a->IsChanneling());
    }
};

}  // namespace dusk::battle
