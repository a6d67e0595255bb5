#pragma once
// One minion of 10 damage (no crits) at the origin on the ability framework, whose auto attack of
// kind TAttack reaches 5 but never strikes on its own (its cooldown is 1000 s); the test adds the
// abilities under test beside it in `holder` before Start.
#include <memory>

#include "abilities/framework/AbilitySystem.h"
#include "abilities/records/AbilityReferences.h"
#include "battle/units/BattleEnemy.h"
#include "battle/units/UnitPrefabs.h"
#include "engine/SceneObject.h"
#include "engine/physics/CircleCollider.h"
#include "tests/battle/TestUnits.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {

template <class TAttack>
class LoneUnitTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(battle::UnitPrefabs::RegisterAll().ok());
        scene = &LoadEmptyScene();
        unit = MakeUnit(*scene, 1000, true, battle::LookUpType::Minions);
        holder = &unit.object->CreateChild("Abilities");
        holder->SetActive(false);
        system = &holder->AddComponent<battle::AbilitySystem>();
        system->_statusEffects = unit.effects;
        auto& slot = holder->CreateChild("AutoAttack");
        auto& reach = slot.AddComponent<engine::CircleCollider>();
        reach.isTrigger = true;
        attack = &slot.AddComponent<TAttack>();
        attackAsset.record.cooldown = 1000;
        attack->ability = &attackAsset;
        attack->range = 5;
        attack->rangeCollider2D = &reach;
        attack->layermask = ~0u;
        system->AutoAttackRef = &slot;
    }
    void Start() {
        holder->SetActive(true);
        system->Control(
            std::make_shared<battle::BattleEnemy>(EnemyType::Infantry, 10.0, 1000.0, 50.0),
            unit.health);
        RunFrames(1);
    }

    engine::Scene* scene = nullptr;
    TestUnit unit;
    engine::SceneObject* holder = nullptr;
    battle::AbilitySystem* system = nullptr;
    TAttack* attack = nullptr;
    abilities::AutoAttackAbilityReference attackAsset;
};

}  // namespace dusk::test
