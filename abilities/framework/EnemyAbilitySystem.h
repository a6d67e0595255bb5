#pragma once
// The enemies' ability hub: its area searches find minions.
#include <cstdint>
#include <vector>

#include "abilities/framework/AbilitySystem.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class EnemyAbilitySystem : public AbilitySystem {
  public:
    std::vector<ITargetable*> AOETargets(const engine::Collider& area,
                                         uint32_t layerMask) const override;
};
DUSK_COMPONENT(EnemyAbilitySystem, (AbilitySystem), ())

}  // namespace dusk::battle
