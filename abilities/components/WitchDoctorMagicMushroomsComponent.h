#pragma once
// Enlarges a random ally in range that is at its normal size and raises its damage for a while.
#include "abilities/framework/TriggerAbilityComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class WitchDoctorMagicMushroomsComponent : public TriggerAbilityComponent<MagicMushrooms> {
  public:
    // A size value of exactly 3 is a body at scale (1, 1, 1): neither enlarged nor shrunk.
    static constexpr float kNormalSize = 3.0f;

  protected:
    void AbilityEffect() override;
};

DUSK_COMPONENT(WitchDoctorMagicMushroomsComponent, (),
               (ability, abilityEffectTiming, animationDuration, audioClip, audioSourceTemplate,
                keepFiring))

}  // namespace dusk::battle
