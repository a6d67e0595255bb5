// The ability hub: energy, critical hits, kills, facing, channelling, area sides, the
// animation-event relay and the preview and chain targets.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "abilities/effects/EffectOrigin.h"
#include "abilities/effects/StatEffect.h"
#include "abilities/framework/AbilityAnimationForwarder.h"
#include "abilities/framework/AbilitySystem.h"
#include "abilities/framework/EnemyAbilitySystem.h"
#include "abilities/framework/TargetMock.h"
#include "abilities/framework/TargetWrapper.h"
#include "battle/units/BattleEnemy.h"
#include "core/units/TakeDamageInfo.h"
#include "core/units/TargetLookup.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "tests/battle/TestUnits.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using namespace dusk::battle;

// An auto attack the test fires by hand.
class FakeAutoAttack : public engine::Behaviour, public IAutoAttackComponent {
  public:
    // Hit raises this event, and EnergyGenerated hands out a reference to this same object, so
    // whatever the hub attaches there hears the hits fired by hand.
    engine::Event<IEnergyGenerator*, int32_t> generated;
    TargetRef target;
    engine::Event<IEnergyGenerator*, int32_t>& EnergyGenerated() override { return generated; }
    // No distance is measured here: holding a valid target counts as being in range, so a test
    // moves between the two answers just by setting or leaving out the target.
    bool InRange() const override { return HasValidTarget(); }
    // Differs on purpose from the 1.0 that a hub without an auto attack reports, so a range check
    // can tell which of the two answered.
    float Range() const override { return 2.5f; }
    ITargetable* CachedTarget() const override { return target.get(); }
    bool IsValid(ITargetable* t) const override { return t && t->IsValid(); }
    bool HasValidTarget() const override { return IsValid(target.get()); }
    void OverrideTarget(ITargetable* t) override { target = t; }
    void Hit(int energy = 1) { generated.Raise(this, energy); }
};

// A preview target that can be hit, with a chosen health and kind.
class HittableMock : public TargetMock {
  public:
    HittableMock(double health, bool destructible)
        : TargetMock({0, 0}, 0, 0), health_(health), destructible_(destructible) {}
    // The plain TargetMock is refused as a damage target. Without this override DealDamage would
    // stop early and nothing would land in hits.
    bool IsValidForDamage() const override { return true; }
    // TakeDamage below never lowers this number, so the value given to the constructor is already
    // the health the hub reads after its hit.
    double Health() const override { return health_; }
    bool IsDestructible() const override { return destructible_; }
    double TakeDamage(TakeDamageInfo& info) override {
        // The info arrives by reference and belongs to the caller, so a copy is kept for the test
        // to look at afterwards.
        hits.push_back(info);
        return info.damage;
    }
    std::vector<TakeDamageInfo> hits;

  private:
    double health_;
    bool destructible_;
};

// Gathers what MakeHub builds. The pointers refer to components held by the scene, so they are
// good only as long as the objects they point into. The template parameter lets one helper build
// either side's system.
template <class System>
struct Hub {
    TestUnit unit;
    System* system = nullptr;
    FakeAutoAttack* attack = nullptr;
    // MakeHub attaches no listeners. The fixture fills this list and the kill count for its own
    // hub, and both stay untouched in hubs that a test builds for itself.
    std::vector<int32_t> energyEvents;
    int kills = 0;
};

// A unit with health, status effects, an ability hub on a child and a fake auto attack.
template <class System = AbilitySystem>
Hub<System> MakeHub(engine::Scene& scene, LookUpType side = LookUpType::Minions,
                    bool withAttack = true) {
    Hub<System> h;
    h.unit = MakeUnit(scene, 1000, true, side);
    engine::SceneObject& abilities = h.unit.object->CreateChild("Abilities");
    abilities.SetActive(false);  // wired before it is created
    if (withAttack) {
        engine::SceneObject& attack = abilities.CreateChild("AutoAttack");
        h.attack = &attack.AddComponent<FakeAutoAttack>();
    }
    h.system = &abilities.AddComponent<System>();
    // With no attack the reference keeps its default, which is the case the range test uses to see
    // the hub's fallback answers.
    if (withAttack) h.system->AutoAttackRef = &h.attack->object();
    h.system->_statusEffects = h.unit.effects;
    // Switching on comes after both references are set and before Control, so the system starts
    // with its links in place and then receives its unit data and health. Moving this line up
    // would start it unwired.
    abilities.SetActive(true);
    // The first number is the base damage the later tests count with: 10 for a plain hit and 15
    // for a critical one. Hubs of both sides get this same data, so a minion hub also reports
    // Infantry as its type.
    auto data = std::make_shared<BattleEnemy>(EnemyType::Infantry, 10.0, 1000.0, 50.0);
    h.system->Control(data, h.unit.health);
    return h;
}

// Each test starts from an empty scene with one minion hub that has an auto attack. Tests that
// need the other side or a hub without an attack build a second one through MakeHub.
class AbilitySystemTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = &LoadEmptyScene();
        hub = MakeHub(*scene);
        // Attached after MakeHub returns, so anything raised while the hub is being wired is not
        // counted. The lambda writes through this into the fixture's hub, not into a copy.
        hub.system->EnergyChanged.AddLambda([this](int32_t e) { hub.energyEvents.push_back(e); });
        hub.system->OnKill.AddLambda([this] { ++hub.kills; });
    }
    // Shifts a critical stat of the unit by `delta` from its base.
    void ShiftStat(StatType stat, float delta) {
        // The delta is added to the stat's base: -0.05 takes a critical chance of 0.05 to 0, and
        // 0.95 takes it to 1. Both stats can be shifted in one test under the same origin, since
        // the effects are for different stats.
        hub.unit.effects->UpdateStatEffect(
            std::make_shared<StatEffect>(EffectOrigin::Of(&origin), stat, delta, 0));
    }
    void Hurt(double damage) {
        TakeDamageInfo info;
        info.damage = damage;
        // Raising the event directly, rather than dealing damage, lets the test choose exactly
        // what the listeners see, including a hit of zero.
        hub.unit.health->OnTakeDamage().Raise(hub.unit.health, info);
    }
    engine::Scene* scene = nullptr;
    Hub<AbilitySystem> hub;
    // Only its address is used, as the identity of the source behind the shifted stats. The value
    // is never read.
    int origin = 0;
};

// The generated field counts hits of one energy each, and left is the energy expected after the
// attempt to spend, whether or not it succeeded.
struct SpendCase {
    std::string name;
    int generated;
    int spend;
    bool spent;
    int left;
};
// GoogleTest finds this overload by argument lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const SpendCase& c, std::ostream* os) { *os << c.name; }

class EnergySpendTest : public AbilitySystemTest,
                        public ::testing::WithParamInterface<SpendCase> {};

TEST_P(EnergySpendTest, ASpendTakesEverythingOrNothing) {
    const SpendCase& c = GetParam();
    // Twelve hits followed by a spend of 10 must leave 0 and not 2, while nine hits fall short of
    // 10, so the spend is refused and all 9 remain.
    for (int i = 0; i < c.generated; ++i) hub.attack->Hit();
    EXPECT_EQ(hub.system->TrySpendEnergy(c.spend), c.spent);
    EXPECT_EQ(hub.system->Energy(), c.left);
}

// The last argument names each case after its struct. GoogleTest accepts only unique names made of
// letters and digits here, so a new case name can't contain spaces.
INSTANTIATE_TEST_SUITE_P(Cases, EnergySpendTest,
                         ::testing::Values(SpendCase{"OverFullLosesTheRest", 12, 10, true, 0},
                                           SpendCase{"ExactlyFull", 10, 10, true, 0},
                                           SpendCase{"ShortKeepsIt", 9, 10, false, 9},
                                           SpendCase{"Empty", 0, 10, false, 0}),
                         [](const auto& p) { return p.param.name; });

TEST_F(AbilitySystemTest, EnergyFromHitsTakenIsSilentAndZeroDamageGivesNone) {
    for (int i = 0; i < 9; ++i) hub.attack->Hit();
    // An ASSERT rather than an EXPECT, because the end of the test reads back(), which is
    // undefined on an empty vector.
    ASSERT_EQ(hub.energyEvents.size(), 9u);
    Hurt(0);
    EXPECT_EQ(hub.system->Energy(), 9);
    // One hit taken gives one energy whatever its size: 4 damage moves the total from 9 to 10, not
    // to 13.
    Hurt(4);
    EXPECT_EQ(hub.system->Energy(), 10);
    EXPECT_EQ(hub.energyEvents.size(), 9u);  // holding a full charge, no event yet
    // The event carries the running total, so 11 shows that the silently gained point was counted
    // and that the total does not stop at 10.
    hub.attack->Hit();
    EXPECT_EQ(hub.energyEvents.back(), 11);
}

TEST_F(AbilitySystemTest, DestroyedSystemLetsGoOfItsSources) {
    // Only the system component goes. The auto attack and the health component live on and can
    // still raise their events, which is what makes the next two lines a real check. From here
    // hub.system must not be used.
    engine::Engine::DestroyNow(*hub.system);
    hub.attack->Hit();  // would reach a dead system if still attached
    Hurt(5);
    EXPECT_TRUE(hub.energyEvents.empty());
}

struct CritCase {
    std::string name;
    float chanceShift;  // from the base 0.05
    double factor;
    bool critical;
};
void PrintTo(const CritCase& c, std::ostream* os) { *os << c.name; }

class CritTest : public AbilitySystemTest, public ::testing::WithParamInterface<CritCase> {};

TEST_P(CritTest, TheRollFollowsTheUnitsCriticalStats) {
    const CritCase& c = GetParam();
    ShiftStat(StatType::CriticalChance, c.chanceShift);
    // At a chance of exactly 0 or 1 every roll has to agree, so twenty repeats need no fixed seed.
    // A chance between the two would make this loop fail at random.
    for (int i = 0; i < 20; ++i) {
        const DamageData d = hub.system->Damage();
        EXPECT_DOUBLE_EQ(d.Amount, 10.0 * c.factor);
        EXPECT_EQ(d.Critical, c.critical);
    }
    // The argument scales the base damage before the critical factor: 10 * 0.75 = 7.5 for a plain
    // hit, and 7.5 * 1.5 = 11.25 for a critical one.
    const TakeDamageInfo info = hub.system->DamageInfo(0.75);
    EXPECT_DOUBLE_EQ(info.damage, 7.5 * c.factor);
    EXPECT_EQ(info.isCritical, c.critical);
    // The hit carries the unit's own health component as its origin, and the type below comes from
    // the data MakeHub passed to Control.
    EXPECT_EQ(info.origin.get(), hub.unit.health);
    EXPECT_EQ(info.type, static_cast<int32_t>(EnemyType::Infantry));
}

INSTANTIATE_TEST_SUITE_P(Cases, CritTest,
                         ::testing::Values(CritCase{"ChanceZeroNeverCrits", -0.05f, 1.0, false},
                                           CritCase{"ChanceOneAlwaysCritsByHalf", 0.95f, 1.5,
                                                    true}),
                         [](const auto& p) { return p.param.name; });

TEST_F(AbilitySystemTest, NoChanceDrawsNoRandomNumber) {
    ShiftStat(StatType::CriticalChance, -0.05f);
    // Seeding, dealing and drawing, then seeding again and drawing first, gives equal numbers only
    // if Damage drew nothing. Had it drawn once, next would be the second number of the sequence
    // instead of the first.
    engine::Random::Seed(7);
    hub.system->Damage();
    const float next = engine::Random::Value();
    engine::Random::Seed(7);
    EXPECT_EQ(engine::Random::Value(), next);
}

// The normal bonus of one half grows by 0.25, so 10 * 1.75 = 17.5. Both shifts come after Control,
// so a factor stored at that point would still give 15.
TEST_F(AbilitySystemTest, CritDamageFollowsItsStatLive) {
    ShiftStat(StatType::CriticalChance, 0.95f);
    ShiftStat(StatType::CriticalDamage, 0.25f);
    EXPECT_DOUBLE_EQ(hub.system->Damage().Amount, 17.5);
}

// The mock's health is fixed, so healthAfter is what remains once the hit has landed, not what the
// target had before it.
struct KillCase {
    std::string name;
    double healthAfter;
    bool destructible;
    int kills;
};
void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class KillTest : public AbilitySystemTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillTest, OnlyFinishingAUnitCountsAsAKill) {
    const KillCase& c = GetParam();
    HittableMock target(c.healthAfter, c.destructible);
    hub.system->DealDamage(&target, 2);
    // The hit must be delivered in every case, including the destructible one. Only the counting
    // of the kill differs.
    ASSERT_EQ(target.hits.size(), 1u);
    EXPECT_EQ(hub.kills, c.kills);
}

INSTANTIATE_TEST_SUITE_P(Cases, KillTest,
                         ::testing::Values(KillCase{"FinishedUnit", 0, false, 1},
                                           KillCase{"SurvivingUnit", 3, false, 0},
                                           KillCase{"FinishedDestructible", 0, true, 0}),
                         [](const auto& p) { return p.param.name; });

TEST_F(AbilitySystemTest, MissingOrUndamageableTargetsAreLeftAlone) {
    hub.system->DealDamage(nullptr, 1);
    TargetMock preview({0, 0}, 0, 0);  // never valid for damage
    hub.system->DealDamage(&preview, 1);
    TestUnit doomed = MakeUnit(*scene, 5, false);
    // The pointer is taken before the object is destroyed and passed on afterwards, so this covers
    // a target that is not null and yet no longer exists.
    ITargetable* gone = doomed.health;
    engine::Engine::DestroyNow(*doomed.object);
    hub.system->DealDamage(gone, 1);
    EXPECT_EQ(hub.kills, 0);
}

TEST_F(AbilitySystemTest, KillingARealEnemyRaisesOnKillOnce) {
    // Critical hits are ruled out because one would deal 15 and finish the enemy at once. Plain
    // hits take it from 15 to 5 and then to its death, so the kill belongs to the second hit.
    ShiftStat(StatType::CriticalChance, -0.05f);
    TestUnit enemy = MakeUnit(*scene, 15, false);
    RunFrames(1);
    hub.system->DealDamage(enemy.health, 1);
    EXPECT_EQ(hub.kills, 0);
    hub.system->DealDamage(enemy.health, 1);
    EXPECT_EQ(hub.kills, 1);
    hub.system->DealDamage(enemy.health, 1);  // dead units take no more hits
    EXPECT_EQ(hub.kills, 1);
}

struct BehindCase {
    std::string name;
    bool enemySide;
    float targetY;
    bool behind;
};
void PrintTo(const BehindCase& c, std::ostream* os) { *os << c.name; }

class BehindTest : public EngineTest, public ::testing::WithParamInterface<BehindCase> {};

TEST_P(BehindTest, MinionsFaceUpEnemiesFaceDown) {
    const BehindCase& c = GetParam();
    engine::Scene& scene = LoadEmptyScene();
    Hub<EnemyAbilitySystem> enemy = MakeHub<EnemyAbilitySystem>(scene, LookUpType::Enemies);
    Hub<AbilitySystem> minion = MakeHub(scene);
    AbilitySystem* system = c.enemySide ? enemy.system : minion.system;
    TestUnit& self = c.enemySide ? enemy.unit : minion.unit;
    // The unit stands at y = 1, so target heights of 0.5, 1 and 2 are below, level and above. The
    // other unit is also 3 to the side, which must not matter, and a level target is behind
    // neither side.
    self.object->transform().SetLocalPosition({0, 1, 0});
    TestUnit other = MakeUnit(scene, 10, false);
    other.object->transform().SetLocalPosition({3, c.targetY, 0});
    EXPECT_EQ(system->TargetIsBehind(other.health), c.behind);
}

INSTANTIATE_TEST_SUITE_P(Cases, BehindTest,
                         ::testing::Values(BehindCase{"MinionBelow", false, 0.5f, true},
                                           BehindCase{"MinionLevel", false, 1, false},
                                           BehindCase{"MinionAbove", false, 2, false},
                                           BehindCase{"EnemyAbove", true, 2, true},
                                           BehindCase{"EnemyLevel", true, 1, false},
                                           BehindCase{"EnemyBelow", true, 0.5f, false}),
                         [](const auto& p) { return p.param.name; });

TEST_F(AbilitySystemTest, LookingAtTheOriginMeansNoOverride) {
    engine::Vec2 at{9, 9};
    bool clamped = false;
    // A zero vector stands for no position set, so the exact origin can't be asked for as a place
    // to look at.
    hub.system->LookAtPosition = {0, 0};
    EXPECT_FALSE(hub.system->TryLookAt(at, clamped));  // and no target to fall back on
    TestUnit enemy = MakeUnit(*scene, 10, false);
    enemy.object->transform().SetLocalPosition({2, 3, 0});
    RunFrames(1);
    // With no position set, the hub falls back on the auto attack's target and reports that as
    // clamped.
    hub.attack->target = enemy.health;
    ASSERT_TRUE(hub.system->TryLookAt(at, clamped));
    EXPECT_EQ(at.x, 2);
    EXPECT_EQ(at.y, 3);
    EXPECT_TRUE(clamped);
    // The target is still set here, so this also shows that an explicit position wins over it and
    // comes back unclamped.
    hub.system->LookAtPosition = {-1, 4};
    ASSERT_TRUE(hub.system->TryLookAt(at, clamped));
    EXPECT_EQ(at.x, -1);
    EXPECT_FALSE(clamped);
}

// Channelling is a state and not a count: two starts need only one stop. The auto attack's object
// is switched off meanwhile and must come back on with that single stop.
TEST_F(AbilitySystemTest, ChannellingTwiceThenOnceEndsIt) {
    hub.system->Channeling(true);
    hub.system->Channeling(true);
    EXPECT_TRUE(hub.system->IsChanneling());
    EXPECT_FALSE(hub.attack->object().activeSelf());
    hub.system->Channeling(false);
    EXPECT_FALSE(hub.system->IsChanneling());
    EXPECT_TRUE(hub.attack->object().activeSelf());
}

TEST_F(AbilitySystemTest, RangeAndReachComeFromTheAutoAttack) {
    EXPECT_FLOAT_EQ(hub.system->Range(), 2.5f);
    EXPECT_FALSE(hub.system->InRange());
    // Built without an auto attack, so the hub has nothing to ask: it reports a range of 1, is
    // never in range and finds nowhere to look.
    Hub<AbilitySystem> bare = MakeHub(*scene, LookUpType::Minions, false);
    EXPECT_FLOAT_EQ(bare.system->Range(), 1.0f);
    EXPECT_FALSE(bare.system->InRange());
    engine::Vec2 at;
    bool clamped;
    EXPECT_FALSE(bare.system->TryLookAt(at, clamped));
}

TEST_F(AbilitySystemTest, AreaSearchesFindTheirSideOnly) {
    // One collider in the area, registered as an enemy and (for another unit) as a minion.
    TestUnit both = MakeUnit(*scene, 10, false);
    both.object->transform().SetLocalPosition({10, 10, 0});
    TestUnit ally = MakeUnit(*scene, 10, false, LookUpType::Minions);
    // The ally stands far outside the area, so it can turn up in a result only through the
    // collider that is registered for it below.
    ally.object->transform().SetLocalPosition({-10, -10, 0});
    auto& areaObject = scene->CreateObject("area");
    areaObject.transform().SetLocalPosition({10, 10, 0});
    auto& area = areaObject.AddComponent<engine::CircleCollider>();
    area.isTrigger = true;
    RunFrames(1);
    auto* collider = both.object->GetComponent<engine::CircleCollider>();
    // The same collider is entered once per side with a different unit, so the unit that comes
    // back tells which side's table the search read.
    misc::TargetLookup::AddEnemy(collider, both.health);
    misc::TargetLookup::AddMinion(collider, ally.health);
    EXPECT_EQ(hub.system->AOETargets(area, ~0u), (std::vector<ITargetable*>{both.health}));
    // The two flags ask for both sides. The vectors are compared in order, so the enemy has to
    // come before the minion.
    EXPECT_EQ(AbilitySystem::AOETargetsStatic(area, ~0u, true, true),
              (std::vector<ITargetable*>{both.health, ally.health}));
    Hub<EnemyAbilitySystem> enemy = MakeHub<EnemyAbilitySystem>(*scene, LookUpType::Enemies);
    EXPECT_EQ(enemy.system->AOETargets(area, ~0u), (std::vector<ITargetable*>{ally.health}));
}

TEST_F(AbilitySystemTest, EveryAnimationEventOfTheUnitReachesTheSystem) {
    std::vector<std::string> seen;
    hub.system->AnimationEventReceived.AddLambda(
        [&](const AbilityAnimationEvent& e) { seen.push_back(e.function); });
    // The forwarder is on the unit itself and the system on its Abilities child, so the event has
    // to find its way down. The second call uses a made-up name to show that names are not
    // filtered.
    auto& forwarder = hub.unit.object->AddComponent<AbilityAnimationForwarder>();
    EXPECT_TRUE(forwarder.CallHandler("Hit", 1));
    EXPECT_TRUE(forwarder.CallHandler("AnythingAtAll"));
    EXPECT_EQ(seen, (std::vector<std::string>{"Hit", "AnythingAtAll"}));
}

// Units share a container on the field: each forwards to its own system, not the first one
// the container holds.
TEST_F(AbilitySystemTest, UnitsUnderOneContainerForwardToTheirOwnSystems) {
    auto& container = scene->CreateObject("Minions");
    Hub<AbilitySystem> first = MakeHub(*scene);
    Hub<AbilitySystem> second = MakeHub(*scene);
    first.unit.object->SetParent(&container);
    second.unit.object->SetParent(&container);
    int firstSeen = 0, secondSeen = 0;
    first.system->AnimationEventReceived.AddLambda(
        [&](const AbilityAnimationEvent&) { ++firstSeen; });
    second.system->AnimationEventReceived.AddLambda(
        [&](const AbilityAnimationEvent&) { ++secondSeen; });
    // Placed on the second unit because a search through the whole container would reach the first
    // unit's system first, and with the forwarder there the mistake would go unnoticed.
    auto& forwarder = second.unit.object->AddComponent<AbilityAnimationForwarder>();
    EXPECT_TRUE(forwarder.CallHandler("AttackAnimationEvent"));
    EXPECT_EQ(firstSeen, 0);
    EXPECT_EQ(secondSeen, 1);
}

TEST_F(AbilitySystemTest, ARootIsTheSidesController) {
    EXPECT_EQ(hub.system->Root(&hub.system->object()), nullptr);  // a bare test unit has none
    EXPECT_EQ(hub.system->Root(nullptr), nullptr);
}

TEST(TargetWrapperTest, AGoneTargetKeepsItsLastPosition) {
    class Probe : public HittableMock {
      public:
        Probe() : HittableMock(1, false) {}
        engine::Vec3 Position() override { return at; }
        // A plain TargetMock reports itself as not valid, so without this the wrapper could not be
        // seen going from valid to gone.
        bool IsValid() const override { return true; }
        engine::Vec3 at{1, 2, 0};
    };
    auto probe = std::make_unique<Probe>();
    TargetWrapper link(probe.get());
    EXPECT_EQ(link.CachedPosition().y, 2);
    // The probe moves without telling anyone, so the wrapper can learn of (4, 5) only by reading
    // it again while the probe is alive. The checks before the reset give it that chance.
    probe->at = {4, 5, 0};
    EXPECT_EQ(link.CachedPosition().x, 4);
    EXPECT_TRUE(link.Valid());
    probe.reset();
    const engine::Vec3 last = link.CachedPosition();
    EXPECT_EQ(last.x, 4);
    EXPECT_EQ(last.y, 5);
    EXPECT_FALSE(link.Valid());
    EXPECT_EQ(link.Target(), nullptr);
}

TEST(TargetMockTest, StandsInsideItsRingAndRefusesEffects) {
    // A fixed seed makes the fifty random placements the same on every run, so a failure can be
    // repeated.
    engine::Random::Seed(3);
    for (int i = 0; i < 50; ++i) {
        TargetMock mock({1, 1}, 2, 3);
        const engine::Vec3 p = mock.Position();
        const float d = std::hypot(p.x - 1, p.y - 1);
        // The small margin over the outer radius of 3 allows for rounding in the float arithmetic.
        EXPECT_LE(d, 3.0001f);
    }
    TargetMock mock({0, 0}, 0, 1);
    TakeDamageInfo hit;
    hit.damage = 12;
    // The mock hands back the full damage even though it is not a valid target, while size changes
    // and interception throw instead of quietly doing nothing.
    EXPECT_EQ(mock.TakeDamage(hit), 12);
    EXPECT_FALSE(mock.IsValid());
    EXPECT_THROW(mock.SizeChange(1, 1), std::logic_error);
    EXPECT_THROW(mock.Intercept(hit), std::logic_error);
}

}  // namespace
}  // namespace dusk::test
