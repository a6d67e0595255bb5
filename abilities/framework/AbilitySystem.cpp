#include "abilities/framework/AbilitySystem.h"

#include "battle/components/TargetProvider.h"
#include "battle/misc/TargetLookup.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace dusk::battle {

void AbilitySystem::OnCreate() {
    engine::SceneObject* attack = AutoAttackRef.get();
    if (!attack) return;
    for (const auto& c : attack->components())
        if (auto* p = dynamic_cast<ITargetProvider*>(c.get())) {
            _targetProvider = p;
            providerAnchor_ = c.get();
            return;
        }
}

bool AbilitySystem::TryLookAt(engine::Vec2& position, bool& clamped) const {
    clamped = true;
    position = {};
    if (LookAtPosition.x * LookAtPosition.x + LookAtPosition.y * LookAtPosition.y < 1e-10f) {
        ITargetProvider* p = providerAnchor_ ? _targetProvider : nullptr;
        if (!p || !p->HasValidTarget()) return false;
        const engine::Vec3 t = p->CachedTarget()->Position();
        position = {t.x, t.y};
        return true;
    }
    position = LookAtPosition;
    clamped = false;
    return true;
}

std::vector<ITargetable*> AbilitySystem::AOETargetsStatic(const engine::Collider& area,
                                                          uint32_t layerMask, bool enemyLookup,
                                                          bool minionLookup) {
    std::vector<engine::Collider*> found;
    engine::Physics::OverlapCollider(area, {layerMask, true}, found);
    std::vector<ITargetable*> out;
    for (engine::Collider* c : found) {
        if (enemyLookup)
            if (ITargetable* t = misc::TargetLookup::Enemy(c); t && t->IsValid()) out.push_back(t);
        if (minionLookup)
            if (ITargetable* t = misc::TargetLookup::Minion(c); t && t->IsValid()) out.push_back(t);
    }
    return out;
}

std::vector<ITargetable*> AbilitySystem::AOETargets(const engine::Collider& area,
                                                    uint32_t layerMask) const {
    return AOETargetsStatic(area, layerMask, true, false);
}

}  // namespace dusk::battle
