#pragma once
// A heal that bounces from ally to ally on a chain effect, each heal weaker than the last. It
// may come back to an ally, but prefers, at equal health, allies it has not reached lately.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "abilities/components/ChainEffect.h"
#include "abilities/framework/TriggerAbilityComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "core/units/TargetRef.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class WitchDoctorChainHealComponent : public TriggerAbilityComponent<ChainHeal> {
  public:
    engine::Ref<ChainEffect> chain;
    int32_t bounceCount = 0;  // heals done in the current cast

    bool CanCast() override;
    bool TryGetTarget(engine::Vec2 position, ITargetable*& target);
    void OnHit(ITargetable* target);
    bool Reached(ITargetable* t) const {
        return std::find(_hashSet.begin(), _hashSet.end(), t) != _hashSet.end();
    }
    void OnStart() override;

  protected:
    void AbilityEffect() override;

  private:
    engine::Routine<> RemoveTargetsDelayed();

    std::vector<TargetRef> _hashSet;  // allies reached lately, each once
    TargetRef _lastTarget;
    engine::RoutineHandle _forget;
};

DUSK_COMPONENT(WitchDoctorChainHealComponent, (),
               (ability, chain, abilityEffectTiming, animationDuration, audioClip,
                audioSourceTemplate, keepFiring))

}  // namespace dusk::battle
