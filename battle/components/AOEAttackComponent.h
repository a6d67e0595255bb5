#pragma once
// Hits every unit of one side overlapping an area, whatever the target provider holds.
#include <cstdint>

#include "battle/components/AttackComponent.h"
#include "core/units/ITargetable.h"
#include "core/units/TargetLookup.h"
#include "engine/Ref.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class Collider;
}

namespace dusk::battle {

// Hits every unit of one side overlapping an area, whatever the target provider holds.
class AOEAttackComponent : public AttackComponent {
  public:
    engine::Ref<engine::Collider> areaOfEffect;
    uint32_t layerMask = 0xFFFFFFFFu;
    LookUpType lookUpType = LookUpType::Minions;

    void OnCreate() override;

  protected:
    void Initialize() override;
    void OnHit() override;
    const misc::TargetLookup::Map* possibleTargets = nullptr;
};
DUSK_COMPONENT(AOEAttackComponent, (AttackComponent), (areaOfEffect, layerMask, lookUpType))

}  // namespace dusk::battle
