// The unit families' abilities in a small arena, one table row per rule: what sets it off, the
// numbers it gives, and what ends it. Each row names the fault it would catch.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "abilities/components/BloodIsAllComponent.h"
#include "abilities/components/ExecuteComponent.h"
#include "abilities/components/FearComponent.h"
#include "abilities/components/PassiveEffectComponents.h"
#include "abilities/components/TriggeredAttackComponents.h"
#include "abilities/effects/BleedEffect.h"
#include "abilities/effects/StatusEffect.h"
#include "battle/components/CounterAttackComponent.h"
#include "battle/components/DeathIsNotTheEndComponent.h"
#include "battle/units/UnitPrefabs.h"
#include "core/units/TakeDamageInfo.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "tests/abilities/FamilyArena.h"

namespace dusk::test {
namespace {

using namespace dusk::battle;

// The helpers are public because the table rows are lambdas outside the class and reach the
// fixture only through the reference they are given.
class FamilyCaseTest : public FamilyArena {
  public:
    float Stat(StatType s) const { return hero.effects->StatModifier(s); }
    // Counts the hero's status entries that come from one origin. A stat total alone cannot tell
    // one refreshed entry from several that add up to the same value, and this can.
    int Entries(const void* origin) const {
        int n = 0;
        for (const auto& e : hero.effects->StatusEffects())
            n += e->origin == EffectOrigin(static_cast<const engine::Object*>(origin)) ? 1 : 0;
        return n;
    }
    // One plain hit of `amount` on `t` from `from`.
    static double Hit(ITargetable& t, double amount, ITargetable* from = nullptr) {
        TakeDamageInfo info(from, amount, 0, true, true);
        return t.TakeDamage(info);
    }
    // Game time is counted in frames at 60 per second, so 0.05 is 3 frames and 10.5 is 630.
    // Rounding keeps a product that falls just under a whole number from losing a frame.
    static void Seconds(double s) { RunFrames(static_cast<int>(std::lround(s * 60))); }
};

// One table row: the name becomes part of the test's name, and the function holds the whole test
// body.
struct FamilyCase {
    std::string name;
    std::function<void(FamilyCaseTest&)> run;
};
void PrintTo(const FamilyCase& c, std::ostream* os) { *os << c.name; }
class FamilyCases : public FamilyCaseTest, public ::testing::WithParamInterface<FamilyCase> {};

// Every row runs through this one body on a fixture of its own, so a row cannot lean on the units
// or effects of the row before it.
TEST_P(FamilyCases, Rule) { GetParam().run(*this); }

// Puts a component on a named slot and points it at the row's asset. The component keeps the
// address, so the asset has to live as long as the row runs frames, and later changes to its
// record are made on the same object.
template <class C, class A>
C& Add(FamilyCaseTest& t, const char* slot, A& asset) {
    C& c = t.Slot(slot).template AddComponent<C>();
    c.ability = &asset;
    return c;
}

const FamilyCase kPassives[] = {
    // Fault: a second entry per contact instead of one refreshed entry, or the count lost.
    FamilyCase{"DisciplinedCountsCollidersAndKeepsAZeroEntry",
               [](FamilyCaseTest& t) {
                   abilities::DisciplinedReference asset;
                   auto& c = Add<DisciplinedComponent>(t, "Disciplined", asset);
                   t.Start();
                   // The hero's own collider stands in for a neighbour. The row calls the enter
                   // and exit callbacks directly, so no physics step is needed to produce the
                   // contacts.
                   engine::Collider& other = *t.hero.object->GetComponent<engine::Collider>();
                   for (int i = 0; i < 3; ++i) c.OnTriggerEnter(other);
                   // Each collider inside adds 0.1, so three contacts make 1.3. The same collider
                   // entering again counts as another contact.
                   EXPECT_NEAR(t.Stat(StatType::DamagePercent), 1.3f, 1e-5);
                   for (int i = 0; i < 3; ++i) c.OnTriggerExit(other);
                   EXPECT_NEAR(t.Stat(StatType::DamagePercent), 1.0f, 1e-5);
                   // When the last collider has left, the entry stays with a share of zero instead
                   // of being removed, so the stat reads 1.0 while one entry is still listed.
                   EXPECT_EQ(t.Entries(&c), 1);
               }},
    // Fault: fire changing the wrong stat or ignoring its per-collider share.
    FamilyCase{"FireGivesAttackSpeedPerCollider",
               [](FamilyCaseTest& t) {
                   abilities::FireReference asset;
                   auto& c = Add<FireComponent>(t, "Fire", asset);
                   t.Start();
                   engine::Collider& other = *t.hero.object->GetComponent<engine::Collider>();
                   for (int i = 0; i < 4; ++i) c.OnTriggerEnter(other);
                   // Four contacts at 0.05 each give 1.2. The damage check beside it makes sure
                   // that the bonus goes to attack speed alone.
                   EXPECT_NEAR(t.Stat(StatType::AttackSpeed), 1.2f, 1e-5);
                   EXPECT_NEAR(t.Stat(StatType::DamagePercent), 1.0f, 1e-5);
               }},
    // Fault: the exponent uncapped, the same target not recognised, or a switch not resetting.
    FamilyCase{"FrenzyStacksOnOneTargetCapsTheExponentAndResetsOnAnother",
               [](FamilyCaseTest& t) {
                   abilities::FrenzyAbilityReference asset;
                   asset.record.stackGrowth = 0.1f;
                   auto& c = Add<FrenzyComponent>(t, "Frenzy", asset);
                   c.autoAttack = t.attack;
                   TestUnit a = t.Enemy(0, 1), b = t.Enemy(0.5f, 1);
                   t.Start();
                   auto use = [&](ITargetable* on) { t.attack->UsedOnTarget.Raise(t.attack, on); };
                   // The bonus after n uses on one target is 1 - 0.9^n with a growth of 0.1: 0.1,
                   // then 1 - 0.81 = 0.19, then 1 - 0.729 = 0.271.
                   const float expected[] = {0.1f, 0.19f, 0.271f};
                   for (float e : expected) {
                       use(a.health);
                       EXPECT_NEAR(t.Stat(StatType::AttackSpeed) - 1, e, 1e-4);
                   }
                   // A different target starts the count again at one stack, so the bonus drops
                   // from 0.271 back to 0.1.
                   use(b.health);
                   EXPECT_NEAR(t.Stat(StatType::AttackSpeed) - 1, 0.1f, 1e-4);
                   for (int i = 0; i < 14; ++i) use(b.health);
                   // One use plus fourteen more make 15 stacks on this target, but the exponent
                   // stops at 10, which gives about 0.651. The stack count itself runs on to 15,
                   // so the cap lies in the formula and not in the counter.
                   EXPECT_NEAR(t.Stat(StatType::AttackSpeed) - 1, 1 - std::pow(0.9f, 10.0f), 1e-4);
                   EXPECT_EQ(c._stacks, 15);
                   use(nullptr);  // no target changes nothing
                   EXPECT_EQ(c._stacks, 15);
               }},
    // Fault: kills past the maximum adding stacks, or the modifiers not read per stack.
    FamilyCase{"BloodLustStacksOnKillsUpToItsMaximum",
               [](FamilyCaseTest& t) {
                   abilities::BloodLustReference asset;
                   Add<BloodLustComponent>(t, "BloodLust", asset);
                   t.Start();
                   for (int i = 0; i < 5; ++i) t.system->OnKill.Raise();
                   // Five kills give 5 x 0.05 = 0.25 attack speed and 5 x 0.1 = 0.5 damage.
                   EXPECT_NEAR(t.Stat(StatType::AttackSpeed), 1.25f, 1e-5);
                   EXPECT_NEAR(t.Stat(StatType::DamagePercent), 1.5f, 1e-5);
                   // A sixth kill leaves the count at five.
                   t.system->OnKill.Raise();
                   EXPECT_EQ(t.hero.effects->BloodLustStacks(), 5);
                   t.Seconds(10.5);  // the duration after the last kill
                   EXPECT_NEAR(t.Stat(StatType::AttackSpeed), 1.0f, 1e-5);
               }},
    // Fault: Max() not going past the record's own maximum on a fresh unit.
    FamilyCase{"BloodLustMaxGivesTenOrNine",
               [](FamilyCaseTest& t) {
                   abilities::BloodLustReference asset;
                   auto& c = Add<BloodLustComponent>(t, "BloodLust", asset);
                   t.Start();
                   // Max goes past the five stacks at which kills stop and ends at 10 on a unit
                   // that holds none.
                   c.Max();
                   EXPECT_EQ(t.hero.effects->BloodLustStacks(), 10);
                   t.Seconds(10.5);
                   // The earlier stacks have run out by now. An ordinary update comes first this
                   // time, and the same call to Max then ends at 9, so its result depends on what
                   // the unit already holds.
                   c.UpdateStatusEffect();
                   c.Max();
                   EXPECT_EQ(t.hero.effects->BloodLustStacks(), 9);
               }},
    // Fault: the bleed carrying a critical or the ability's own share instead of the damage.
    FamilyCase{"BleedAddsTheAttackersDamageToTheTarget",
               [](FamilyCaseTest& t) {
                   abilities::BleedReference asset;
                   auto& c = Add<BleedComponent>(t, "Bleed", asset);
                   c.autoAttack = t.attack;
                   TestUnit foe = t.Enemy(0, 1);
                   t.Start();
                   t.attack->UsedOnTarget.Raise(t.attack, foe.health);
                   // A fatal assertion, because the next line reads through this pointer; on
                   // failure it leaves the row at once.
                   ASSERT_NE(foe.effects->Bleed(), nullptr);
                   EXPECT_DOUBLE_EQ(foe.effects->Bleed()->attackers.back(), 40);
               }},
    // Fault: the block left on a disabled unit, or applied only once the unit has started.
    FamilyCase{"BlockHoldsWhileEnabledFromBeforeTheStart",
               [](FamilyCaseTest& t) {
                   abilities::BlockReference asset;
                   auto& c = Add<BlockEffectComponent>(t, "Block", asset);
                   t.holder->SetActive(true);  // enabled, the unit not started
                   EXPECT_NEAR(t.Stat(StatType::BlockChance), 1.0f, 1e-5);
                   EXPECT_NEAR(t.hero.effects->BlockPercentage(), 0.8f, 1e-5);
                   // Disabling has to take the whole share back to zero. Were it left in place,
                   // enabling again could pile a second 0.8 on top of the first.
                   c.SetEnabled(false);
                   EXPECT_NEAR(t.hero.effects->BlockPercentage(), 0.0f, 1e-5);
                   c.SetEnabled(true);
                   c.SetEnabled(true);  // re-applying replaces, never adds
                   EXPECT_NEAR(t.hero.effects->BlockPercentage(), 0.8f, 1e-5);
               }},
};
// The suite is instantiated once for each table, with a prefix that keeps the tables apart. The
// row names go into the test names, so within one table they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Passives, FamilyCases, ::testing::ValuesIn(kPassives),
                         [](const auto& p) { return p.param.name; });

const FamilyCase kCasts[] = {
    // Fault: the defence cut not applied to the bitten unit or not through its modifier.
    FamilyCase{"InfectiousBiteHitsThenLowersDefence",
               [](FamilyCaseTest& t) {
                   abilities::InfectiousBiteReference asset;
                   auto& c = Add<BatInfectiousBiteComponent>(t, "Bite", asset);
                   c.autoAttack = t.attack;
                   c.abilityEffectTiming = 0.1f;
                   // The cast that start-up would otherwise make by itself is pushed far beyond
                   // the row's 0.2 seconds, so the only strike comes from the call to Use.
                   asset.record.cooldown = 100;  // only the row casts
                   TestUnit foe = t.Enemy(0, 1, 1000);
                   t.Start();
                   t.attack->OverrideTarget(foe.health);
                   c.Use();
                   t.Seconds(0.2);
                   // The bite takes the hero's damage of 40 from 1000. The wait of 0.2 seconds
                   // covers the effect timing of 0.1, so the hit and the defence cut have both
                   // landed.
                   EXPECT_NEAR(foe.health->health, 960, 1e-3);
                   EXPECT_NEAR(foe.effects->StatModifier(StatType::DefenceReduction), 0.7f, 1e-5);
               }},
    // Fault: a bite whose target went away still striking or cutting defence.
    FamilyCase{"InfectiousBiteWithALostTargetDoesNothing",
               [](FamilyCaseTest& t) {
                   abilities::InfectiousBiteReference asset;
                   auto& c = Add<BatInfectiousBiteComponent>(t, "Bite", asset);
                   c.autoAttack = t.attack;
                   c.abilityEffectTiming = 0.1f;
                   asset.record.cooldown = 100;
                   TestUnit foe = t.Enemy(0, 1, 1000);
                   t.Start();
                   t.attack->OverrideTarget(foe.health);
                   c.Use();
                   // The target is cleared after the cast has begun and before its effect at 0.1
                   // seconds. The component must therefore look at the target again when the
                   // effect lands, not only when the cast starts.
                   t.attack->OverrideTarget(nullptr);
                   t.Seconds(0.2);
                   EXPECT_DOUBLE_EQ(foe.health->health, 1000);
                   // Asks for the entry itself and not its value, since even an entry without any
                   // reduction would be wrong on a unit that was not bitten.
                   EXPECT_FALSE(foe.effects->HasStat(StatType::DefenceReduction));
               }},
    // Fault: the nova burning after the hit, hitting twice, or spending the charge per unit.
    FamilyCase{"FireNovaBurnsAndHitsEveryUnitInItsCircleOnce",
               [](FamilyCaseTest& t) {
                   abilities::FireNovaReference asset;
                   engine::SceneObject& slot = t.Slot("FireNova");
                   auto& circle = slot.AddComponent<engine::CircleCollider>();
                   circle.isTrigger = true;
                   circle.radius = 1.5f;
                   auto& c = slot.AddComponent<FireNovaComponent>();
                   c.ability = &asset;
                   c.areaOfEffect = &circle;
                   // All bits set means every layer, so only the circle decides which units the
                   // nova can reach.
                   c.layerMask = ~0u;
                   c.autoAttack = t.attack;
                   c.animationDuration = 0.9f;  // the cast's clip, as on a template
                   c.abilityEffectTiming = 0.05f;
                   // By their coordinates these two stand about 1 and 1.12 away, inside the radius
                   // of 1.5, while the third stands 2.5 away and outside it.
                   TestUnit a = t.Enemy(0, 1, 1000), b = t.Enemy(0.5f, 1, 1000);
                   TestUnit far = t.Enemy(0, 2.5f, 1000);
                   t.Start();
                   t.FillEnergy();
                   t.attack->OverrideTarget(far.health);
                   // Full energy is not enough to cast. Two other enemies already stand inside the
                   // circle, but the auto attack's target has to be in it as well.
                   EXPECT_FALSE(c.CanCast());  // its target stands outside the circle
                   t.Seconds(0.1);
                   EXPECT_EQ(a.effects->BurnStacks(), 0);
                   t.attack->OverrideTarget(a.health);  // the unit casts by itself now
                   t.Seconds(1);
                   for (TestUnit* u : {&a, &b}) {
                       // Exactly one burn stack on each unit shows a single cast that reached both
                       // of them once.
                       EXPECT_EQ(u->effects->BurnStacks(), 1);
                       EXPECT_LT(u->health->health, 1000);
                   }
                   EXPECT_DOUBLE_EQ(far.health->health, 1000);
                   // The charge is spent once for the cast, however many units it hits.
                   EXPECT_EQ(t.system->Energy(), 0);
               }},
};
INSTANTIATE_TEST_SUITE_P(Casts, FamilyCases, ::testing::ValuesIn(kCasts),
                         [](const auto& p) { return p.param.name; });

const FamilyCase kCooldowns[] = {
    // Fault: a second save inside the cooldown, or regeneration past the maximum.
    FamilyCase{"DeathIsNotTheEndSavesOncePerCooldownAndRegeneratesHalf",
               [](FamilyCaseTest& t) {
                   abilities::DeathIsNotTheEndReference asset;
                   Add<DeathIsNotTheEndComponent>(t, "Save", asset);
                   t.Start();
                   t.Seconds(31);  // the first cooldown counts from game time 0
                   // 5000 is far more than the hero has, so the hit would kill without the save.
                   // The few frames after it give the component time to step in.
                   t.Hit(*t.hero.health, 5000);
                   t.Seconds(0.05);
                   EXPECT_FALSE(t.hero.health->IsDying());
                   EXPECT_TRUE(t.hero.effects->HasStatus(StatusEffectType::Invulnerable));
                   t.Seconds(5.2);
                   // Half of the maximum of 1000 is restored, and the tolerance of 1 allows for
                   // health that is added frame by frame.
                   EXPECT_NEAR(t.hero.health->health, 500, 1);
                   // This blow falls about five seconds after the first, when the invulnerability
                   // is over but the cooldown is still running, so nothing saves the hero.
                   t.Hit(*t.hero.health, 5000);
                   t.Seconds(0.05);
                   EXPECT_TRUE(t.hero.health->IsDying());
               }},
    // Fault: a wounded unit executed twice, or a search without a victim starting the cooldown.
    FamilyCase{"ExecuteChoosesAWoundedEnemyOncePerBattle",
               [](FamilyCaseTest& t) {
                   // The list of executed targets is static and outlives a single test, so entries
                   // from earlier rows have to be cleared before this one counts them.
                   ExecuteComponent::ExecutedTargets().clear();
                   abilities::ExecuteReference asset;
                   asset.record.radius = 2;
                   engine::SceneObject& slot = t.Slot("Execute");
                   auto& circle = slot.AddComponent<engine::CircleCollider>();
                   circle.isTrigger = true;
                   auto& c = slot.AddComponent<ExecuteComponent>();
                   c.ability = &asset;
                   c.collider2D = &circle;
                   c.layerMask = ~0u;
                   TestUnit foe = t.Enemy(0, 1, 1000);
                   t.Start();
                   t.Seconds(1);
                   // A search that finds no victim must leave the cooldown alone. Otherwise the
                   // ability would still be waiting when the enemy is wounded, and the three
                   // frames below would not be enough.
                   EXPECT_FALSE(c.OnCooldown());  // nobody below the threshold yet
                   foe.health->health = 90;
                   t.Seconds(0.05);
                   ASSERT_EQ(ExecuteComponent::ExecutedTargets().size(), 1u);
                   // Either sign of death is accepted, so the check does not depend on how far the
                   // dying has got after three frames.
                   EXPECT_TRUE(foe.health->IsDying() || foe.health->health <= 0);
                   EXPECT_TRUE(c.OnCooldown());
               }},
    // Fault: a healed and wounded-again unit chosen a second time.
    FamilyCase{"ExecuteNeverChoosesAUnitTwice",
               [](FamilyCaseTest& t) {
                   abilities::ExecuteReference asset;
                   asset.record.radius = 2;
                   engine::SceneObject& slot = t.Slot("Execute");
                   auto& circle = slot.AddComponent<engine::CircleCollider>();
                   circle.isTrigger = true;
                   auto& c = slot.AddComponent<ExecuteComponent>();
                   c.ability = &asset;
                   c.collider2D = &circle;
                   c.layerMask = ~0u;
                   TestUnit foe = t.Enemy(0, 1, 1000);
                   ExecuteComponent::ExecutedTargets().clear();
                   // The enemy is entered as already executed before the fight starts. Its health
                   // of 50 is lower than the 90 that got a unit chosen in the row above, so only
                   // the list can keep it alive.
                   ExecuteComponent::ExecutedTargets().emplace_back(foe.health);
                   t.Start();
                   foe.health->health = 50;
                   t.Seconds(2);
                   EXPECT_DOUBLE_EQ(foe.health->health, 50);
                   EXPECT_FALSE(c.OnCooldown());
               }},
    // Fault: fear applied against its chance, or a cast with foes in reach not cooling down.
    FamilyCase{"FearRollsItsChancePerEnemyAndCoolsDownAnyway",
               [](FamilyCaseTest& t) {
                   abilities::FearReference asset;
                   asset.record.type = StatusEffectType::Fear;
                   asset.record.duration = 2;
                   asset.record.range = 2;
                   // A chance of 0 and later of 1 takes the luck out of the roll, so both outcomes
                   // can be checked without a random seed.
                   asset.record.chance = 0;
                   engine::SceneObject& slot = t.Slot("Fear");
                   auto& circle = slot.AddComponent<engine::CircleCollider>();
                   circle.isTrigger = true;
                   auto& c = slot.AddComponent<FearComponent>();
                   c.ability = &asset;
                   c.areaOfEffect = &circle;
                   c.layerMask = ~0u;
                   TestUnit foe = t.Enemy(0, 1);
                   t.Start();
                   t.Seconds(1.2);
                   EXPECT_FALSE(foe.effects->IsFeared());
                   // The cast counts as made once an enemy is in reach, even if no roll succeeds,
                   // and so the cooldown starts.
                   EXPECT_TRUE(c.OnCooldown());
                   // The component reads the record through the asset, so the new chance holds
                   // from the next cast on. The wait that follows is long enough for the cooldown
                   // to end and that cast to happen.
                   asset.record.chance = 1;
                   t.Seconds(1.2);
                   EXPECT_TRUE(foe.effects->IsFeared());
               }},
};
INSTANTIATE_TEST_SUITE_P(Cooldowns, FamilyCases, ::testing::ValuesIn(kCooldowns),
                         [](const auto& p) { return p.param.name; });

const FamilyCase kReactions[] = {
    // Fault: a pulse skipped without enemies, the aura left shown, or a heal with no drain.
    FamilyCase{"BloodIsAllRunsTenPulsesAndHealsByWhatItDrains",
               [](FamilyCaseTest& t) {
                   abilities::BloodIsAllReference asset;
                   engine::SceneObject& slot = t.Slot("BloodIsAll");
                   auto& circle = slot.AddComponent<engine::CircleCollider>();
                   circle.isTrigger = true;
                   circle.radius = 1.5f;
                   engine::SceneObject& aura = slot.CreateChild("Aura");
                   auto& c = slot.AddComponent<BloodIsAllComponent>();
                   c.ability = &asset;
                   c.areaOfEffect = &circle;
                   c.layerMask = ~0u;
                   c.effectObj = &aura;
                   TestUnit foe = t.Enemy(0, 1, 1000);
                   TestUnit shielded = t.Enemy(0.4f, 1, 1000);
                   t.Start();
                   EXPECT_FALSE(aura.activeSelf());
                   // The protection lasts 30 seconds and so covers the whole run of the aura. This
                   // unit must neither lose health nor add to the heal.
                   shielded.health->UpdateEffect(std::make_shared<StatusEffect>(
                       EffectOrigin::Of(&asset), StatusEffectType::Invulnerable, 30.0f));
                   // The hero starts low so that the heal of the first pulse is not cut off at the
                   // maximum.
                   t.hero.health->health = 100;
                   t.FillEnergy();
                   EXPECT_EQ(t.system->Energy(), 0);  // the charge became the aura
                   t.Seconds(0.1);
                   EXPECT_TRUE(aura.activeSelf());
                   // The first pulse takes 200 from the unprotected enemy.
                   EXPECT_NEAR(foe.health->health, 800, 1e-3);
                   EXPECT_DOUBLE_EQ(shielded.health->health, 1000);
                   // max(40 x 10, 200) for the drained one only.
                   EXPECT_NEAR(t.hero.health->health, 500, 1e-3);
                   t.Seconds(10);
                   // At 200 a pulse the enemy's 1000 health is used up after five, so the later
                   // pulses find nobody to drain and must still be counted.
                   EXPECT_EQ(c.Pulses(), 10);
                   EXPECT_FALSE(aura.activeSelf());
               }},
    // Fault: one counter per event instead of per parry, or a dead attacker struck.
    FamilyCase{"CounterAttackStrikesTheLastParriedAttackerOnTheNextEvent",
               [](FamilyCaseTest& t) {
                   abilities::CounterAttackReference asset;
                   Add<CounterAttackComponent>(t, "Counter", asset);
                   TestUnit a = t.Enemy(0, 1, 1000), b = t.Enemy(0.5f, 1, 1000);
                   t.Start();
                   // Two parries come before any animation event. Both counters wait, and the
                   // later parry makes b the target of both.
                   t.hero.health->OnParry.Raise(a.health);
                   t.hero.health->OnParry.Raise(b.health);
                   t.Seconds(0.1);
                   EXPECT_DOUBLE_EQ(b.health->health, 1000);  // waits for the event
                   t.system->AnimationEventHandler({"AttackAnimationEvent", {}});
                   t.Seconds(0.05);
                   EXPECT_DOUBLE_EQ(a.health->health, 1000);
                   // Two parries were stored, so one event releases two strikes of 48 and leaves
                   // 904. The check above shows that none of them went to the first attacker.
                   EXPECT_NEAR(b.health->health, 1000 - 2 * 48.0, 1e-3);
                   t.hero.health->OnParry.Raise(a.health);
                   // The attacker dies between the parry and the event. Its health must stay at
                   // exactly 0, since a strike on it could push the value below.
                   a.health->health = 0;
                   t.system->AnimationEventHandler({"AttackAnimationEvent", {}});
                   t.Seconds(0.05);
                   EXPECT_DOUBLE_EQ(a.health->health, 0);
               }},
};
INSTANTIATE_TEST_SUITE_P(Reactions, FamilyCases, ::testing::ValuesIn(kReactions),
                         [](const auto& p) { return p.param.name; });

struct SpeedCase {
    float attackSpeed, animationSpeed;
};
void PrintTo(const SpeedCase& c, std::ostream* os) {
    *os << "attack speed " << c.attackSpeed << ", animation " << c.animationSpeed;
}
class CounterSpeed : public FamilyCaseTest, public ::testing::WithParamInterface<SpeedCase> {};

// Fault: a slow unit's counter animation slowed down below normal speed.
TEST_P(CounterSpeed, NeverSlowerThanNormal) {
    // The modifier is given as the difference from 1, so the slow case passes -0.2. Its animation
    // speed is held at 1, while the fast case follows the attack speed up to 1.5.
    abilities::CounterAttackReference asset;
    auto& c = Slot("Counter").AddComponent<CounterAttackComponent>();
    c.ability = &asset;
    Start();
    hero.effects->UpdateStatEffect(std::make_shared<StatEffect>(
        EffectOrigin::Of(&asset), StatType::AttackSpeed, GetParam().attackSpeed - 1, 0.0f));
    EXPECT_FLOAT_EQ(c.AnimationSpeed(), GetParam().animationSpeed);
}
// The name function knows only Slow and Fast, and googletest demands unique names, so a third
// speed case would need a name of its own.
INSTANTIATE_TEST_SUITE_P(Cases, CounterSpeed,
                         ::testing::Values(SpeedCase{0.8f, 1}, SpeedCase{1.5f, 1.5f}),
                         [](const auto& p) { return p.param.attackSpeed < 1 ? "Slow" : "Fast"; });

}  // namespace
}  // namespace dusk::test
