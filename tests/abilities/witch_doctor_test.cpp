// The witch doctor's heal, chain heal, magic mushrooms and soul link, and the enemy Cleric's
// heal, on a bare doctor among a few allies and foes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/components/ChainEffect.h"
#include "abilities/components/WitchDoctorChainHealComponent.h"
#include "abilities/components/WitchDoctorHealComponent.h"
#include "abilities/components/WitchDoctorMagicMushroomsComponent.h"
#include "abilities/components/WitchDoctorSoulLinkComponent.h"
#include "abilities/effects/StatEffect.h"
#include "abilities/framework/EnemyAbilitySystem.h"
#include "abilities/records/AbilityReferences.h"
#include "battle/units/BattleEnemy.h"
#include "core/units/TakeDamageInfo.h"
#include "core/units/TargetLookup.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/fx/LineRenderer.h"
#include "tests/battle/TestUnits.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using namespace dusk::battle;
using namespace dusk::abilities;

// A doctor of 10 damage and no crits at the origin; its range is 1 (no auto attack). Allies
// have 100 health. A cast starts 0.5 s after the start and takes effect 0.25 s later; a long
// record cooldown set after the start keeps it to one cast.
class WitchDoctorTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = &LoadEmptyScene();
    }
    // The doctor on `side`: a minion, or an enemy with the enemies' ability system.
    void MakeDoctor(LookUpType side = LookUpType::Minions) {
        doctor = MakeUnit(*scene, 1000, true, side);
        holder = &doctor.object->CreateChild("Abilities");
        holder->SetActive(false);
        system = side == LookUpType::Enemies ? &holder->AddComponent<EnemyAbilitySystem>()
                                             : &holder->AddComponent<AbilitySystem>();
        system->_statusEffects = doctor.effects;
    }
    template <class T, class A>
    T& Add(A& asset) {
        auto& c = holder->CreateChild("Slot").AddComponent<T>();
        c.ability = &asset;
        c.animationDuration = 0.5f;
        c.abilityEffectTiming = 0.25f;
        return c;
    }
    ChainEffect& Chain() {
        auto& o = holder->CreateChild("Chain");
        auto& c = o.AddComponent<ChainEffect>();
        for (int i = 0; i < 10; ++i)
            c.lines.emplace_back(&o.CreateChild("Link").AddComponent<engine::LineRenderer>());
        c.chainFront = &o.CreateChild("Front");
        c.durationOut = c.durationIn = 0.05f;
        return c;
    }
    void Start() {
        holder->SetActive(true);
        system->Control(std::make_shared<BattleEnemy>(EnemyType::Infantry, 10.0, 1000.0, 50.0),
                        doctor.health);
        RunFrames(1);
    }
    TestUnit Ally(float x, float y, double missing = 0, LookUpType side = LookUpType::Minions) {
        TestUnit u = MakeUnit(*scene, 100, true, side);
        u.object->transform().SetLocalPosition({x, y, 0});
        RunFrames(1);
        if (missing > 0) {
            TakeDamageInfo hit(nullptr, missing, 3, false, false);
            u.health->TakeDamage(hit);
        }
        return u;
    }
    engine::Scene* scene = nullptr;
    TestUnit doctor;
    engine::SceneObject* holder = nullptr;
    AbilitySystem* system = nullptr;
};

struct HealCase {
    std::string name;
    std::vector<float> missing;  // per ally, in a row 0.2 apart; a negative one stands at x 5
    int healed;                  // the ally healed, or -1
};
void PrintTo(const HealCase& c, std::ostream* os) { *os << c.name; }
class HealTest : public WitchDoctorTest, public ::testing::WithParamInterface<HealCase> {};

// Catches a heal that picks by lost points instead of fraction, ignores the range, heals the
// full, or heals nobody.
TEST_P(HealTest, HealsTheMostInjuredAllyInRangeByHalfTheDamage) {
    const HealCase& c = GetParam();
    MakeDoctor();
    HealReference asset;
    auto& heal = Add<WitchDoctorHealComponent>(asset);
    Start();
    asset.record.cooldown = 100;
    std::vector<TestUnit> allies;
    for (size_t i = 0; i < c.missing.size(); ++i) {
        const float m = c.missing[i];
        allies.push_back(Ally(m < 0 ? 5.0f : 0.2f * static_cast<float>(i + 1), 0, m < 0 ? -m : m));
    }
    TargetRef target;
    EXPECT_EQ(heal.TryGetTarget(target), c.healed >= 0);
    RunFrames(60);  // one cast
    for (size_t i = 0; i < allies.size(); ++i) {
        const double before = 100 - (c.missing[i] < 0 ? -c.missing[i] : c.missing[i]);
        const double expected = static_cast<int>(i) == c.healed ? before + 5 : before;
        EXPECT_DOUBLE_EQ(allies[i].health->Health(), expected) << "ally " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HealTest,
                         ::testing::Values(HealCase{"LowestFractionWins", {20, 50, 30}, 1},
                                           HealCase{"OutOfRangeIsSkipped", {20, -60}, 0},
                                           HealCase{"NobodyInjuredNoCast", {0, 0}, -1},
                                           HealCase{"OnlyTheFarOneInjuredNoCast", {0, -40}, -1}),
                         [](const auto& p) { return p.param.name; });

TEST_F(WitchDoctorTest, HealKeepsItsTargetWhileItStaysInjured) {
    MakeDoctor();
    HealReference asset;
    auto& heal = Add<WitchDoctorHealComponent>(asset);
    Start();
    TestUnit a = Ally(0.2f, 0, 30);
    TargetRef target;
    ASSERT_TRUE(heal.TryGetTarget(target));
    Ally(0.4f, 0, 60);  // more injured, but the first is kept
    EXPECT_TRUE(heal.TryGetTarget(target));
    EXPECT_EQ(target, a.health);
}

// The Cleric carries the same heal: it must heal its own side, never the player's minions.
TEST_F(WitchDoctorTest, AnEnemyHealerHealsEnemiesOnly) {
    MakeDoctor(LookUpType::Enemies);
    HealReference asset;
    Add<WitchDoctorHealComponent>(asset);
    Start();
    asset.record.cooldown = 100;
    TestUnit minion = Ally(0.2f, 0, 50, LookUpType::Minions);
    TestUnit enemy = Ally(0.4f, 0, 20, LookUpType::Enemies);
    RunFrames(60);
    EXPECT_DOUBLE_EQ(minion.health->Health(), 50);
    EXPECT_DOUBLE_EQ(enemy.health->Health(), 85);
}

struct ChainHealCase {
    std::string name;
    float fallOff;
    std::vector<double> heals;  // of the doctor's damage, per bounce
};
void PrintTo(const ChainHealCase& c, std::ostream* os) { *os << c.name; }
class ChainHealTest : public WitchDoctorTest,
                      public ::testing::WithParamInterface<ChainHealCase> {};

// Catches a fall-off applied before the first heal, a heal that goes negative, or a chain that
// stops when the heals reach 0.
TEST_P(ChainHealTest, EachBounceHealsLessByTheFallOff) {
    const ChainHealCase& c = GetParam();
    MakeDoctor();
    ChainHealReference asset;
    asset.record.healingFallOff = c.fallOff;
    auto& heal = Add<WitchDoctorChainHealComponent>(asset);
    heal.chain = &Chain();
    Start();
    asset.record.cooldown = 100;
    // Two allies beside the doctor: the chain bounces between the three of them.
    Ally(0.3f, 0, 90);
    Ally(0, 0.3f, 90);
    // Heals are hits of negative damage: note every one the three take.
    std::vector<double> amounts;
    for (const auto& [id, e] : battle::misc::TargetLookup::Minions())
        e.target->OnTakeDamage().AddLambda([&amounts](ITargetable*, const TakeDamageInfo& i) {
            if (i.damage <= 0) amounts.push_back(-i.damage);
        });
    RunFrames(120);  // one cast and every bounce
    ASSERT_EQ(amounts.size(), c.heals.size());
    for (size_t i = 0; i < amounts.size(); ++i)
        EXPECT_NEAR(amounts[i], 10 * c.heals[i], 1e-6) << "bounce " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChainHealTest,
    ::testing::Values(
        ChainHealCase{"DefaultsFallByATenth", 0.1f, {1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3}},
        ChainHealCase{"LargeFallOffHealsNothingButRunsOn", 0.6f, {1.0, 0.4, 0, 0, 0, 0, 0, 0}}),
    [](const auto& p) { return p.param.name; });

// Only the last minion found is excluded; at equal health the unreached come first.
TEST_F(WitchDoctorTest, ChainHealSearchPrefersTheUnreachedAndSkipsTheLast) {
    MakeDoctor();
    ChainHealReference asset;
    auto& heal = Add<WitchDoctorChainHealComponent>(asset);
    Start();
    TestUnit a = Ally(0.3f, 0);
    TestUnit b = Ally(0, 0.3f);
    TestUnit far = Ally(3, 0, 90);
    ITargetable* t = nullptr;
    ASSERT_TRUE(heal.TryGetTarget({0, 0}, t));
    EXPECT_EQ(t, doctor.health);  // all whole: the first in the lookup
    ASSERT_TRUE(heal.TryGetTarget({0, 0}, t));
    EXPECT_EQ(t, a.health);  // not the last one
    ASSERT_TRUE(heal.TryGetTarget({0, 0}, t));
    EXPECT_EQ(t, b.health);  // the unreached before the doctor again
    ASSERT_TRUE(heal.TryGetTarget({0, 0}, t));
    EXPECT_EQ(t, doctor.health);  // every one reached: back to lookup order
    EXPECT_FALSE(heal.Reached(far.health));
}

TEST_F(WitchDoctorTest, MushroomsEnlargeAndStrengthenOnlyAnAllyAtNormalSize) {
    MakeDoctor();
    MagicMushroomsReference asset;
    Add<WitchDoctorMagicMushroomsComponent>(asset);
    TestUnit grown = Ally(0.3f, 0);
    grown.object->transform().SetLocalScale({1.2f, 1.2f, 1});
    TestUnit normal = Ally(0, 0.3f);
    TestUnit foe = Ally(0.2f, 0.2f, 0, LookUpType::Enemies);
    doctor.object->transform().SetLocalScale({1.1f, 1.1f, 1});  // the doctor is resized too
    Start();
    asset.record.cooldown = 100;
    RunFrames(60);
    EXPECT_NEAR(normal.effects->StatModifier(StatType::DamagePercent), 1.2f, 1e-5);
    EXPECT_GT(normal.health->Size(), 3.0f);
    EXPECT_NEAR(grown.effects->StatModifier(StatType::DamagePercent), 1.0f, 1e-5);
    EXPECT_NEAR(foe.effects->StatModifier(StatType::DamagePercent), 1.0f, 1e-5);
}

// Catches a link that ignores the health order, links one twice, or keeps a dead one in the
// share (the share is split among the linked, so a dead one would thin it).
TEST_F(WitchDoctorTest, SoulLinkLinksTheLeastHealthyInTurnAndLetsTheDeadGo) {
    MakeDoctor();
    SoulLinkReference asset;
    asset.record.bounces = 3;
    auto& link = Add<WitchDoctorSoulLinkComponent>(asset);
    link.chain = &Chain();
    TestUnit a = Ally(0.5f, 0, 10);
    TestUnit b = Ally(0.5f, 0.5f, 40);
    TestUnit c = Ally(0, 0.5f, 20);
    TestUnit whole = Ally(-0.5f, 0, 0);
    Start();
    asset.record.cooldown = 100;
    EXPECT_TRUE(link.LinkedTargets().empty());
    // Hits taken charge the doctor; the ultimate casts once the charge is full.
    for (int i = 0; i < 500 && system->Energy() < link.MaxEnergy(); ++i) {
        TakeDamageInfo hit(nullptr, 0.01, 3, false, false);
        doctor.health->TakeDamage(hit);
    }
    ASSERT_GE(system->Energy(), link.MaxEnergy());
    RunFrames(60);
    EXPECT_EQ(system->Energy(), 0);
    // From the doctor: b (60 %) is the least healthy; from b, c (80 %); from c, a (90 %).
    const std::vector<TargetRef> linked = link.LinkedTargets();
    ASSERT_EQ(linked.size(), 3u);
    EXPECT_EQ(linked[0], b.health);
    EXPECT_EQ(linked[1], c.health);
    EXPECT_EQ(linked[2], a.health);
    EXPECT_TRUE(c.health->SoulLinked());
    EXPECT_FALSE(whole.health->SoulLinked());
    engine::Engine::Destroy(*c.object);
    RunFrames(1);
    EXPECT_EQ(link.LinkedTargets().size(), 2u);
}

}  // namespace
}  // namespace dusk::test
