#pragma once
// Heals the most injured ally in range; keeps healing the same one while it stays injured and
// in range.
#include "abilities/framework/TriggerAbilityComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "core/units/TargetRef.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class WitchDoctorHealComponent : public TriggerAbilityComponent<Heal> {
  public:
    bool CanCast() override;
    bool TryGetTarget(TargetRef& target);
    bool ValidTarget(ITargetable* target, engine::Vec3 position);
    ITargetable* CurrentTarget() const { return _target.get(); }

  protected:
    void AbilityEffect() override;

  private:
    TargetRef _target;
};

DUSK_COMPONENT(WitchDoctorHealComponent, (),
               (ability, abilityEffectTiming, animationDuration, audioClip, audioSourceTemplate,
                keepFiring))

}  // namespace dusk::battle
