#pragma once
// Fear: every cooldown, each enemy in its circle is frightened with the record's chance.
#include "abilities/framework/AbilityWithCooldownComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "engine/Ref.h"
#include "engine/physics/CircleCollider.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class FearComponent : public AbilityWithCooldownComponent<::dusk::FearAbility> {
  public:
    engine::Ref<engine::CircleCollider> areaOfEffect;
    uint32_t layerMask = 0;

    void OnStart() override;
    void OnTick() override;
};

DUSK_COMPONENT(FearComponent, (), (ability, areaOfEffect, layerMask))

}  // namespace dusk::battle
