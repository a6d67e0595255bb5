#pragma once
// The enemies' ability hub: they face down the battlefield, their root carries the enemy
// controller and their area searches find minions.
#include <cstdint>
#include <vector>

#include "abilities/framework/AbilitySystem.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class EnemyAbilitySystem : public AbilitySystem {
  public:
    std::vector<ITargetable*> AOETargets(const engine::Collider& area,
                                         uint32_t layerMask) const override;
    bool TargetIsBehind(ITargetable* t) const override;
    engine::SceneObject* Root(engine::SceneObject* parent) const override;
};
DUSK_COMPONENT(EnemyAbilitySystem, (AbilitySystem), ())

}  // namespace dusk::battle
