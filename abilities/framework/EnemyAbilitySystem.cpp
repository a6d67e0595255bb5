#include "abilities/framework/EnemyAbilitySystem.h"

namespace dusk::battle {

std::vector<ITargetable*> EnemyAbilitySystem::AOETargets(const engine::Collider& area,
                                                         uint32_t layerMask) const {
    return AOETargetsStatic(area, layerMask, false, true);
}

}  // namespace dusk::battle
