// The possessor: finding and riding a host, and the three attacks it makes only while riding
// (its bolts, the two bouncing balls, the volleys of its ultimate).
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "abilities/components/PossessorComponents.h"
#include "abilities/framework/IUnitController.h"
#include "abilities/records/AbilityReferences.h"
#include "battle/units/UnitPrefabs.h"
#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "tests/abilities/FamilyArena.h"
#include "tests/abilities/FrameworkArena.h"

namespace dusk::test {
namespace {

using namespace dusk::battle;
using namespace dusk::abilities;
using State = PossessorPossessComponent::State;

// Marks the arena's hero as a minion unit, so its ability system finds the unit's body.
class MinionUnit : public engine::Behaviour, public IUnitController {
  public:
    LookUpType Side() const override { return LookUpType::Minions; }
};

class PossessorTest : public FamilyArena {
  protected:
    void SetUp() override {
        FamilyArena::SetUp();
        ASSERT_TRUE(UnitPrefabs::RegisterAll().ok());  // the bolts and balls
        hero.object->tag = "Possessor";
        body = &hero.object->AddComponent<engine::Rigidbody>();
        hero.object->AddComponent<MinionUnit>();
        system->ValidateTemplate();  // it takes the body it now has
        possessAsset.record.Cooldown = 2;
        possessAsset.record.DamageBuff = 0.2f;
        possessAsset.record.AttackSpeedBuff = 0.1f;
        possess = &Slot("Possess").AddComponent<PossessorPossessComponent>();
        possess->ability = &possessAsset;
        possess->_travelSpeed = 4;
        possess->_travelAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    }
    // An allied minion that can be ridden (it has abilities of its own, as minions do).
    TestUnit Ally(float x, float y, double hp = 1000) {
        TestUnit u = MakeUnit(*scene, hp, true, LookUpType::Minions);
        u.object->CreateChild("Abilities").AddComponent<AbilitySystem>();
        u.object->transform().SetPosition({x, y, 0});
        return u;
    }
    TestUnit Foe(float x, float y, double hp = 1000) {
        TestUnit u = Enemy(x, y, hp);
        u.object->layer = engine::PhysicsLayers::NameToLayer("enemy");
        return u;
    }
    void TakeOffSignal() { system->AnimationEventHandler({"TakeOffAnimationEvent", {}}); }
    // Rides `host` at once: found, taken off and landed.
    void RideOn() {
        RunFrames(1);
        ASSERT_EQ(possess->ActiveState(), State::Possessing);
        TakeOffSignal();
        RunFrames(60);
        ASSERT_TRUE(possess->Active());
    }
    static double Lost(const TestUnit& u) { return u.health->MaxHealth() - u.health->Health(); }
    static uint32_t EnemyMask() { return engine::PhysicsLayers::GetMask({"enemy"}); }

    engine::Rigidbody* body = nullptr;
    PossessorPossessComponent* possess = nullptr;
    AbilityPossessorPossessReference possessAsset;
};

// Catches a possessor that rides the necromancer or another possessor, takes off before its
// animation, skips the buffs, lands early or is left behind by its host.
TEST_F(PossessorTest, ItFliesToTheNearestMinionAfterItsTakeOffAndRidesIt) {
    TestUnit necromancerLike = MakeUnit(*scene, 1000, true, LookUpType::Minions);
    necromancerLike.object->transform().SetPosition({1.2f, 0, 0});  // no abilities: no minion
    TestUnit otherPossessor = Ally(0, 1.2f);
    otherPossessor.object->tag = "Possessor";
    TestUnit far = Ally(0, 6);
    TestUnit host = Ally(2, 0);
    Start();
    RunFrames(1);
    ASSERT_EQ(possess->ActiveState(), State::Possessing);
    EXPECT_EQ(possess->Host(), host.health);
    EXPECT_FALSE(body->simulated);
    EXPECT_NEAR(host.effects->StatModifier(StatType::DamagePercent), 1.2f, 1e-5);
    EXPECT_NEAR(host.effects->StatModifier(StatType::AttackSpeed), 1.1f, 1e-5);
    RunFrames(30);
    EXPECT_EQ(possess->ActiveState(), State::Possessing);  // waiting for its take-off
    EXPECT_NEAR(hero.object->transform().position().x, 0, 1e-4);
    TakeOffSignal();
    RunFrames(15);  // half of the 0.5 s flight of 2 units
    EXPECT_EQ(possess->ActiveState(), State::Possessing);
    EXPECT_NEAR(hero.object->transform().position().x, 1, 0.15);
    RunFrames(20);
    EXPECT_TRUE(possess->Active());
    host.object->transform().SetPosition({3, 1, 0});
    RunFrames(2);
    EXPECT_NEAR(hero.object->transform().position().x, 3, 1e-4);
    EXPECT_NEAR(hero.object->transform().position().y, 1, 1e-4);
    (void)far;
}

// Catches a possessor stuck on a dead host, one that looks again before its cooldown, or buffs
// taken back. The host is lost while riding, or while the possessor waits to take off.
class PossessorLosesItsHostTest : public PossessorTest,
                                  public ::testing::WithParamInterface<bool> {};

TEST_P(PossessorLosesItsHostTest, LosingTheHostSendsItBackToLookAfterTheCooldown) {
    const bool landed = GetParam();
    TestUnit host = Ally(1, 0);
    TestUnit next = Ally(-3, 0);
    Start();
    if (landed)
        RideOn();
    else
        RunFrames(1);
    ASSERT_EQ(possess->Host(), host.health);
    host.health->ForceKill();
    RunFrames(1);
    EXPECT_EQ(possess->ActiveState(), State::LookingForTarget);
    EXPECT_TRUE(body->simulated);
    EXPECT_NEAR(host.effects->StatModifier(StatType::DamagePercent), 1.2f, 1e-5);
    RunFrames(60);  // 1 s of the 2 s cooldown
    EXPECT_EQ(possess->ActiveState(), State::LookingForTarget);
    RunFrames(70);
    EXPECT_EQ(possess->ActiveState(), State::Possessing);
    EXPECT_EQ(possess->Host(), next.health);
}

INSTANTIATE_TEST_SUITE_P(Moments, PossessorLosesItsHostTest, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "Riding" : "Waiting"; });

TEST_F(PossessorTest, TheBoltsCooldownShortensWithAttackSpeed) {
    AbilityPossessorAutoReference autoAsset;
    autoAsset.record.Cooldown = 2;
    auto& bolts = Slot("Bolts").AddComponent<PossessorAutoComponent>();
    bolts.ability = &autoAsset;
    Start();
    struct Case {
        float attackSpeedBuff, cooldown;
    };
    for (const Case c : {Case{0, 2}, Case{0.25f, 1.5f}, Case{1.0f, 0}, Case{1.5f, -1}}) {
        hero.effects->UpdateStatEffect(
            std::make_shared<StatEffect>(&bolts, StatType::AttackSpeed, c.attackSpeedBuff, 0));
        EXPECT_NEAR(bolts.Cooldown(), c.cooldown, 1e-5) << c.attackSpeedBuff;
    }
}

class PossessorAttacksTest : public PossessorTest {
  protected:
    void SetUp() override {
        PossessorTest::SetUp();
        autoAsset.record.Cooldown = 1;
        autoAsset.record.Range = 3;
        autoAsset.record.TravelSpeed = 0.2f;
        autoAsset.record.DamageModifier = 1;
        bolts = &Slot("AutoAttack").AddComponent<PossessorAutoComponent>();
        bolts->ability = &autoAsset;
        bolts->_possess = possess;
        bolts->_layerMask = EnemyMask();
        bolts->_projectileTemplate = "battle/projectiles/PossessorBolt";
        system->AutoAttackRef = &bolts->object();
        attack->object().SetActive(false);  // the arena's plain attack stays out
        ultAsset.record.Shots = 2;
        ultAsset.record.Duration = 3;
        ultAsset.record.Cooldown = 10;
        ultAsset.record.Range = 4;
        ultAsset.record.TravelSpeed = 0.2f;
        ultAsset.record.DamageModifier = 0.5f;
        ult = &Slot("FireAtWill").AddComponent<PossessorFireAtWillComponent>();
        ult->ability = &ultAsset;
        ult->_possess = possess;
        ult->layerMask = EnemyMask();
        ult->_projectileTemplate = "battle/projectiles/PossessorBolt";
        bolts->_ult = ult;
    }
    AbilityPossessorAutoReference autoAsset;
    AbilityPossessorFireAtWillReference ultAsset;
    PossessorAutoComponent* bolts = nullptr;
    PossessorFireAtWillComponent* ult = nullptr;
};

// Catches bolts fired before the possessor rides, fired faster than the cooldown, without
// energy, or landing on a target that left.
TEST_F(PossessorAttacksTest, BoltsFlyOnlyWhileRidingAndChargeTheUltimate) {
    TestUnit host = Ally(0, 0.2f);
    TestUnit foe = Foe(0, 2.5f, 100000);
    int energy = 0;
    bolts->EnergyGenerated().AddLambda([&](IEnergyGenerator*, int32_t e) { energy += e; });
    ultAsset.record.Duration = 0;  // no volleys here
    Start();
    RunFrames(30);
    EXPECT_EQ(energy, 0);  // not riding yet
    TakeOffSignal();
    RunFrames(150);
    ASSERT_TRUE(possess->Active());
    EXPECT_GT(energy, 0);
    EXPECT_GT(Lost(foe), 0);
    const int shots = energy / bolts->EnergyPerHit();
    EXPECT_LE(shots, 3);  // one a second at most

    // A target that jumps away (out of reach too) is not hit by the bolt already on its way.
    for (int i = 0; i < 200 && !(bolts->CurrentCooldown() > 0.95f); ++i) RunFrames(1);
    const double before = Lost(foe);
    foe.object->transform().SetPosition({0, 2.5f + 1.5f, 0});
    RunFrames(120);
    EXPECT_EQ(Lost(foe) - before, 0);
    (void)host;
}

// Catches a volley count off by one, shots at far enemies before near ones, and no cooldown
// after an ultimate of no volleys.
struct VolleyCase {
    float duration;
    int volleys;
};
void PrintTo(const VolleyCase& c, std::ostream* os) { *os << "duration " << c.duration; }
class PossessorVolleysTest : public PossessorAttacksTest,
                             public ::testing::WithParamInterface<VolleyCase> {};

TEST_P(PossessorVolleysTest, TheUltimateFiresOneVolleyASecondAtTheNearestEnemies) {
    const VolleyCase c = GetParam();
    ultAsset.record.Duration = c.duration;
    autoAsset.record.Range = 0.1f;  // no bolts: only the volleys hit
    TestUnit host = Ally(0, 0.2f);
    std::vector<TestUnit> foes;
    for (float y : {3.5f, 1.0f, 2.0f, 3.0f, 1.5f}) foes.push_back(Foe(0.5f, y, 100000));
    Start();
    RideOn();
    for (int i = 0; i < 200 && system->Energy() < ult->MaxEnergy() && !ult->Active(); ++i)
        bolts->EnergyGenerated().Raise(bolts, bolts->EnergyPerHit());
    EXPECT_EQ(ult->Active(), c.volleys > 0);
    RunFrames(60 * 5);
    EXPECT_FALSE(ult->Active());
    EXPECT_GT(ult->CurrentCooldown(), 4);
    const double hit = kHeroDamage * 0.5 * c.volleys;
    EXPECT_NEAR(Lost(foes[1]), hit, 1e-6);  // y 1.0
    EXPECT_NEAR(Lost(foes[4]), hit, 1e-6);  // y 1.5
    for (size_t i : {0u, 2u, 3u}) EXPECT_EQ(Lost(foes[i]), 0) << i;
    (void)host;
}

INSTANTIATE_TEST_SUITE_P(Durations, PossessorVolleysTest,
                         ::testing::Values(VolleyCase{3, 3}, VolleyCase{2.5f, 3},
                                           VolleyCase{0, 0}));

class PossessorBallsTest : public PossessorAttacksTest,
                           public ::testing::WithParamInterface<int32_t> {};

// Catches a ball that never boosts, boosts on its own earlier hits, or hits on a 0-bounce throw.
TEST_P(PossessorBallsTest, TwoBallsHurtHarderWhereTheOtherHasHit) {
    const int32_t bounces = GetParam();
    AbilityPossessorHugeBallsReference ballsAsset;
    ballsAsset.record.Bounces = bounces;
    ballsAsset.record.Range = 3;
    ballsAsset.record.TravelSpeed = 0.2f;
    ballsAsset.record.DamageModifier = 1;
    ballsAsset.record.AdditionalDamageModifier = 3;
    ballsAsset.record.Cooldown = 1000;
    auto& balls = Slot("Balls").AddComponent<PossessorHugeBallsComponent>();
    balls.ability = &ballsAsset;
    balls._possess = possess;
    balls._layerMask = EnemyMask();
    balls._projectileTemplate = "battle/projectiles/PossessorBallOne";
    balls._secondProjectileTemplate = "battle/projectiles/PossessorBallTwo";
    ultAsset.record.Duration = 0;
    autoAsset.record.Range = 0.1f;  // no bolts: only the balls hit
    TestUnit host = Ally(0, 0.2f);
    TestUnit foe = Foe(0, 2, 100000);
    Start();
    RideOn();
    balls.Cast();
    RunFrames(60 * 6);
    // Each ball lands `bounces` times on the only enemy: the first landing of the two is
    // plain, every other landing but the last of each is boosted, each last one is plain.
    const double plain = kHeroDamage, boosted = kHeroDamage * 3;
    const double expected = bounces == 0 ? 0 : 3 * plain + (2 * bounces - 3) * boosted;
    EXPECT_NEAR(Lost(foe), bounces == 1 ? 2 * plain : expected, 1e-6);
    (void)host;
}

INSTANTIATE_TEST_SUITE_P(Bounces, PossessorBallsTest, ::testing::Values(0, 1, 3));

// The shipped template as spawned: a possessor on its own framework pieces, tagged so that no
// possessor rides another.
TEST(PossessorTemplateTest, TheTemplateWiresItsAbilitiesToThePossession) {
    FrameworkArena arena(11, true);
    arena.AddMinion(GeneratorType::Possessor, 0, 0, 5);
    AbilitySystem* possessor = nullptr;
    for (AbilitySystem* s : arena.systems)
        if (s->object().GetComponentInChildren<PossessorPossessComponent>()) possessor = s;
    ASSERT_NE(possessor, nullptr);
    engine::SceneObject& holder = possessor->object();
    auto* possess = holder.GetComponentInChildren<PossessorPossessComponent>();
    auto* bolts = holder.GetComponentInChildren<PossessorAutoComponent>();
    auto* ult = holder.GetComponentInChildren<PossessorFireAtWillComponent>();
    auto* balls = holder.GetComponentInChildren<PossessorHugeBallsComponent>();
    ASSERT_TRUE(bolts && ult && balls);
    EXPECT_EQ(possessor->AutoAttackRef.get(), &bolts->object());
    EXPECT_EQ(possessor->Generator(), bolts);
    EXPECT_EQ(bolts->_possess.get(), possess);
    EXPECT_EQ(bolts->_ult.get(), ult);
    EXPECT_EQ(ult->_possess.get(), possess);
    EXPECT_EQ(balls->_possess.get(), possess);
    EXPECT_TRUE(engine::Prefabs::Exists(bolts->_projectileTemplate));
    EXPECT_TRUE(engine::Prefabs::Exists(balls->_projectileTemplate));
    EXPECT_TRUE(engine::Prefabs::Exists(balls->_secondProjectileTemplate));
    ASSERT_NE(possessor->SelfTarget(), nullptr);
    EXPECT_EQ(possessor->SelfTarget()->Collider()->object().tag, "Possessor");
    EXPECT_GT(balls->Range(), 0);  // the shipped values find a target
}

}  // namespace
}  // namespace dusk::test
