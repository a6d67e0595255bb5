#include "abilities/components/AbilityEffects.h"

#include "abilities/framework/EnemyAbilitySystem.h"
#include "core/units/PositionProvider.h"
#include "core/units/TargetLookup.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace dusk::battle {

engine::SceneObject* SpawnScaledEffect(const std::string& prefab, engine::Vec3 position,
                                       const engine::Transform& scaleFrom, float size) {
    if (prefab.empty()) return nullptr;
    engine::SceneObject& copy =
        engine::Prefabs::Instantiate(prefab, misc::PositionProvider::ParticlesContainer());
    engine::Transform& t = copy.transform();
    t.SetPosition(position);
    t.SetLocalRotation(0);
    const engine::Vec3 s = scaleFrom.lossyScale() * size;
    t.SetLocalScale({t.localScale().x * s.x, t.localScale().y * s.y, t.localScale().z * s.z});
    return &copy;
}

ITargetable* OpposingUnit(const AbilitySystem& system, const engine::Collider* collider) {
    // Enemies' systems fight minions; every other system fights the enemies.
    if (dynamic_cast<const EnemyAbilitySystem*>(&system))
        return misc::TargetLookup::Minion(collider);
    return misc::TargetLookup::Enemy(collider);
}

misc::TargetLookup::Map& OpposingSide(const AbilitySystem& system) {
    return dynamic_cast<const EnemyAbilitySystem*>(&system) ? misc::TargetLookup::Minions()
                                                            : misc::TargetLookup::Enemies();
}

}  // namespace dusk::battle
