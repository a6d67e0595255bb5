// The second-generation unit model: stats with their modifiers, status flags and slots, and the
// damage intake (defences in order, heals, soul-link shares, the bleed tick, death vetoes).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "abilities/components/ISoulLink.h"
#include "abilities/effects/BleedEffect.h"
#include "abilities/effects/StatEffect.h"
#include "abilities/effects/StatusEffect.h"
#include "battle/second_generation/units/MinionController.h"
#include "battle/second_generation/units/Stats.h"
#include "core/config/BattleSettingsConfiguration.h"
#include "core/units/TakeDamageInfo.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "tests/battle/TestUnits.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using battle::StatEffect;
using battle::StatusEffect;
using battle::StatusEffectType;
using battle::TakeDamageInfo;
using namespace dusk::combat_v2::units;

// Builds units of the second-generation model in an empty scene and checks their numbers after
// effects, hits, heals and kills. A Stats value goes into the effects component, the controller
// reports stats and flags from there, and hits and heals pass through the controller to the health
// component. Tests get their units from the fixture's Start, which runs one frame before use and
// then records landed hits in a list shared by the units of that test. Expiry and bleed ticks are
// reached by running frames, about 60 to a second. LinkSource serves as the origin of a soul link
// and names the units that take a share.
class LinkSource : public engine::Behaviour, public battle::ISoulLink {
  public:
    std::vector<battle::TargetRef> linked;
    const std::vector<battle::TargetRef>& LinkedTargets() const override { return linked; }
};

// Sets just three fields; the rest keep the Stats defaults, with defence at 1 and the parry, dodge
// and block chances at 0. A hit on such a unit therefore lands in full unless the test changes the
// config.
Stats Config(float maxHealth) {
    Stats s;
    s.maxHealth = maxHealth;
    s.damage = 10;
    s.movementSpeed = 2;
    return s;
}

// Plain pointers to objects the scene has created; the struct owns nothing and must not be used
// after the scene is gone.
struct UnitV2 {
    engine::SceneObject* object = nullptr;
    MinionController* controller = nullptr;
    StatusEffectsComponentV2* effects = nullptr;
    TargetableComponentV2* health = nullptr;
};

// A unit with its three components, started (so at full health and done spawning) by the
// fixture's first frame.
UnitV2 MakeUnitV2(engine::Scene& scene, const Stats& config) {
    UnitV2 u;
    u.object = &scene.CreateObject("v2unit");
    u.effects = &u.object->AddComponent<StatusEffectsComponentV2>();
    // The config has to be in place before the first frame, because the unit takes its full health
    // from it then, and a component without stats reads 0.
    u.effects->SetStats(config);
    u.health = &u.object->AddComponent<TargetableComponentV2>();
    u.controller = &u.object->AddComponent<MinionController>();
    // The controller has to be given its two partners by hand; left null, its getters throw, as
    // AMissingPartFailsAsANullReference shows.
    u.controller->statusEffectsComponent = u.effects;
    u.controller->targetableComponent = u.health;
    return u;
}

// The origin decides between stacking and refreshing: the same origin with the same stat refreshes
// its entry, another origin adds a second one. With 0 seconds the effect has no end.
std::shared_ptr<StatEffect> Modifier(const engine::Object* origin, StatType stat, float value,
                                     float seconds = 0) {
    return std::make_shared<StatEffect>(origin, stat, value, seconds);
}

// Members are public because the step lambdas in the case tables are not members of the class and
// still need the origins and Run.
class UnitModelV2Test : public EngineTest {
  public:
    void SetUp() override {
        EngineTest::SetUp();
        scene = &LoadEmptyScene();
        // The two origin objects have no behaviour of their own; they only give effects two
        // different identities.
        originA = &scene->CreateObject("originA");
        originB = &scene->CreateObject("originB");
    }
    UnitV2 Start(const Stats& config) {
        UnitV2 u = MakeUnitV2(*scene, config);
        // Ends the spawning state and fills the health. Without this frame a hit would be refused
        // by the spawning guard. Units started earlier in the same test live through this frame
        // too.
        RunFrames(1);
        // Each started unit reports into the same list, so a test with several units cannot tell
        // from it which one was hit.
        u.health->OnTakeDamage().AddLambda(
            [this](ITargetableV2*, const TakeDamageInfo& i) { hits.push_back(i); });
        return u;
    }
    // Lets the step lambdas outside the class run frames through the fixture they are handed.
    static void Run(int frames) { RunFrames(frames); }
    engine::Scene* scene = nullptr;
    engine::SceneObject* originA = nullptr;
    engine::SceneObject* originB = nullptr;
    std::vector<TakeDamageInfo> hits;
};

TEST_F(UnitModelV2Test, ReportsTheConfiguredStatsWithoutEffects) {
    // Each stat gets a different number, so a getter that returns the wrong field cannot pass by
    // chance.
    Stats config = Config(250);
    config.attackSpeed = 1.25f;
    config.lifesteal = 0.1f;
    config.parryChance = 0.2f;
    config.dodgeChance = 0.3f;
    config.blockChance = 0.4f;
    config.blockPercentage = 0.5f;
    config.critChance = 0.6f;
    config.critDamage = 0.7f;
    config.defence = 0.8f;
    UnitV2 u = Start(config);
    // Reads through the interface, so the test covers what callers holding only an IStats see.
    const IStats& s = *u.controller;
    const std::vector<std::pair<float, float>> pairs = {
        {s.MaxHealth(), 250},   {s.Damage(), 10},        {s.AttackSpeed(), 1.25f},
        {s.MovementSpeed(), 2}, {s.LifeSteal(), 0.1f},   {s.Parry(), 0.2f},
        {s.Dodge(), 0.3f},      {s.BlockChance(), 0.4f}, {s.BlockPercentage(), 0.5f},
        {s.CritChance(), 0.6f}, {s.CritDamage(), 0.7f},  {s.Defence(), 0.8f}};
    for (size_t i = 0; i < pairs.size(); ++i) EXPECT_FLOAT_EQ(pairs[i].first, pairs[i].second) << i;
    EXPECT_DOUBLE_EQ(u.controller->Health(), 250);
    EXPECT_TRUE(u.controller->Targetable());
}

TEST_F(UnitModelV2Test, PlainStatsStartNeutralWithTheSettingsCriticals) {
    const Stats s;
    const BattleSettings& settings = BattleSettingsConfiguration::InUse();
    EXPECT_FLOAT_EQ(s.attackSpeed, 1);
    EXPECT_FLOAT_EQ(s.defence, 1);
    EXPECT_FLOAT_EQ(s.parryChance + s.dodgeChance + s.blockChance + s.blockPercentage, 0);
    // The two critical values come from the battle settings in use, not from constants, so the
    // expectation follows the settings when they change.
    EXPECT_FLOAT_EQ(s.critChance, settings.BaseCritChance);
    EXPECT_FLOAT_EQ(s.critDamage, settings.BaseCritDamage);
    // Before SetStats a component reads 0 everywhere.
    EXPECT_FLOAT_EQ(ModifiedStats().AttackSpeed(), 0);
}

// A stat's factor is 1 + its running total: +0.5 makes 10 damage 15 (not 5), and the end of
// the last effect gives the plain 10 back (not 0).
struct ModifierCase {
    const char* name;
    std::function<void(UnitModelV2Test&, UnitV2&)> steps;
    // Modifiers are summed before they are applied once to the base of 10: 0.5 and 0.25 give 0.75
    // and 10 x 1.75 = 17.5. Applying them one after the other would give 10 x 1.5 x 1.25 = 18.75.
    float total;
    float damage;
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of the case type;
// without it a failure prints the raw bytes of the struct instead of the name.
void PrintTo(const ModifierCase& c, std::ostream* os) { *os << c.name; }

class Modifiers : public UnitModelV2Test, public ::testing::WithParamInterface<ModifierCase> {};

// Checks the total as well as the stat, so a failure shows whether the sum or its use in the
// getter is off.
TEST_P(Modifiers, SetTheRunningTotalAndTheStat) {
    UnitV2 u = Start(Config(100));
    GetParam().steps(*this, u);
    EXPECT_FLOAT_EQ(u.effects->statusEffects.StatModifier(StatType::Damage), GetParam().total);
    EXPECT_FLOAT_EQ(u.controller->Damage(), GetParam().damage);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Modifiers,
    ::testing::Values(
        ModifierCase{"OneHalfMore",
                     [](auto& f, auto& u) {
                         u.controller->AddEffect(Modifier(f.originA, StatType::Damage, 0.5f));
                     },
                     0.5f, 15},
        ModifierCase{"TwoOriginsStack",
                     [](auto& f, auto& u) {
                         u.controller->AddEffect(Modifier(f.originA, StatType::Damage, 0.5f));
                         u.controller->AddEffect(Modifier(f.originB, StatType::Damage, 0.25f));
                     },
                     0.75f, 17.5f},
        ModifierCase{"SameOriginRefreshesInsteadOfStacking",
                     [](auto& f, auto& u) {
                         u.controller->AddEffect(Modifier(f.originA, StatType::Damage, 0.5f));
                         u.controller->AddEffect(Modifier(f.originA, StatType::Damage, 0.5f));
                     },
                     0.5f, 15},
        ModifierCase{"RemovingTheFirstLeavesTheSecond",
                     [](auto& f, auto& u) {
                         // Lasts one second while the other has no end. After 75 frames, about
                         // 1.25 s, the total must fall from 0.75 to 0.25, which leaves 10 x 1.25 =
                         // 12.5.
                         u.controller->AddEffect(Modifier(f.originA, StatType::Damage, 0.5f, 1));
                         u.controller->AddEffect(Modifier(f.originB, StatType::Damage, 0.25f));
                         f.Run(75);  // past the first one's second
                     },
                     0.25f, 12.5f},
        ModifierCase{"TheLastOneExpiringGivesThePlainStatBack",
                     [](auto& f, auto& u) {
                         u.controller->AddEffect(Modifier(f.originA, StatType::Damage, 0.5f, 1));
                         f.Run(75);
                     },
                     0, 10},
        ModifierCase{"AWeakeningHalvesIt",
                     [](auto& f, auto& u) {
                         u.controller->AddEffect(Modifier(f.originA, StatType::Damage, -0.5f));
                     },
                     -0.5f, 5},
        ModifierCase{"AHealthModifierLeavesDamageAndMaxHealthAlone",
                     [](auto& f, auto& u) {
                         u.controller->AddEffect(Modifier(f.originA, StatType::Health, 0.5f));
                         // The health modifier is kept in its own total, yet MaxHealth still
                         // reports the configured 100, so the total alone does not show what a
                         // unit's stats are.
                         EXPECT_FLOAT_EQ(u.effects->statusEffects.StatModifier(StatType::Health),
                                         0.5f);
                         EXPECT_FLOAT_EQ(u.controller->MaxHealth(), 100);
                     },
                     0, 10}));

// Pairs a two-second effect with an endless one and stops game time just before the first runs
// out, to show that expiry follows the scaled clock and not the number of frames.
TEST_F(UnitModelV2Test, AnEffectRunsOutOnGameTimeOnlyWhenItHasADuration) {
    UnitV2 u = Start(Config(100));
    u.controller->AddEffect(Modifier(originA, StatType::Damage, 0.5f, 2));
    u.controller->AddEffect(Modifier(originB, StatType::AttackSpeed, 1, 0));
    RunFrames(110);  // 1.8 s
    EXPECT_EQ(u.effects->statusEffects.statusEffects.size(), 2u);
    // At scale 0 these 60 frames would be a full second of real play, far more than the 0.2 s the
    // effect has left, yet both entries must survive.
    engine::Time::SetScale(0);
    RunFrames(60);
    EXPECT_EQ(u.effects->statusEffects.statusEffects.size(), 2u);
    engine::Time::SetScale(1);
    // Twenty more frames bring the game time to about 2.2 s, past the two seconds.
    RunFrames(20);
    ASSERT_EQ(u.effects->statusEffects.statusEffects.size(), 1u);
    // The base attack speed is the default 1, and a modifier of +1 doubles it: 1 x (1 + 1) = 2.
    EXPECT_FLOAT_EQ(u.controller->AttackSpeed(), 2);  // the endless one stays
}

// Adding an effect that is already there must not make a second entry. Over the two calls each
// event is raised once, so a listener can tell a new effect from a refreshed one.
TEST_F(UnitModelV2Test, TheSameEffectTwiceIsOneEntryAddedOnceAndUpdatedOnce) {
    UnitV2 u = Start(Config(100));
    int added = 0, updated = 0;
    u.effects->statusEffects.StatusEffectAdded.AddLambda([&](StatusEffect*) { ++added; });
    u.effects->statusEffects.StatusEffectsUpdated.AddLambda([&](StatusEffect*) { ++updated; });
    auto stun = std::make_shared<StatusEffect>(originA, StatusEffectType::Stunned, 0);
    u.controller->AddEffect(stun);
    u.controller->AddEffect(stun);
    EXPECT_EQ(u.effects->statusEffects.statusEffects.size(), 1u);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(updated, 1);
}

// Two origins give two entries of the same type. The flag has to depend on the entries that
// remain: clearing it when the one-second fear ends would free a unit that the endless fear still
// holds.
TEST_F(UnitModelV2Test, AFlagStaysWhileAnyEffectOfItsTypeLives) {
    UnitV2 u = Start(Config(100));
    u.controller->AddEffect(std::make_shared<StatusEffect>(originA, StatusEffectType::Fear, 1));
    u.controller->AddEffect(std::make_shared<StatusEffect>(originB, StatusEffectType::Fear, 0));
    EXPECT_EQ(u.effects->statusEffects.statusEffects.size(), 2u);
    RunFrames(75);
    EXPECT_EQ(u.effects->statusEffects.statusEffects.size(), 1u);
    EXPECT_TRUE(u.controller->IsFeared());
    EXPECT_FALSE(u.controller->IsStunned());
}

// Slots are filled by a first application too, so a new link shares and a new bleed ticks;
// a slot never keeps an effect that is gone.
TEST_F(UnitModelV2Test, SlotsFollowTheEffectsOfTheirKind) {
    UnitV2 u = Start(Config(100));
    // The first link ends after a second and the later one does not, so the first expires while
    // the later one holds the slot.
    auto link = std::make_shared<StatusEffect>(originA, StatusEffectType::SoulLink, 1);
    auto later = std::make_shared<StatusEffect>(originB, StatusEffectType::SoulLink, 0);
    auto bleed = std::make_shared<battle::BleedEffect>(20);
    u.controller->AddEffect(link);
    u.controller->AddEffect(bleed);
    EXPECT_EQ(u.controller->SoulLink(), link.get());
    EXPECT_EQ(u.controller->Bleed(), bleed.get());
    EXPECT_TRUE(u.controller->HasSoulLink());
    EXPECT_TRUE(u.controller->HasBleed());
    u.controller->AddEffect(later);
    EXPECT_EQ(u.controller->SoulLink(), later.get());  // the newest link
    // The older link runs out here. Its removal must not empty the slot, which by now belongs to
    // the newer link.
    RunFrames(75);
    EXPECT_EQ(u.controller->SoulLink(), later.get());
    auto again = std::make_shared<battle::BleedEffect>(20);
    again->stacks = 3;
    u.controller->AddEffect(again);  // a refresh: the count is copied, then one more stack
    // The refresh keeps the effect object already in the slot and only takes the count from the
    // new one: 3 copied, plus 1, makes 4. Pointers to the first bleed therefore stay good.
    EXPECT_EQ(u.controller->Bleed(), bleed.get());
    EXPECT_EQ(bleed->stacks, 4);
}

// A bleed refresh reads the stacks of the incoming effect, so that effect must really be a
// BleedEffect. A plain StatusEffect that merely carries the Bleed type fails the cast.
TEST_F(UnitModelV2Test, RefreshingABleedWithAnotherKindOfEffectFails) {
    UnitV2 u = Start(Config(100));
    auto bleed = std::make_shared<battle::BleedEffect>(20);
    u.controller->AddEffect(bleed);
    EXPECT_THROW(u.controller->AddEffect(
                     std::make_shared<StatusEffect>(nullptr, StatusEffectType::Bleed, 0)),
                 std::bad_cast);
    // Still the starting count: the cast fails before the running bleed is touched, so a caller
    // that catches the error finds it unchanged.
    EXPECT_EQ(bleed->stacks, 1);
    EXPECT_THROW(u.controller->AddEffect(nullptr), std::invalid_argument);
}

// Callers that treat all targets alike must expect this: pushing the unit throws instead of being
// ignored, and its collider is null and has to be checked before use.
TEST_F(UnitModelV2Test, TheUnitIsNotPushedAndHasNoCollider) {
    UnitV2 u = Start(Config(100));
    EXPECT_THROW(u.controller->AddForce({1, 0}), std::logic_error);
    EXPECT_EQ(u.controller->Collider(), nullptr);
    EXPECT_FALSE(u.controller->IsDestructible());
}

TEST_F(UnitModelV2Test, AMissingPartFailsAsANullReference) {
    // Neither component is assigned, so both the health and the stat getters meet a null pointer;
    // the engine's own error type makes this a catchable failure instead of a crash.
    auto& bare = scene->CreateObject("bare").AddComponent<MinionController>();
    EXPECT_THROW(bare.Health(), engine::NullReferenceError);
    EXPECT_THROW(bare.Damage(), engine::NullReferenceError);
    auto& intake = scene->CreateObject("intake").AddComponent<TargetableComponentV2>();
    intake.isSpawning = false;  // past every guard: the missing context is what fails
    TakeDamageInfo hit(nullptr, 10, 3, true, true);
    // No frame runs in this test, so what the start would do, ending the spawning and filling the
    // health, is done by hand.
    intake.health = 10;
    EXPECT_THROW(intake.TakeDamage(hit), engine::NullReferenceError);
}

// ---- damage intake ----

TakeDamageInfo Hit(double amount, bool dodgeable = true, bool blockable = true) {
    // A hit without a source. It can be parried unless the test clears parryable afterwards, as
    // the constructor takes only the dodge and block flags.
    return TakeDamageInfo(nullptr, amount, 3, dodgeable, blockable);
}

// Chances of 1.5 always pass the draw in [0, 1], chances of 0 never do.
struct IntakeCase {
    const char* name;
    // Defence is the factor a hit is multiplied by, so 1 takes all of it and 0.5 half. The block
    // share is the part a block takes off what defence has left.
    float parry, dodge, block, blockShare, defence;
    bool parryable, dodgeable, blockable;
    // Serves for two checks: the value TakeDamage returns and the drop in health must both equal
    // it.
    double lost;
    const char* event;  // the defence event raised, or ""
};
void PrintTo(const IntakeCase& c, std::ostream* os) { *os << c.name; }

class IntakeSteps : public UnitModelV2Test, public ::testing::WithParamInterface<IntakeCase> {};

TEST_P(IntakeSteps, DecideWhatAHitOf100Costs) {
    const IntakeCase& c = GetParam();
    // A thousand health keeps the unit alive through a hit of 100, so the result is not cut to the
    // health that was left.
    Stats config = Config(1000);
    config.parryChance = c.parry;
    config.dodgeChance = c.dodge;
    config.blockChance = c.block;
    config.blockPercentage = c.blockShare;
    config.defence = c.defence;
    UnitV2 u = Start(config);
    // Collects the three defence events in one list, so a second event or one of the wrong kind
    // shows up as well as a missing one.
    std::vector<std::pair<std::string, double>> events;
    u.health->OnParry.AddLambda(
        [&](ITargetableV2*, const TakeDamageInfo& i) { events.emplace_back("parry", i.damage); });
    u.health->OnDodge.AddLambda(
        [&](ITargetableV2*, const TakeDamageInfo& i) { events.emplace_back("dodge", i.damage); });
    u.health->OnBlock.AddLambda(
        [&](ITargetableV2*, const TakeDamageInfo& i) { events.emplace_back("block", i.damage); });
    TakeDamageInfo hit = Hit(100, c.dodgeable, c.blockable);
    hit.parryable = c.parryable;
    EXPECT_NEAR(u.controller->TakeDamage(hit), c.lost, 1e-4);
    EXPECT_NEAR(u.controller->Health(), 1000 - c.lost, 1e-3);
    // A parried or dodged hit costs nothing and must not reach the damage listeners; a blocked one
    // still does, with its reduced loss.
    EXPECT_EQ(hits.size(), c.lost > 0 ? 1u : 0u);
    if (*c.event) {
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].first, c.event);
        // Parry and dodge report the whole hit, a block what is left of it.
        EXPECT_NEAR(events[0].second, std::string(c.event) == "block" ? c.lost : 100, 1e-4);
    } else {
        EXPECT_TRUE(events.empty());
    }
}

// Two cases traced: with defence 0.5 and a block of a quarter, 100 becomes 50 and then 50 x 0.75 =
// 37.5. In ParryFirst all three chances would pass, but the parry is tried first and ends the
// intake, so just one event comes.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntakeSteps,
    ::testing::Values(
        IntakeCase{"Plain", 0, 0, 0, 0, 1, true, true, true, 100, ""},
        IntakeCase{"ParryFirst", 1.5f, 1.5f, 1.5f, 0.5f, 1, true, true, true, 0, "parry"},
        IntakeCase{"UnparryableIsDodged", 1.5f, 1.5f, 0, 0, 1, false, true, true, 0, "dodge"},
        IntakeCase{"UndodgeableTakesDefence", 0, 1.5f, 0, 0, 0.5f, true, false, true, 50, ""},
        IntakeCase{"BlockAfterDefence", 0, 0, 1.5f, 0.25f, 0.5f, true, true, true, 37.5, "block"},
        IntakeCase{"BlockOfAQuarter", 0, 0, 1.5f, 0.25f, 1, true, true, true, 75, "block"},
        IntakeCase{"UnblockableIsNotBlocked", 0, 0, 1.5f, 0.25f, 1, true, true, false, 100, ""}));

// With even chances each defence draws one number, in order parry, dodge, block: the outcome
// follows the seeded draws.
TEST_F(UnitModelV2Test, EachDefenceDrawsInTurnFromTheSeededRandom) {
    // Large enough that eight hits of at most 100 each cannot come near killing the unit, which
    // would change the returned loss.
    Stats config = Config(100000);
    config.parryChance = config.dodgeChance = config.blockChance = 0.5f;
    config.blockPercentage = 0.5f;
    UnitV2 u = Start(config);
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        engine::Random::Seed(seed);
        double expected = 100;
        // A later number is drawn only when the earlier defence failed, so the number of draws
        // depends on the outcome. The test is strict: a chance passes when it is greater than the
        // draw.
        if (0.5f > engine::Random::Value())
            expected = 0;
        else if (0.5f > engine::Random::Value())
            expected = 0;
        else if (0.5f > engine::Random::Value())
            expected = 50;
        // Winds the generator back so that the unit gets the same numbers as the prediction above.
        // One extra draw inside the intake would shift the later ones and break some seeds.
        engine::Random::Seed(seed);
        TakeDamageInfo hit = Hit(100);
        EXPECT_NEAR(u.controller->TakeDamage(hit), expected, 1e-6) << "seed " << seed;
    }
}

TEST_F(UnitModelV2Test, GuardsRefuseEveryHitAndHeal) {
    const std::vector<std::pair<const char*, std::function<void(UnitModelV2Test&, UnitV2&)>>>
        guards = {{"switched off", [](auto&, UnitV2& u) { u.controller->SetTargetable(false); }},
                  {"invulnerable",
                   [](auto& f, UnitV2& u) {
                       u.controller->AddEffect(std::make_shared<StatusEffect>(
                           f.originA, StatusEffectType::Invulnerable, 0));
                   }},
                  {"spawning", [](auto&, UnitV2& u) { u.health->isSpawning = true; }}};
    for (const auto& [name, set] : guards) {
        // A fresh unit for each guard, so that one guard cannot hide a failure of the next.
        UnitV2 u = Start(Config(100));
        // Goes in before the guard is set and brings the unit to 60. At full health the heal would
        // return 0 anyway and prove nothing about the guard.
        TakeDamageInfo opening = Hit(40);
        u.controller->TakeDamage(opening);
        set(*this, u);
        TakeDamageInfo hit = Hit(10);
        EXPECT_EQ(u.controller->TakeDamage(hit), 0) << name;
        EXPECT_EQ(u.controller->Heal(nullptr, 10, battle::HealingType::Flat), 0) << name;
        EXPECT_DOUBLE_EQ(u.controller->Health(), 60) << name;
    }
}

struct HealCase {
    const char* name;
    double start;
    // Health points for Flat and Lifesteal, a fraction for the two percentage types: 0.2 of the
    // maximum 100 and 0.5 of the current 40 both give 20.
    double amount;
    battle::HealingType type;
    double change;  // what the heal returns: negative for health gained
};
void PrintTo(const HealCase& c, std::ostream* os) { *os << c.name; }

class Heals : public UnitModelV2Test, public ::testing::WithParamInterface<HealCase> {};

TEST_P(Heals, AreCappedAtMaxHealth) {
    const HealCase& c = GetParam();
    UnitV2 u = Start(Config(100));
    // Brings the unit from 100 down to the starting health; for the case that starts full this is
    // a hit of 0.
    TakeDamageInfo down = Hit(100 - c.start);
    u.controller->TakeDamage(down);
    u.health->healEffect = &scene->CreateObject("HealFx");
    // Switched off first, so that finding it active afterwards proves the heal turned it on.
    u.health->healEffect->SetActive(false);
    EXPECT_NEAR(u.controller->Heal(nullptr, c.amount, c.type), c.change, 1e-4);
    // The change is negative for a gain, so subtracting it adds: FlatCapped goes from 90 to 90 -
    // (-10) = 100, although 30 was offered.
    EXPECT_NEAR(u.controller->Health(), c.start - c.change, 1e-4);
    // Holds for the case at full health as well: the effect object is shown even when the heal
    // gains nothing.
    EXPECT_TRUE(u.health->healEffect->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Heals,
    ::testing::Values(
        HealCase{"FlatCapped", 90, 30, battle::HealingType::Flat, -10},
        HealCase{"Lifesteal", 50, 20, battle::HealingType::Lifesteal, -20},
        HealCase{"OfMaxHealth", 50, 0.2, battle::HealingType::MaxHealthPercentage, -20},
        HealCase{"OfCurrentHealth", 40, 0.5, battle::HealingType::CurrentHealthPercentage, -20},
        HealCase{"AtFullHealthNothing", 100, 5, battle::HealingType::Flat, 0}));

// An unknown type has to be rejected before the health is written, so the unit stays at 50 after
// the throw.
TEST_F(UnitModelV2Test, AHealOfNoKnownTypeFailsAndChangesNothing) {
    UnitV2 u = Start(Config(100));
    TakeDamageInfo down = Hit(50);
    u.controller->TakeDamage(down);
    EXPECT_THROW(u.controller->Heal(nullptr, 10, static_cast<battle::HealingType>(7)),
                 std::out_of_range);
    EXPECT_DOUBLE_EQ(u.controller->Health(), 50);
}

TEST_F(UnitModelV2Test, NegativeDamageSkipsTheDefencesAndHeals) {
    Stats config = Config(100);
    // This chance would parry any hit that asks for it, so the negative hit can only get through
    // by skipping the defences.
    config.parryChance = 1.5f;
    UnitV2 u = Start(config);
    TakeDamageInfo down = Hit(50, false);
    // Without this the opening hit would be parried too and leave no lost health for the negative
    // one to give back.
    down.parryable = false;
    u.controller->TakeDamage(down);
    TakeDamageInfo back = Hit(-20);
    // A parry would return 0 here. Instead the loss is -20, and the health goes from 50 to 70.
    EXPECT_DOUBLE_EQ(u.controller->TakeDamage(back), -20);
    EXPECT_DOUBLE_EQ(u.controller->Health(), 70);
}

TEST_F(UnitModelV2Test, ALethalHitKillsOnceAndLaterHitsDoNothing) {
    UnitV2 u = Start(Config(10));
    int deaths = 0;
    u.health->OnDeath.AddLambda([&] { ++deaths; });
    TakeDamageInfo hit = Hit(25);
    // Returns the health really lost, 10, not the 25 of the hit.
    EXPECT_DOUBLE_EQ(u.controller->TakeDamage(hit), 10);
    EXPECT_EQ(hits.size(), 1u);
    // The unit stops being a target within the call, before another frame runs, which is what
    // makes the second hit cost nothing.
    EXPECT_FALSE(u.controller->Targetable());
    TakeDamageInfo again = Hit(25);
    EXPECT_EQ(u.controller->TakeDamage(again), 0);
    // The frames give a late or repeated death event time to show before the count is checked.
    RunFrames(2);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(hits.size(), 1u);
}

// A veto keeps the unit alive with at least 1 health, so it can be hit, healed and killed
// again; the first veto that says yes decides.
TEST_F(UnitModelV2Test, AVetoedDeathLeavesAUnitThatCanBeHealedAndKilled) {
    UnitV2 u = Start(Config(100));
    int deaths = 0, asked = 0;
    u.health->OnDeath.AddLambda([&] { ++deaths; });
    bool save = true;
    u.health->InterruptDeath([&] {
        ++asked;
        return save;
    });
    u.health->InterruptDeath([&] { return ++asked > 100; });  // never reached while saved
    TakeDamageInfo lethal = Hit(500);
    u.controller->TakeDamage(lethal);
    RunFrames(1);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(asked, 1);
    // The hit of 500 took all 100 health, and the veto lifts the unit back to 1, not to what it
    // had before the hit.
    EXPECT_DOUBLE_EQ(u.controller->Health(), 1);
    EXPECT_TRUE(u.controller->Targetable());
    EXPECT_DOUBLE_EQ(u.controller->Heal(nullptr, 9, battle::HealingType::Flat), -9);
    // Now neither veto saves the unit: the first returns false and the second's counter is still
    // far below 100. The heal left 1 + 9 = 10 health, which is all the next hit can take.
    save = false;
    TakeDamageInfo again = Hit(500);
    EXPECT_DOUBLE_EQ(u.controller->TakeDamage(again), 10);
    RunFrames(2);
    EXPECT_EQ(deaths, 1);
}

// ForceKill deals no damage, so after the veto the health is still 100. The floor of 1 applies
// only when less is left, and must not pull a healthy unit down.
TEST_F(UnitModelV2Test, AForcedKillThatIsVetoedKeepsItsHealth) {
    UnitV2 u = Start(Config(100));
    u.health->InterruptDeath([] { return true; });
    u.health->ForceKill();
    RunFrames(1);
    EXPECT_DOUBLE_EQ(u.controller->Health(), 100);
    EXPECT_TRUE(u.controller->Targetable());
}

TEST_F(UnitModelV2Test, TheNecromancerIgnoresHitsMarkedForIt) {
    UnitV2 necro = Start(Config(100));
    necro.health->isNecromancer = true;
    UnitV2 other = Start(Config(100));
    // The same flat hit goes to both units, so the flag is the only difference between losing 0
    // and losing 30.
    for (UnitV2* u : {&necro, &other}) {
        TakeDamageInfo flat = Hit(30);
        u->controller->TakeFlatDamage(flat);
    }
    EXPECT_DOUBLE_EQ(necro.controller->Health(), 100);
    EXPECT_DOUBLE_EQ(other.controller->Health(), 70);
}

TEST_F(UnitModelV2Test, ABleedTicksFromItsFirstApplication) {
    UnitV2 u = Start(Config(100));
    u.controller->AddEffect(std::make_shared<battle::BleedEffect>(50));
    RunFrames(70);  // past the one-second tick
    // Stops the test before hits[0] is read, which would be out of bounds if no tick had come.
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(hits[0].isStatusEffect);
    EXPECT_EQ(hits[0].statusEffect, StatusEffectType::Bleed);
    EXPECT_LT(u.controller->Health(), 100);
}

// Soul link: each linked unit takes max(0, hit x 0.3 / n - 1) as flat damage, the linked unit
// 70 %; with nobody linked nothing is shared and the unit takes the whole hit.
struct LinkCase {
    const char* name;
    int linked;
    double hit;
    // Also 0 when the formula falls below zero; a negative share would arrive as negative damage,
    // which heals.
    double share;  // what each linked unit loses
    double kept;   // what the hit unit loses
};
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class SoulLinkShares : public UnitModelV2Test, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(SoulLinkShares, SplitTheHit) {
    const LinkCase& c = GetParam();
    UnitV2 u = Start(Config(1000));
    auto& source = scene->CreateObject("link").AddComponent<LinkSource>();
    std::vector<TestUnit> linked;
    for (int i = 0; i < c.linked; ++i) {
        // The linked units are of the first-generation kind, so the share has to work through the
        // common target reference and not through the second-generation classes.
        linked.push_back(MakeUnit(*scene, 1000));
        source.linked.emplace_back(linked.back().health);
    }
    RunFrames(1);
    // The effect carries no list of units; its origin does. The source must therefore be the
    // object that implements ISoulLink and must outlive the effect.
    u.controller->AddEffect(std::make_shared<StatusEffect>(&source, StatusEffectType::SoulLink, 0));
    TakeDamageInfo hit = Hit(c.hit);
    EXPECT_NEAR(u.controller->TakeDamage(hit), c.kept, 1e-4);
    for (const TestUnit& l : linked) EXPECT_NEAR(l.health->Health(), 1000 - c.share, 1e-4);
}

// The cases traced: 100 x 0.3 / 1 - 1 = 29 and 100 x 0.3 / 3 - 1 = 9, with 70 kept in both. A hit
// of 2 gives 0.2 - 1 = -0.8, cut to 0, and 2 x 0.7 = 1.4 is kept.
INSTANTIATE_TEST_SUITE_P(Cases, SoulLinkShares,
                         ::testing::Values(LinkCase{"NoneLinked", 0, 100, 0, 100},
                                           LinkCase{"OneLinked", 1, 100, 29, 70},
                                           LinkCase{"ThreeLinked", 3, 100, 9, 70},
                                           LinkCase{"TooSmallToShareHealsNobody", 3, 2, 0, 1.4}));

// A share arrives as flat damage: a linked unit that is linked on itself passes nothing on.
TEST_F(UnitModelV2Test, ASharePassedOnIsNeverSharedAgain) {
    UnitV2 u = Start(Config(1000));
    TestUnit middle = MakeUnit(*scene, 1000);
    TestUnit far = MakeUnit(*scene, 1000);
    auto& first = scene->CreateObject("link1").AddComponent<LinkSource>();
    auto& second = scene->CreateObject("link2").AddComponent<LinkSource>();
    // Makes a chain: the hit unit is linked to the middle one, and the middle one to the far one.
    first.linked.emplace_back(middle.health);
    second.linked.emplace_back(far.health);
    RunFrames(1);
    middle.effects->UpdateEffect(
        std::make_shared<StatusEffect>(&second, StatusEffectType::SoulLink, 0));
    u.controller->AddEffect(std::make_shared<StatusEffect>(&first, StatusEffectType::SoulLink, 0));
    TakeDamageInfo hit = Hit(100);
    u.controller->TakeDamage(hit);
    EXPECT_NEAR(middle.health->Health(), 1000 - 29, 1e-4);
    // If the 29 were shared again, the far unit would lose 29 x 0.3 - 1 = 7.7.
    EXPECT_DOUBLE_EQ(far.health->Health(), 1000);
}

}  // namespace
}  // namespace dusk::test
