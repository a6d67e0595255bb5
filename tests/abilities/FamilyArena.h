#pragma once
// A small arena for the unit families' abilities: one minion hero on the ability framework
// (health, status effects, ability system, an auto attack with a wide reach) and bare enemies
// placed around it, all valid after one frame.
#include <memory>
#include <vector>

#include "abilities/components/AutoAttackComponent.h"
#include "abilities/framework/AbilitySystem.h"
#include "abilities/records/AbilityReferences.h"
#include "battle/units/BattleEnemy.h"
#include "core/config/BattleSettingsConfiguration.h"
#include "engine/SceneObject.h"
#include "engine/physics/CircleCollider.h"
#include "tests/battle/TestUnits.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {

class FamilyArena : public EngineTest {
  public:
    static constexpr double kHeroDamage = 40;

    void SetUp() override {
        EngineTest::SetUp();
        scene = &LoadEmptyScene();
        hero = MakeUnit(*scene, 1000, true, battle::LookUpType::Minions);
        holder = &hero.object->CreateChild("Abilities");
        holder->SetActive(false);
        engine::SceneObject& slot = holder->CreateChild("AutoAttack");
        reach = &slot.AddComponent<engine::CircleCollider>();
        reach->isTrigger = true;
        reach->radius = 3;  // the disabled attack never sets its reach itself
        attack = &slot.AddComponent<battle::AutoAttackComponent>();
        attack->ability = &attackAsset;
        attack->rangeCollider2D = reach;
        attack->range = 3;
        attack->layermask = ~0u;
        attack->SetEnabled(false);  // the cases drive its uses themselves
        system = &holder->AddComponent<battle::AbilitySystem>();
        system->AutoAttackRef = &slot;
        system->_statusEffects = hero.effects;
    }
    // A slot beside the auto attack for the ability under test.
    engine::SceneObject& Slot(const char* name) { return holder->CreateChild(name); }
    void Start() {
        holder->SetActive(true);
        system->Control(
            std::make_shared<battle::BattleEnemy>(EnemyType::Infantry, kHeroDamage, 1000.0, 50.0),
            hero.health);
        RunFrames(1);
    }
    TestUnit Enemy(float x, float y, double hp = 100) {
        TestUnit u = MakeUnit(*scene, hp, true, battle::LookUpType::Enemies);
        u.object->transform().SetPosition({x, y, 0});
        return u;
    }
    // Auto-attack uses until the charge is full or an ability spent it.
    void FillEnergy() {
        const int32_t full = BattleSettingsConfiguration::InUse().MaxEnergy;
        while (system->Energy() < full) {
            const int32_t before = system->Energy();
            attack->GenerateEnergy();
            if (system->Energy() <= before) return;
        }
    }
    void Aim(battle::ITargetable* t) { attack->OverrideTarget(t); }

    engine::Scene* scene = nullptr;
    TestUnit hero;
    engine::SceneObject* holder = nullptr;
    engine::CircleCollider* reach = nullptr;
    battle::AutoAttackComponent* attack = nullptr;
    battle::AbilitySystem* system = nullptr;
    abilities::AutoAttackAbilityReference attackAsset;
};

}  // namespace dusk::test
