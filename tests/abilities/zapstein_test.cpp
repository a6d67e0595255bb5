// Zapstein's overcharge, blown fuse, conductor coils, powered punch and its two swings, on a bare
// Zapstein facing a few enemies up the field.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/components/LightningChainComponent.h"
#include "abilities/components/ZapsteinComponents.h"
#include "abilities/records/AbilityReferences.h"
#include "battle/units/BattleEnemy.h"
#include "battle/units/UnitPrefabs.h"
#include "core/units/TakeDamageInfo.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/fx/LineRenderer.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "tests/abilities/LoneUnit.h"
#include "tests/battle/TestUnits.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using namespace dusk::battle;
using namespace dusk::abilities;

// A Zapstein of 10 damage at the origin with all five abilities; its auto attack reaches 5 and
// swings only when a test lowers its cooldown. Enemies of 1000 health stand on the enemy layer.
class ZapsteinTest : public LoneUnitTest<ZapsteinAutoComponent> {
  protected:
    void SetUp() override {
        LoneUnitTest::SetUp();

        auto& chainObject = holder->CreateChild("Chain");
        chain = &chainObject.AddComponent<LightningChainComponent>();
        chain->_jumpTime = 0.01f;
        for (int i = 0; i < 12; ++i)
            chain->_segments.emplace_back(
                &chainObject.CreateChild("Link").AddComponent<engine::LineRenderer>());

        ult = &holder->CreateChild("Overcharge").AddComponent<ZapsteinOverchargeComponent>();
        ult->ability = &ultAsset;
        ult->_auto = attack;
        ult->_chainComponent = chain;
        attack->_ultComponent = ult;
        attack->_ultEffectTiming = 0.2f;
        attack->_ultAnimationDuration = 0.5f;
        fuse = &holder->CreateChild("Fuse").AddComponent<ZapsteinBlownFuseComponent>();
        fuse->ability = &fuseAsset;
        fuse->_overchargeComponent = ult;
        fuseAsset.record.Chance = 0;
        coils = &holder->CreateChild("Coils").AddComponent<ZapsteinConductorCoilsComponent>();
        coils->ability = &coilsAsset;
        coils->_auto = attack;
        coilsAsset.record.Cooldown = 1000;
        punch = &holder->CreateChild("Punch").AddComponent<ZapsteinPoweredPunchComponent>();
        punch->ability = &punchAsset;
        punch->_auto = attack;
        punchAsset.record.Cooldown = 1000;
    }
    TestUnit Enemy(float x, float y) {
        TestUnit e = MakeUnit(*scene, 1000);
        e.object->layer = engine::PhysicsLayers::NameToLayer("enemy");
        e.object->transform().SetLocalPosition({x, y, 0});
        RunFrames(1);
        return e;
    }
    void FillEnergy() {
        for (int i = 0; i < 1000 && system->Energy() < ult->MaxEnergy() && !ult->Active(); ++i)
            attack->GenerateEnergy();
    }
    static void RunSeconds(double s) { RunFrames(static_cast<int>(s * 60 + 0.5)); }
    void Hurt(double amount) {
        TakeDamageInfo hit(nullptr, amount, 3, false, false);
        zap.health->TakeDamage(hit);
    }
    static double Lost(const TestUnit& u) { return 1000 - u.health->Health(); }
    float Stat(StatType s) const { return zap.effects->StatModifier(s); }

    TestUnit& zap = unit;
    LightningChainComponent* chain = nullptr;
    ZapsteinOverchargeComponent* ult = nullptr;
    ZapsteinBlownFuseComponent* fuse = nullptr;
    ZapsteinConductorCoilsComponent* coils = nullptr;
    ZapsteinPoweredPunchComponent* punch = nullptr;
    AbilityZapsteinOverchargeReference ultAsset;
    AbilityZapsteinBlownFuseReference fuseAsset;
    AbilityZapsteinConductorCoilsReference coilsAsset;
    AbilityZapsteinPoweredPunchReference punchAsset;
};

struct LinkCase {
    float damage, reduction;
    int link;
    float expected;
};
void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.damage << " less " << c.reduction << " per link, link " << c.link;
}
class ChainDamageTest : public ::testing::TestWithParam<LinkCase> {};

// Catches links counted from 0, a reduction that goes negative, and a floor other than 0.1.
TEST_P(ChainDamageTest, EachLinkHitsLessDownToATenth) {
    AbilityZapsteinOvercharge a;
    a.ChainDamage = GetParam().damage;
    a.ChainDamageReductionPerJump = GetParam().reduction;
    EXPECT_NEAR(ZapsteinOverchargeComponent::ChainDamageAt(a, GetParam().link), GetParam().expected,
                1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChainDamageTest,
                         ::testing::Values(LinkCase{1, 0.05f, 1, 0.95f},
                                           LinkCase{1, 0.05f, 10, 0.5f},
                                           LinkCase{1, 0.05f, 17, 0.15f},
                                           LinkCase{1, 0.05f, 18, 0.1f},
                                           LinkCase{1, 0.05f, 40, 0.1f}, LinkCase{2, 0.5f, 3, 0.5f},
                                           LinkCase{2, 0.5f, 4, 0.1f}),
                         [](const auto& p) {
                             return "Damage" + std::to_string(static_cast<int>(p.param.damage)) +
                                    "Link" + std::to_string(p.param.link);
                         });

struct CastCase {
    std::string name;
    float cooldown;  // the overcharge's, at start
    bool target;
    bool fullEnergy;
    bool casts;
};
void PrintTo(const CastCase& c, std::ostream* os) { *os << c.name; }
class OverchargeCastTest : public ZapsteinTest, public ::testing::WithParamInterface<CastCase> {};

// Catches a cast without a target, on a cooldown still running, or without the full charge.
TEST_P(OverchargeCastTest, CastsOnAFullChargeWithATargetOnceTheCooldownRanOut) {
    const CastCase& c = GetParam();
    ultAsset.record.Cooldown = c.cooldown;
    TestUnit target = Enemy(0, 2);
    Start();
    if (c.target) attack->OverrideTarget(target.health);
    RunFrames(2);
    if (c.fullEnergy) FillEnergy();
    EXPECT_EQ(ult->Active(), c.casts);
    EXPECT_EQ(attack->UltActive(), c.casts);
    EXPECT_NEAR(Stat(StatType::AttackSpeed), c.casts ? 1.5f : 1.0f, 1e-6);
    EXPECT_NEAR(Stat(StatType::MovementSpeed), c.casts ? 1.5f : 1.0f, 1e-6);
    if (c.casts) {
        EXPECT_EQ(system->Energy(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OverchargeCastTest,
                         ::testing::Values(CastCase{"Casts", 0, true, true, true},
                                           CastCase{"CooldownStillRunning", 30, true, true, false},
                                           CastCase{"NoTarget", 0, false, true, false},
                                           CastCase{"ChargeNotFull", 0, true, false, false}),
                         [](const auto& p) { return p.param.name; });

// Catches an overcharge that never ends, one that keeps a charge filled during it, and a
// cooldown not rearmed.
TEST_F(ZapsteinTest, TheOverchargeEndsAfterItsDurationAndSpendsARefilledCharge) {
    ultAsset.record.Cooldown = 0;
    ultAsset.record.Duration = 2;
    TestUnit target = Enemy(0, 2);
    Start();
    attack->OverrideTarget(target.health);
    RunFrames(2);
    FillEnergy();
    ASSERT_TRUE(ult->Active());
    while (system->Energy() < ult->MaxEnergy()) attack->GenerateEnergy();  // refilled meanwhile
    ultAsset.record.Cooldown = 5;
    RunSeconds(1.9);
    EXPECT_TRUE(ult->Active());
    RunSeconds(0.2);
    EXPECT_FALSE(ult->Active());
    EXPECT_FALSE(attack->UltActive());
    EXPECT_EQ(system->Energy(), 0);
    EXPECT_NEAR(ult->CurrentCooldown(), 4.9, 0.05);  // rearmed 0.1 s ago
}

// Catches a fuse that needs or spends the charge, one blown by a 0-damage hit, and a restart
// that keeps the first stop time.
TEST_F(ZapsteinTest, ABlownFuseOverchargesForFreeAndRestartsARunningOne) {
    fuseAsset.record.Chance = 1;
    ultAsset.record.Duration = 2;
    Start();
    attack->GenerateEnergy();
    const int32_t energy = system->Energy();
    Hurt(0);
    EXPECT_FALSE(ult->Active()) << "no damage, no fuse";
    Hurt(1);
    EXPECT_TRUE(ult->Active());
    EXPECT_GE(system->Energy(), energy) << "the fuse spends no charge";
    RunSeconds(1.5);
    Hurt(1);
    RunSeconds(1.5);
    EXPECT_TRUE(ult->Active()) << "the second fuse gave a fresh duration";
    RunSeconds(0.6);
    EXPECT_FALSE(ult->Active());
}

TEST_F(ZapsteinTest, AFuseOfChanceZeroNeverBlows) {
    Start();
    for (int i = 0; i < 50; ++i) Hurt(1);
    EXPECT_FALSE(ult->Active());
}

// Catches a splash that reaches too far or hits allies, and a chain that deals no damage or the
// wrong share per link.
TEST_F(ZapsteinTest, TheImpactSplashesAroundItAndReleasesTheChain) {
    ultAsset.record.SplashArea = 1;
    ultAsset.record.ChainTargets = 2;
    TestUnit near = Enemy(0, 0.5f);
    TestUnit far = Enemy(0, 3);
    TestUnit farther = Enemy(0, 4.5f);
    TestUnit ally = MakeUnit(*scene, 1000, true, LookUpType::Minions);
    ally.object->transform().SetLocalPosition({0.3f, 0, 0});
    Start();
    ult->Impact();
    RunSeconds(1);
    EXPECT_NEAR(Lost(near), 10 + 9.5, 1e-4);  // the splash, then the chain's first link
    EXPECT_NEAR(Lost(far), 9.0, 1e-4);        // the second link
    EXPECT_EQ(Lost(farther), 0) << "two links only";
    EXPECT_EQ(ally.health->Health(), 1000);
}

// Catches an overcharged swing that deals auto damage, gives energy or sets off the punch.
TEST_F(ZapsteinTest, TheOverchargedSwingImpactsWithoutEnergyOrPunch) {
    punchAsset.record.Cooldown = -1;
    attackAsset.record.cooldown = 0.5f;
    ultAsset.record.ChainTargets = 1;
    TestUnit target = Enemy(0, 0.5f);
    Start();
    attack->OverrideTarget(target.health);
    attack->ActivateUlt();
    RunSeconds(1.0);  // one swing: 0.5 s of cooldown, then 0.2 s to the impact
    EXPECT_NEAR(Lost(target), 10 + 9.5, 1e-4);  // one splash of 1.0 and one link
    EXPECT_EQ(system->Energy(), 0);
    EXPECT_EQ(punch->Stunning(), 0u);
    attack->DeActivateUlt();
    RunSeconds(1.5);
    EXPECT_EQ(punch->Stunning(), 1u) << "a normal swing punches";
    EXPECT_GT(system->Energy(), 0);
}

// Catches a field that waits before its first pulse, pulses every frame, stuns nobody, or
// starts again before its cooldown.
TEST_F(ZapsteinTest, TheCoilsPulseAtTheirRateAndStun) {
    coilsAsset.record.Cooldown = 0;
    coilsAsset.record.Duration = 1;
    coilsAsset.record.DamageFrequency = 0.5f;
    coilsAsset.record.DamageArea = 1;
    coilsAsset.record.StunDuration = 0.3f;
    TestUnit inside = Enemy(0, 0.5f);
    TestUnit outside = Enemy(0, 2);
    Start();
    attack->OverrideTarget(inside.health);
    RunFrames(2);
    EXPECT_TRUE(coils->Running());
    EXPECT_NEAR(Lost(inside), 5, 1e-4);  // the first pulse at once, 0.5 of 10
    EXPECT_TRUE(inside.effects->IsStunned());
    RunSeconds(0.8);
    EXPECT_NEAR(Lost(inside), 10, 1e-4);  // one more after 0.5 s
    EXPECT_EQ(Lost(outside), 0);
    coilsAsset.record.Cooldown = 1000;
    RunSeconds(0.5);
    EXPECT_FALSE(coils->Running());
    EXPECT_GT(coils->CurrentCooldown(), 900);
}

// Catches a stun that stops after the first pass, one that outlives the punch's duration, and a
// second punch that does not restart the time.
TEST_F(ZapsteinTest, APunchedEnemyStaysStunnedForTheDuration) {
    punchAsset.record.Cooldown = -1;
    punchAsset.record.Duration = 1;
    punchAsset.record.StunDuration = 0.1f;
    punchAsset.record.StunFrequency = 0.2f;
    TestUnit target = Enemy(0, 0.5f);
    Start();
    attack->OverrideTarget(target.health);
    punch->Use();
    EXPECT_NEAR(Lost(target), 15, 1e-4);  // 1.5 of 10
    RunSeconds(0.7);
    EXPECT_TRUE(target.effects->IsStunned());
    EXPECT_EQ(punch->Stunning(), 1u);
    punch->Use();  // its time starts over
    RunSeconds(0.7);
    EXPECT_TRUE(target.effects->IsStunned());
    RunSeconds(0.6);
    EXPECT_EQ(punch->Stunning(), 0u);
    EXPECT_FALSE(target.effects->IsStunned());
}

}  // namespace
}  // namespace dusk::test
