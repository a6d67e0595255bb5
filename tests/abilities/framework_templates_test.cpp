// Which unit templates fight with the framework's auto attack, built as the game builds them:
// those whose ability list holds an ultimate and the special minions, with the attack clip's
// timings and an animator that plays that clip on the framework's trigger; the rest keep
// their plain attack.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "abilities/components/AutoAttackComponent.h"
#include "abilities/framework/AbilitySystem.h"
#include "battle/components/AttackComponent.h"
#include "battle/units/UnitPrefabs.h"
#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

namespace fs = std::filesystem;
using namespace dusk::battle;

// The asset kinds of the ultimate bases (on a full charge, triggered or channelled).
const std::set<std::string> kUltimates = {"BloodSeekerReference",
                                          "SanguineSlashReference",
                                          "SpinnyDeathReference",
                                          "AbilityPossessorFireAtWillReference",
                                          "SoulCatcherNetherworldUnleashedReference",
                                          "AbilityZapsteinOverchargeReference",
                                          "FireNovaReference",
                                          "GreetMyLittleFriendReference",
                                          "ThisIsDeathReference",
                                          "SoulLinkReference",
                                          "BearFuryReference",
                                          "CannonadeReference",
                                          "RunningStartReference",
                                          "SlamJamReference",
                                          "SpinToWinReference"};
const std::set<std::string> kSpecialMinions = {"WitchDoctor", "Possessor", "Pyrogheist",
                                               "SoulCatcher", "Zapstein"};

// Unit type name -> whether its authored list holds an ultimate.
std::map<std::string, bool> ListsWithUltimates(const std::string& manager, const char* list,
                                               const char* typeKey) {
    std::ifstream in(engine::Resources::Root() / ("Managers/" + manager + ".json"));
    const nlohmann::json j = nlohmann::json::parse(in);
    std::map<std::string, bool> out;
    for (const auto& entry : j[list]) {
        bool ult = false;
        for (const auto& a : entry["abilities"]) ult = ult || kUltimates.contains(a["kind"]);
        out[entry[typeKey].get<std::string>()] = ult;
    }
    return out;
}

class FrameworkTemplatesTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(UnitPrefabs::RegisterAll().ok());
        LoadEmptyScene();
    }
};

TEST_F(FrameworkTemplatesTest, UltimateAndSpecialUnitsFightWithTheFrameworksAutoAttackOnly) {
    const auto minions =
        ListsWithUltimates("MinionAbilitiesConfigurationManager", "minionAbilities", "minionType");
    const auto enemies =
        ListsWithUltimates("EnemyAbilitiesConfigurationManager", "enemyAbilities", "enemyType");
    int framework = 0, plain = 0;
    for (const char* folder : {"minions", "enemies"})
        for (const auto& file :
             fs::directory_iterator(engine::Resources::Root() / "battle/prefabs/battle" / folder)) {
            const std::string type = file.path().stem().string();
            SCOPED_TRACE(type);
            const auto& lists = std::string(folder) == "minions" ? minions : enemies;
            const auto listed = lists.find(type);
            const bool expected =
                (listed != lists.end() && listed->second) ||
                (std::string(folder) == "minions" && kSpecialMinions.contains(type));
            engine::SceneObject& unit = engine::Prefabs::Instantiate(
                std::string("battle/") + folder + "/" + type, *engine::Scenes::Active());
            const auto* system = unit.GetComponentInChildren<AbilitySystem>();
            ASSERT_NE(system, nullptr);
            const engine::SceneObject* ref = system->AutoAttackRef.get();
            const auto* attack = ref ? ref->GetComponent<AutoAttackComponent>() : nullptr;
            EXPECT_EQ(attack != nullptr, expected);
            EXPECT_EQ(unit.GetComponentInChildren<AttackComponent>() == nullptr, expected);
            (expected ? framework : plain) += 1;
        }
    EXPECT_EQ(framework, 17);
    EXPECT_GT(plain, 25);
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
            auto* attack = unit.GetComponentInChildren<AutoAttackComponent>();
            if (!attack) continue;
            ++checked;
            auto* animator = unit.GetComponent<engine::Animator>();
            ASSERT_NE(animator, nullptr);
            const engine::AnimatorState* clip = nullptr;
            for (const auto& s : animator->controller->states)
                if (s.tag == "Attack") clip = &s;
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
            RunFrames(60);  // past the spawn clip
            animator->SetTrigger("autoAttack");
            RunFrames(2);
            EXPECT_TRUE(animator->GetCurrentStateInfo().IsTag("Attack"));
        }
    EXPECT_EQ(checked, 17);
}

}  // namespace
}  // namespace dusk::test
