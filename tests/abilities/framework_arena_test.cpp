// Roster units fighting on the ability framework: energy from auto attacks, an ultimate on a
// full charge, ranged attacks from cycling points, a remote value applied mid-battle, and the
// same event log for the same seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ranges>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "abilities/framework/ChannelUltAbilityComponent.h"
#include "abilities/framework/UltComponent.h"
#include "abilities/records/AbilityReferences.h"
#include "abilities/records/UnitAbilities.h"
#include "battle/flow/BattleManager.h"
#include "battle/units/ProjectileController.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "tests/abilities/FrameworkArena.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using namespace dusk::battle;

// A test ultimate: it only counts its casts.
class TestUlt : public UltComponent<SpinnyDeath> {
  public:
    static inline int casts = 0;

  protected:
    engine::Routine<> AbilityRoutine() override {
        ++casts;
        co_return;
    }
};

// A test channel of two loops.
class TestChannel : public ChannelUltAbilityComponent<::dusk::SpinToWin> {
  public:
    static inline int loops = 0;

  protected:
    engine::Routine<> OnHit(float, float, float) override {
        if (++loops % 2 == 0) StopChannel();
        co_return;
    }
};

class FrameworkArenaTest : public EngineTest {
  protected:
    // Four Drinkers and a ranged Zapstein against four Infantry and an Archer, which keep
    // their plain attacks.
    static void Populate(FrameworkArena& arena) {
        for (int i = 0; i < 5; ++i) {
            arena.AddMinion(i == 2 ? GeneratorType::Zapstein : GeneratorType::Drinker,
                            -2.0f + static_cast<float>(i), 0, 5);
            arena.AddEnemy(i == 2 ? EnemyType::Archer : EnemyType::Infantry,
                           -2.0f + static_cast<float>(i), 4, 5);
        }
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Get().Frame(1.0 / 60.0);
    }
};

TEST_F(FrameworkArenaTest, AutoAttacksChargeAnUltimateThatFiresAtFullEnergyAndStartsOver) {
    FrameworkArena arena(7, false);
    arena.attackOnly = true;  // the Drinkers' own blood lust and blood seeker aside
    std::vector<int32_t> energy;
    abilities::SpinnyDeathReference ult;
    TestUlt::casts = 0;
    arena.equip = [&](engine::SceneObject& holder, bool minion) {
        if (minion && arena.systems.empty()) holder.AddComponent<TestUlt>().ability = &ult;
    };
    Populate(arena);
    arena.systems.front()->EnergyChanged.AddLambda([&](int32_t e) { energy.push_back(e); });
    Frames(900);
    const int32_t perHit = BattleManager::Settings().EnergyPerHit;
    const int32_t full = BattleManager::Settings().MaxEnergy;
    ASSERT_GE(energy.size(), 2u);
    EXPECT_GE(energy.front(), perHit);  // with the silent energy of hits taken
    EXPECT_GE(TestUlt::casts, 1);
    // The charge is spent as it reaches the full charge, so the count starts again.
    const auto reached =
        std::find_if(energy.begin(), energy.end(), [&](int32_t e) { return e >= full; });
    ASSERT_NE(reached, energy.end()) << ::testing::PrintToString(energy);
    ASSERT_NE(reached + 1, energy.end()) << ::testing::PrintToString(energy);
    EXPECT_LT(*(reached + 1), full);
}

TEST_F(FrameworkArenaTest, AChannelFiresAtFullEnergyLoopsAndGivesTheAttackBack) {
    FrameworkArena arena(7, false);
    arena.attackOnly = true;  // the Drinkers' own blood lust and blood seeker aside
    abilities::SpinToWinReference channel;
    TestChannel::loops = 0;
    engine::SceneObject* attack = nullptr;
    arena.equip = [&](engine::SceneObject& holder, bool minion) {
        if (!minion || attack) return;
        holder.AddComponent<TestChannel>().ability = &channel;
        attack = holder.Find("AutoAttack");
    };
    Populate(arena);
    AbilitySystem* system = arena.systems.front();
    bool channelled = false;
    for (int f = 0; f < 900 && TestChannel::loops < 2; ++f) {
        Frames(1);
        channelled = channelled || system->IsChanneling();
        if (system->IsChanneling()) {
            EXPECT_FALSE(attack->activeSelf());
        }
    }
    EXPECT_TRUE(channelled);
    EXPECT_EQ(TestChannel::loops, 2);
    EXPECT_FALSE(system->IsChanneling());
    EXPECT_TRUE(attack->activeSelf());
}

TEST_F(FrameworkArenaTest, RangedAttacksLeaveFromTheirSpawnPointsInTurn) {
    FrameworkArena arena(7, false);
    Populate(arena);              // the Zapstein stands at x 0, its two points 0.2 to either side
    std::vector<float> launches;  // x of each Zapstein projectile when first seen
    std::vector<engine::Ref<engine::SceneObject>> seen;
    for (int f = 0; f < 900 && launches.size() < 4; ++f) {
        Frames(1);
        for (engine::SceneObject* o : engine::Scenes::Active()->roots()) {
            // The Zapstein's fireballs (the minions' own); the Archer shoots arrows.
            if (!o->GetComponent<ProjectileController>() || o->name != "MinionFireball") continue;
            bool known = false;
            for (const auto& s : seen) known = known || s.get() == o;
            if (known) continue;
            seen.emplace_back(o);
            const engine::Vec3 at = o->transform().position();
            launches.push_back(at.x);
        }
    }
    ASSERT_EQ(launches.size(), 4u);
    // Every launch is at one of the two points, and both take turns.
    int right = 0;
    for (float x : launches) {
        EXPECT_NEAR(std::abs(x), 0.2f, 0.05f) << ::testing::PrintToString(launches);
        right += x > 0 ? 1 : 0;
    }
    EXPECT_GT(right, 0);
    EXPECT_LT(right, 4);
}

TEST_F(FrameworkArenaTest, ARemoteValueAppliedMidBattleCountsFromTheNextUse) {
    FrameworkArena arena(7, false);
    arena.attackOnly = true;  // the Drinkers' own blood lust and blood seeker aside
    // The Drinkers' template names this asset: the remote value writes into its record.
    auto& asset = engine::Resources::Load<abilities::AbilityReferenceData<AutoAttackAbility>>(
        "abilities/minions/DrinkerNormalAttack");
    struct Restore {  // the asset outlives the test
        abilities::AbilityReferenceData<AutoAttackAbility>& asset;
        AutoAttackAbility authored;
        ~Restore() { asset.record = authored; }
    } restore{asset, asset.record};
    Populate(arena);
    std::vector<double> hits;  // damage the Drinkers dealt, in order
    bool applied = false;
    size_t hitsAtApply = 0;
    Frames(1);
    for (auto& entry : misc::TargetLookup::Enemies() | std::views::values)
        entry.target->OnTakeDamage().AddLambda([&](ITargetable*, const TakeDamageInfo& info) {
            if (info.type == static_cast<int>(GeneratorType::Drinker)) hits.push_back(info.damage);
        });
    abilities::MinionAbilities drinker(GeneratorType::Drinker);
    drinker.abilities = {&asset};
    for (int f = 0; f < 1200; ++f) {
        Frames(1);
        if (!applied && hits.size() >= 3) {
            const std::string error = abilities::ApplyAbilityValues<GeneratorType>(
                abilities::ParseAbilityValues<GeneratorType>(
                    R"([{"type": 11, "abilities": [{"damagePercentage": 0}]}])"),
                [&](GeneratorType) { return &drinker; });
            ASSERT_EQ(error, "");
            applied = true;
            hitsAtApply = hits.size();
        }
    }
    ASSERT_TRUE(applied);
    ASSERT_GT(hits.size(), hitsAtApply);
    for (size_t i = 0; i < hitsAtApply; ++i) EXPECT_GT(hits[i], 0) << i;
    for (size_t i = hitsAtApply; i < hits.size(); ++i) EXPECT_EQ(hits[i], 0) << i;
}

std::vector<std::string> EventLog(uint64_t seed) {
    FrameworkArena arena(seed);
    std::vector<std::string> log;
    arena.equip = [&](engine::SceneObject& holder, bool minion) {
        auto* attack = holder.Find("AutoAttack")->GetComponent<AutoAttackComponent>();
        attack->UsedOnTarget.AddLambda([&log, minion](IAutoAttackComponent*, ITargetable* t) {
            log.push_back(fmt::format("{} {} hit {}", engine::Time::frameCount(),
                                      minion ? "minion" : "enemy", t ? t->Health() : -1.0));
        });
    };
    for (int i = 0; i < 5; ++i) {
        arena.AddMinion(GeneratorType::Drinker, -2.0f + static_cast<float>(i), 0, 5);
        arena.AddEnemy(EnemyType::Berserker, -2.0f + static_cast<float>(i), 4, 5);
    }
    arena.RunToEnd(3000);
    log.insert(log.end(), arena.log.begin(), arena.log.end());
    return log;
}

TEST(FrameworkArenaReplayTest, TheSameSeedGivesTheSameEventLogTwice) {
    const std::vector<std::string> first = EventLog(11);
    EXPECT_GT(first.size(), 20u);
    EXPECT_EQ(EventLog(11), first);
}

}  // namespace
}  // namespace dusk::test
