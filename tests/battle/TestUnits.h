#pragma once
// Bare units for component tests: an object with health and status effects, started with a
// data record of the given health, valid after one frame.
#include <memory>
#include <string>

#include "abilities/effects/StatusEffectsComponent.h"
#include "battle/components/TargetableComponent.h"
#include "battle/units/BattleEnemy.h"
#include "core/units/BattleUnit.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/physics/CircleCollider.h"

namespace dusk::test {

struct TestUnit {
    engine::SceneObject* object = nullptr;
    battle::TargetableComponent* health = nullptr;
    battle::StatusEffectsComponent* effects = nullptr;
};

inline TestUnit MakeUnit(engine::Scene& scene, double hp, bool withEffects = true,
                         battle::LookUpType side = battle::LookUpType::Enemies) {
    TestUnit u;
    u.object = &scene.CreateObject("unit");
    u.object->AddComponent<engine::CircleCollider>();
    u.health = &u.object->AddComponent<battle::TargetableComponent>();
    u.health->selfType = side;
    auto data = std::make_shared<battle::BattleEnemy>(EnemyType::Infantry, 10.0, hp, 50.0);
    if (withEffects) {
        u.effects = &u.object->AddComponent<battle::StatusEffectsComponent>();
        u.health->StatusEffects = u.effects;
        u.effects->Control(data, u.health);
    }
    u.health->Control(data, u.health);
    return u;
}

}  // namespace dusk::test
