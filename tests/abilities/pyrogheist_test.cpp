// The pyrogheist's fireball, flamethrower, comet and born-in-flames, and the burst of its
// projectile, on a bare pyrogheist facing a few enemies up the field.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/components/AutoAttackComponent.h"
#include "abilities/components/PyrogheistBlazingCometComponent.h"
#include "abilities/components/PyrogheistBornInFlamesComponent.h"
#include "abilities/components/PyrogheistFireBallComponent.h"
#include "abilities/components/PyrogheistFireBallProjectile.h"
#include "abilities/components/PyrogheistFlamethrowerComponent.h"
#include "abilities/effects/BurnEffect.h"
#include "abilities/records/AbilityReferences.h"
#include "battle/units/BattleEnemy.h"
#include "battle/units/UnitPrefabs.h"
#include "core/units/TakeDamageInfo.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/CircleCollider.h"
#include "tests/abilities/LoneUnit.h"
#include "tests/battle/TestUnits.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using namespace dusk::battle;
using namespace dusk::abilities;

// A pyrogheist of 10 damage (no crits) at the origin, whose auto attack reaches 5 but never
// strikes on its own; enemies of 1000 health stand up the field.
class PyrogheistTest : public LoneUnitTest<AutoAttackComponent> {
  protected:
    TestUnit Enemy(float x, float y, int burns = 0) {
        TestUnit e = MakeUnit(*scene, 1000);
        e.object->transform().SetLocalPosition({x, y, 0});
        RunFrames(1);
        for (int i = 0; i < burns; ++i) e.health->UpdateEffect(std::make_shared<BurnEffect>(1.0));
        return e;
    }
    static double Lost(const TestUnit& u) { return 1000 - u.health->Health(); }
    TestUnit& pyro = unit;
};

struct BurstCase {
    std::string name;
    int burns;
    float burnModifier;
    bool applyBurn;
    double damage;  // of the 20 the burst carries
    int burnsAfter;
};
void PrintTo(const BurstCase& c, std::ostream* os) { *os << c.name; }
class BurstTest : public PyrogheistTest, public ::testing::WithParamInterface<BurstCase> {};

// Catches a bonus taken from the wrong unit's stacks, a burn left off (or put on by the comet),
// and a burn sourced from the hit before it landed.
TEST_P(BurstTest, TheBurstHitsEveryEnemyInItsRadiusOnce) {
    const BurstCase& c = GetParam();
    TestUnit inside = Enemy(0, 2, c.burns);
    TestUnit outside = Enemy(3, 2);
    TestUnit ally = MakeUnit(*scene, 1000, true, LookUpType::Minions);
    ally.object->transform().SetLocalPosition({0.2f, 2, 0});
    RunFrames(1);
    auto& ball = scene->CreateObject("ball").AddComponent<PyrogheistFireBallProjectile>();
    TakeDamageInfo hit(nullptr, 20, 3, false, false);
    ball.Init({0, 2, 0}, {0, 0, 0}, 1, 0.1f, ~0u, hit, c.applyBurn, c.burnModifier);
    RunFrames(60);
    EXPECT_NEAR(Lost(inside), c.damage, 1e-6);
    EXPECT_EQ(inside.health->BurnStacks(), c.burnsAfter);
    EXPECT_EQ(Lost(outside), 0);
    EXPECT_EQ(ally.health->Health(), 1000);  // a minion is never in its own burst
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BurstTest,
    ::testing::Values(BurstCase{"FireballBurnsAnUnburntEnemy", 0, 0, true, 20, 1},
                      BurstCase{"FireballStacksOntoABurn", 2, 0, true, 20, 3},
                      BurstCase{"CometDoublesOnFourStacks", 4, 0.25f, false, 40, 4},
                      BurstCase{"CometOnAnUnburntEnemyIsPlain", 0, 0.25f, false, 20, 0}),
    [](const auto& p) { return p.param.name; });

TEST_F(PyrogheistTest, TheFlightTimeGrowsWithTheDistance) {
    auto& near = scene->CreateObject("a").AddComponent<PyrogheistFireBallProjectile>();
    auto& far = scene->CreateObject("b").AddComponent<PyrogheistFireBallProjectile>();
    near._speedDistanceFalloff = far._speedDistanceFalloff = 2;
    near.Init({0, 1, 0}, {0, 0, 0}, 1, 0.5f, ~0u, {}, false, 0);
    far.Init({0, 3, 0}, {0, 0, 0}, 1, 0.5f, ~0u, {}, false, 0);
    EXPECT_FLOAT_EQ(near.FlightTime(), 0.5f + 2 - 1);
    EXPECT_FLOAT_EQ(far.FlightTime(), 0.5f + 8 - 1);
}

struct FlamesCase {
    std::string name;
    std::vector<int> stacks;  // the battle's burn stacks, in turn
    float bonus;              // damage percent above 1 at the end
};
void PrintTo(const FlamesCase& c, std::ostream* os) { *os << c.name; }
class BornInFlamesTest : public PyrogheistTest, public ::testing::WithParamInterface<FlamesCase> {};

TEST_P(BornInFlamesTest, DamageFollowsTheBattlesBurnStacks) {
    BurnEffect::ResetGlobalStack();
    AbilityAbilityPyrogheistBornInFlamesReference asset;
    auto& passive = holder->CreateChild("Born").AddComponent<PyrogheistBornInFlamesComponent>();
    passive.ability = &asset;
    Start();
    for (int s : GetParam().stacks) BurnEffect::SetGlobalStacks(s);
    EXPECT_NEAR(pyro.effects->StatModifier(StatType::DamagePercent), 1 + GetParam().bonus, 1e-5);
    EXPECT_EQ(passive.Stacks(), GetParam().stacks.back());
    engine::Engine::Destroy(passive);
    RunFrames(1);
    BurnEffect::SetGlobalStacks(50);  // a destroyed passive no longer listens
}

INSTANTIATE_TEST_SUITE_P(Cases, BornInFlamesTest,
                         ::testing::Values(FlamesCase{"SevenStacksGiveSevenPercent", {7}, 0.07f},
                                           FlamesCase{"BackToNoneRemovesIt", {7, 0}, 0},
                                           FlamesCase{"AnUnchangedCountIsIgnored", {3, 3}, 0.03f}),
                         [](const auto& p) { return p.param.name; });

// Catches a flame that fires on a countdown of exactly 0, follows the target after the aim, or
// misses what stands on the line.
TEST_F(PyrogheistTest, TheFlameFiresBelowZeroAndBurnsEverythingOnTheLine) {
    AbilityAbilityPyrogheistFlamethrowerReference asset;
    asset.record.Cooldown = 1000;
    auto& flame = holder->CreateChild("Flame").AddComponent<PyrogheistFlamethrowerComponent>();
    flame.ability = &asset;
    flame._auto = attack;
    flame._layerMask = ~0u;
    flame._delay = -0.1f;  // its size counts
    TestUnit target = Enemy(0, 2);
    TestUnit behind = Enemy(0, 4);
    TestUnit aside = Enemy(2, 2);
    holder->SetActive(true);
    system->Control(std::make_shared<BattleEnemy>(EnemyType::Infantry, 10.0, 1000.0, 50.0),
                    pyro.health);
    attack->OverrideTarget(target.health);
    ASSERT_TRUE(attack->HasValidTarget());
    RunFrames(1);
    EXPECT_LT(flame.CurrentCooldown(), 0) << "a countdown of exactly 0 waits a frame";
    RunFrames(1);
    EXPECT_EQ(flame.CurrentCooldown(), 1000);                // below 0: the flame is out
    target.object->transform().SetLocalPosition({2, 4, 0});  // moved after the aim
    RunFrames(10);
    EXPECT_NEAR(Lost(behind), 7.5, 1e-6);  // 0.75 of the damage; the reach is the attack's 5
    EXPECT_EQ(behind.health->BurnStacks(), 1);
    EXPECT_EQ(Lost(target), 0);
    EXPECT_EQ(aside.health->Health(), 1000);
}

TEST_F(PyrogheistTest, TheFireballLeavesOnTheAnimationEventForWhereTheTargetStood) {
    AbilityPyrogheistFireBallReference asset;
    asset.record.Cooldown = 1000;
    asset.record.DamageModifier = 2;
    auto& fireball = holder->CreateChild("Fireball").AddComponent<PyrogheistFireBallComponent>();
    fireball.ability = &asset;
    fireball._autoAttack = attack;
    fireball._layerMask = ~0u;
    fireball._projectileTemplate = "battle/projectiles/PyrogheistFireBall";
    TestUnit target = Enemy(0, 2);
    Start();
    attack->OverrideTarget(target.health);
    RunFrames(1);
    EXPECT_EQ(fireball.CurrentCooldown(), 1000);  // thrown: waits for the animation's hit
    target.object->transform().SetLocalPosition({3, 3, 0});
    TestUnit standIn = Enemy(0, 2);
    RunFrames(120);
    EXPECT_EQ(Lost(standIn), 0) << "no event, no fireball";
    system->AnimationEventHandler({"AttackAnimationEvent", {}});
    EXPECT_TRUE(fireball.Pending());
    RunFrames(120);
    EXPECT_NEAR(Lost(standIn), 20, 1e-6);
    EXPECT_EQ(standIn.health->BurnStacks(), 1);
    EXPECT_EQ(Lost(target), 0);
    EXPECT_FALSE(fireball.Pending());
}

TEST_F(PyrogheistTest, TheCometFallsOnAFullChargeAndEmptiesIt) {
    AbilityAbilityPyrogheistBlazingCometReference asset;
    auto& comet = holder->CreateChild("Comet").AddComponent<PyrogheistBlazingCometComponent>();
    comet.ability = &asset;
    comet._autoAttack = attack;
    comet._layerMask = ~0u;
    comet._projectileTemplate = "battle/projectiles/PyrogheistComet";
    TestUnit target = Enemy(0, 2, 4);
    Start();
    attack->OverrideTarget(target.health);
    comet.OnEnergyChanged(0);
    EXPECT_EQ(Lost(target), 0);  // no charge yet
    int hits = 0;
    for (; hits < 100 && comet.CurrentCooldown() <= 0; ++hits) attack->GenerateEnergy();
    EXPECT_EQ(hits * attack->EnergyPerHit(), comet.MaxEnergy());  // cast as the charge filled
    EXPECT_EQ(system->Energy(), 0);                               // and spent it
    RunFrames(120);
    EXPECT_NEAR(Lost(target), 20, 1e-6);  // 10, doubled by four burn stacks at 0.25
    while (system->Energy() < comet.MaxEnergy()) attack->GenerateEnergy();
    EXPECT_GE(system->Energy(), comet.MaxEnergy());  // the cooldown holds the next one back
}

}  // namespace
}  // namespace dusk::test
