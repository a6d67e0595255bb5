#pragma once
// Counter attack: every parry is answered with a strike at the attacker on the unit's next
// animation event.
#include <cstdint>

#include "abilities/framework/AbilityComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "core/units/TargetRef.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class TargetableComponent;

class CounterAttackComponent : public AbilityComponent<::dusk::CounterAttack> {
  public:
    static inline const int AnimationSpeedFloat = engine::Animator::StringToHash("attackSpeed");

    int32_t state = 0;  // 0 while a counter waits for its animation event, 1 once it came
    TargetRef _target;

    float AttackSpeed() {
        StatusEffectsComponent* s = StatusEffects();
        return s ? s->StatModifier(StatType::AttackSpeed) : 1.0f;
    }
    float AnimationSpeed() {
        const float as = AttackSpeed();
        return as > 1 ? as : 1.0f;
    }

    void OnParry(ITargetable* attacker);
    void OnDestroy() override;

  protected:
    void OnInitialized() override;

  private:
    void OnAnimationEvent(const AbilityAnimationEvent& e);
    engine::Routine<> Counter();
    engine::Ref<TargetableComponent> listenedTo_;
    bool listening_ = false;
};

DUSK_COMPONENT(CounterAttackComponent, (), (ability))

}  // namespace dusk::battle
