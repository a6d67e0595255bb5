// Every minion and enemy template fights with the framework's auto attack, built as the game
// builds them: the attack clip's timings, an animator that plays that clip on the framework's
// trigger, and in a small arena the attack finds its target, is used on it and charges the
// unit's energy and hurts its opponent. The necromancer keeps its plain attack.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "abilities/components/AutoAttackComponent.h"
#include "abilities/components/PossessorComponents.h"
#include "abilities/components/SoulCatcherComponents.h"
#include "abilities/framework/AbilitySystem.h"
#include "battle/components/AttackComponent.h"
#include "battle/components/TargetableComponent.h"
#include "battle/units/UnitPrefabs.h"
#include "core/config/BattleSettingsConfiguration.h"
#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "tests/abilities/FrameworkArena.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

namespace fs = std::filesystem;
using namespace dusk::battle;

class FrameworkTemplatesTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(UnitPrefabs::RegisterAll().ok());
        LoadEmptyScene();
    }
};

TEST_F(FrameworkTemplatesTest, EveryUnitTemplateFightsWithTheFrameworksAutoAttackOnly) {
    int framework = 0;
    for (const char* folder : {"minions", "enemies"})
        for (const auto& file :
             fs::directory_iterator(engine::Resources::Root() / "battle/prefabs/battle" / folder)) {
            const std::string type = file.path().stem().string();
            SCOPED_TRACE(type);
            engine::SceneObject& unit = engine::Prefabs::Instantiate(
                std::string("battle/") + folder + "/" + type, *engine::Scenes::Active());
            const auto* system = unit.GetComponentInChildren<AbilitySystem>();
            ASSERT_NE(system, nullptr);
            const engine::SceneObject* ref = system->AutoAttackRef.get();
            // The framework's auto attack (the soul catcher's and the possessor's are of their
            // own kinds): the unit's energy source.
            EXPECT_NE(ref ? ref->GetComponent<IEnergyGenerator>() : nullptr, nullptr);
            EXPECT_EQ(unit.GetComponentInChildren<AttackComponent>(), nullptr);
            ++framework;
        }
    // Every template now: 24 minions and 26 enemies (17 before, the units with an ultimate and
    // the special minions; the other 30 fought with the plain attack; then the bloodling and the
    // enemies' bloodling and blood golem, which no unit list names: a brood spawns them).
    EXPECT_EQ(framework, 50);
    // The necromancer is no minion: its plain attack stays, beside no ability system.
    engine::SceneObject& necromancer =
        engine::Prefabs::Instantiate("battle/Necromancer", *engine::Scenes::Active());
    EXPECT_NE(necromancer.GetComponentInChildren<AttackComponent>(), nullptr);
    EXPECT_EQ(necromancer.GetComponentInChildren<AutoAttackComponent>(), nullptr);
}

// Every framework attack: timings of its unit's attack clip, the clip played on the
// "autoAttack" trigger, the record from an asset, and projectiles from two points in turn.
TEST_F(FrameworkTemplatesTest, FrameworkAttacksTakeTheirClipsTimingsAndPlayIt) {
    int checked = 0;
    for (const char* folder : {"minions", "enemies"})
        for (const auto& file :
             fs::directory_iterator(engine::Resources::Root() / "battle/prefabs/battle" / folder)) {
            const std::string type = file.path().stem().string();
            SCOPED_TRACE(type);
            engine::SceneObject& unit = engine::Prefabs::Instantiate(
                std::string("battle/") + folder + "/" + type, *engine::Scenes::Active());
            auto* plain = unit.GetComponentInChildren<AutoAttackComponent>();
            auto* souls = unit.GetComponentInChildren<SoulCatcherAutoComponent>();
            // The possessor's bolts play no clip of their own: it shoots while riding a host.
            auto* bolts = unit.GetComponentInChildren<PossessorAutoComponent>();
            ASSERT_TRUE(plain || souls || bolts);
            if (bolts) {
                EXPECT_NE(bolts->ability.get(), nullptr);
                EXPECT_GT(bolts->Range(), 0);
                ++checked;
                continue;
            }
            ++checked;
            // On the child the unit's look-at turns.
            auto* animator = unit.GetComponentInChildren<engine::Animator>();
            ASSERT_NE(animator, nullptr);
            const auto check = [&](auto* attack) {
                const engine::AnimatorState* clip = nullptr;
                // Zapstein's overcharged swing is an attack clip of its own, not the auto's.
                for (const auto& s : animator->controller->states)
                    if (s.tag == "Attack" && s.name != "UltAttack") clip = &s;
                ASSERT_NE(clip, nullptr);
                ASSERT_EQ(clip->events.size(), 1u);
                EXPECT_FLOAT_EQ(attack->animationDuration, clip->length);
                EXPECT_FLOAT_EQ(attack->abilityEffectTiming, clip->events.front().time);
                // Every animation event of the unit reaches the attack; the spawn clip's would
                // fire a hit, so the hit is timed instead.
                EXPECT_FALSE(attack->keepFiring);
                EXPECT_NE(attack->ability.get(), nullptr);
                EXPECT_GT(attack->range, 0);
                if (attack->projectile.empty()) {
                    EXPECT_EQ(attack->_projectileSpawnPositionComponent.get(), nullptr);
                } else {
                    auto* points = attack->_projectileSpawnPositionComponent.get();
                    ASSERT_NE(points, nullptr);
                    EXPECT_EQ(points->spawnPositions.size(), 2u);
                    const engine::Vec3 first = points->SpawnPosition();
                    EXPECT_FALSE(points->SpawnPosition() == first);  // the other point next
                }
            };
            if (plain) check(plain);
            if (souls) check(souls);
            RunFrames(60);  // past the spawn clip
            animator->SetTrigger("autoAttack");
            RunFrames(2);
            EXPECT_TRUE(animator->GetCurrentStateInfo().IsTag("Attack"));
        }
    // Every template's (17 before: only those then on the framework; 47 before the three a
    // brood of bloodlings spawns).
    EXPECT_EQ(checked, 50);
}

// One unit of each template against one sturdy opponent in a small arena: within a few seconds
// its auto attack has the opponent in range, is used on it (the hit that the abilities built on
// it react to), gives the unit its energy per use and raises the energy change.
struct Fighter {
    std::string name;
    bool minion = true;
    GeneratorType minionType = GeneratorType::None;
    EnemyType enemyType = EnemyType::Infantry;
};

TEST_F(FrameworkTemplatesTest, EveryTemplatesAutoAttackFindsUsesAndChargesInAnArena) {
    std::vector<Fighter> fighters;
    for (const auto& t :
         engine::Resources::Load<combat_v2::MinionTemplatesAsset>("battle/MinionTemplates").minions)
        if (t.Template.starts_with("battle/minions/"))  // not the necromancer
            fighters.push_back({t.Template, true, t.Type});
    for (const auto& t :
         engine::Resources::Load<combat_v2::EnemyTemplatesAsset>("battle/EnemyTemplates").enemies)
        if (!t.Template.empty())
            fighters.push_back({t.Template, false, GeneratorType::None, t.Type});
    ASSERT_EQ(fighters.size(), 47u);
    for (const Fighter& f : fighters) {
        SCOPED_TRACE(f.name);
        FrameworkArena arena(7, false);
        int uses = 0, generated = 0, changes = 0;
        bool inRange = false;
        IEnergyGenerator* attack = nullptr;
        engine::SceneObject* attackObject = nullptr;
        arena.equip = [&](engine::SceneObject& holder, bool minion) {
            if (minion != f.minion || attack) return;
            attackObject = holder.Find("AutoAttack");
            attack = attackObject->GetComponent<IEnergyGenerator>();
            const auto countUses = [&](auto* a) {
                a->UsedOnTarget.AddLambda([&](IAutoAttackComponent*, ITargetable*) { ++uses; });
            };
            if (auto* plain = attackObject->GetComponent<AutoAttackComponent>()) countUses(plain);
            if (auto* souls = attackObject->GetComponent<SoulCatcherAutoComponent>())
                countUses(souls);
            // A possessor's bolt is its use: it raises no use of its own.
            const bool bolts = attackObject->GetComponent<PossessorAutoComponent>() != nullptr;
            attack->EnergyGenerated().AddLambda([&, bolts](IEnergyGenerator*, int32_t e) {
                EXPECT_EQ(e, BattleSettingsConfiguration::InUse().EnergyPerHit);
                ++generated;
                if (bolts) ++uses;
            });
        };
        // The opponent: a sturdy unit of the other side, a short walk away.
        if (f.minion) {
            arena.AddMinion(f.minionType, 0, 0, 5);
            arena.AddEnemy(EnemyType::Sentinel, 0, 1.5f, 1);
            // The possessor fights from a host.
            if (f.minionType == GeneratorType::Possessor)
                arena.AddMinion(GeneratorType::BloodGolem, 0.8f, 0.4f, 1);
        } else {
            arena.AddEnemy(f.enemyType, 0, 1.5f, 5);
            arena.AddMinion(GeneratorType::BloodGolem, 0, 0, 1);
        }
        ASSERT_NE(attack, nullptr);
        AbilitySystem* system = nullptr;
        for (AbilitySystem* s : arena.systems)
            if (s->AutoAttackRef.get() == attackObject) system = s;
        ASSERT_NE(system, nullptr);
        system->EnergyChanged.AddLambda([&](int32_t) { ++changes; });
        // Only the unit under test can hurt its opponent.
        const LookUpType opponents = f.minion ? LookUpType::Enemies : LookUpType::Minions;
        double dealt = 0;
        const auto hits = TargetableComponent::AnyTookDamage.AddLambda(
            [&](TargetableComponent* t, const TakeDamageInfo& info) {
                // The possessor's host hits too: only the possessor's own hits count.
                const bool own = f.minionType != GeneratorType::Possessor ||
                                 info.origin.get() == system->SelfTarget();
                if (t->selfType == opponents && !info.isHealing && own) dealt += info.damage;
            });
        for (int frame = 0; frame < 360 && (uses == 0 || dealt == 0); ++frame) {
            engine::Engine::Get().Frame(1.0 / 60.0);
            inRange = inRange || system->InRange();
        }
        EXPECT_TRUE(inRange);
        EXPECT_GE(uses, 1);
        EXPECT_EQ(generated, uses);
        EXPECT_GE(changes, 1);
        EXPECT_GT(system->Energy(), 0);
        EXPECT_GT(dealt, 0);
        TargetableComponent::AnyTookDamage.Remove(hits);
    }
}

}  // namespace
}  // namespace dusk::test
