#pragma once
// The battle arena with roster units that fight on the ability framework: each spawned unit's
// plain attack gives way to an ability system on a child whose auto attack (melee, or ranged
// from two cycling spawn points) reads one shared record, as the remote values would tune it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "abilities/components/AutoAttackComponent.h"
#include "abilities/components/ProjectileSpawnPositionComponent.h"
#include "abilities/framework/AbilityAnimationForwarder.h"
#include "abilities/framework/EnemyAbilitySystem.h"
#include "abilities/records/AbilityReferences.h"
#include "battle/components/AttackComponent.h"
#include "battle/units/BattleEnemyController.h"
#include "battle/units/BattleMinionController.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "tests/battle/Arena.h"

namespace dusk::test {

class FrameworkArena : public Arena {
  public:
    using Arena::Arena;

    abilities::AutoAttackAbilityReference minionAttack, enemyAttack;
    std::vector<battle::AbilitySystem*> systems;
    // Runs on every converted unit's ability holder before it is switched on.
    std::function<void(engine::SceneObject& holder, bool minion)> equip;

    void AddMinion(GeneratorType type, float x, float y, int level = 1) {
        Arena::AddMinion(type, x, y, level);
        ConvertNew();
    }
    void AddEnemy(EnemyType type, float x, float y, int level = 1) {
        Arena::AddEnemy(type, x, y, level);
        ConvertNew();
    }

  private:
    void ConvertNew() {
        for (engine::SceneObject* root : engine::Scenes::Active()->roots()) {
            if (root->GetComponentInChildren<battle::AutoAttackComponent>()) continue;  // done
            if (auto* m = root->GetComponent<battle::BattleMinionController>())
                Convert<battle::AbilitySystem>(*root, *m, minionAttack, 256, true);
            else if (auto* e = root->GetComponent<battle::BattleEnemyController>())
                Convert<battle::EnemyAbilitySystem>(*root, *e, enemyAttack, 128, false);
        }
    }
    template <class TSystem, class TController>
    void Convert(engine::SceneObject& root, TController& controller,
                 abilities::AutoAttackAbilityReference& asset, uint32_t mask, bool minion) {
        battle::AttackComponent* plain = root.GetComponentInChildren<battle::AttackComponent>();
        if (!plain) return;
        const float reach = plain->attackRange;
        const std::string projectile = plain->projectile;
        const int layer = plain->object().layer;
        controller.attack = nullptr;
        engine::Engine::DestroyNow(*plain);
        // The template's own ability system has no auto attack: a new one takes its place.
        if (engine::SceneObject* old = root.Find("Abilities")) engine::Engine::DestroyNow(*old);
        engine::SceneObject& holder = root.CreateChild("Abilities");
        holder.SetActive(false);
        engine::SceneObject& attackObject = holder.CreateChild("AutoAttack");
        attackObject.layer = layer;
        auto& circle = attackObject.AddComponent<engine::CircleCollider>();
        circle.isTrigger = true;
        auto& attack = attackObject.AddComponent<battle::AutoAttackComponent>();
        attack.ability = &asset;
        attack.rangeCollider2D = &circle;
        attack.layermask = mask;
        attack.range = reach;
        attack.projectile = projectile;
        // The roster's attack clip: 0.8 s with its hit at 0.5 s.
        attack.animationDuration = 0.8f;
        attack.abilityEffectTiming = 0.5f;
        if (!projectile.empty()) {
            auto& points = attackObject.AddComponent<battle::ProjectileSpawnPositionComponent>();
            for (float x : {-0.2f, 0.2f}) {
                engine::SceneObject& p = attackObject.CreateChild("SpawnPoint");
                p.transform().localPosition = {x, 0.3f, 0};
                points.spawnPositions.emplace_back(&p);
            }
            attack._projectileSpawnPositionComponent = &points;
        }
        auto& system = holder.AddComponent<TSystem>();
        system.AutoAttackRef = &attackObject;
        system.ValidateTemplate();
        controller.abilitySystem = &system;
        if (auto* forwarder = root.GetComponent<battle::AbilityAnimationForwarder>())
            forwarder->abilitySystem = &system;
        if (equip) equip(holder, minion);
        holder.SetActive(true);
        systems.push_back(&system);
    }
};

}  // namespace dusk::test
