#pragma once
// The witch doctor's ultimate: a chain links the least healthy allies one after another, and
// for a while every hit one of them takes is shared among them.
#include <cstdint>
#include <vector>

#include "abilities/components/ChainEffect.h"
#include "abilities/components/ISoulLink.h"
#include "abilities/framework/UltTriggerComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "core/units/TargetRef.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class WitchDoctorSoulLinkComponent : public UltTriggerComponent<SoulLink>, public ISoulLink {
  public:
    engine::Ref<ChainEffect> chain;
    int32_t bounceCount = 0;

    // The allies linked by the latest cast, in link order; the dead are let go at once, so a
    // share is split among the living only.
    const std::vector<TargetRef>& LinkedTargets() const override;
    bool TryGetTarget(engine::Vec2 position, ITargetable*& target);
    void OnHit(ITargetable* target);
    void OnStart() override;

  protected:
    void AbilityEffect() override;

  private:
    std::vector<TargetRef> _hashSet;
    mutable std::vector<TargetRef> linkedTargets;
};

DUSK_COMPONENT(WitchDoctorSoulLinkComponent, (),
               (ability, chain, abilityEffectTiming, animationDuration, audioClip,
                audioSourceTemplate, keepFiring))

}  // namespace dusk::battle
