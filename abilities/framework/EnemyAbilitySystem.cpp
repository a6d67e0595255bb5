#include "abilities/framework/EnemyAbilitySystem.h"

namespace dusk::battle {

std::vector<ITargetable*> EnemyAbilitySystem::AOETargets(const engine::Collider& area,
                                                         uint32_t layerMask) const {
    return AOETargetsStatic(area, layerMask, false, true);
}

bool EnemyAbilitySystem::TargetIsBehind(ITargetable* t) const {
    ITargetable* self = SelfTarget();
    if (!t || !self) return false;
    return t->Position().y > self->Position().y;
}

engine::SceneObject* EnemyAbilitySystem::Root(engine::SceneObject* parent) const {
    return RootOf(parent, LookUpType::Enemies);
}

}  // namespace dusk::battle
