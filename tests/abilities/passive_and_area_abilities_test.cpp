// The stat and aura passives and the area strikes in a small arena, one table row per rule: what
// sets it off, the numbers it gives and what ends it. Each row names the fault it would catch.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "abilities/components/AreaStrikeComponents.h"
#include "abilities/components/AuraComponents.h"
#include "abilities/components/MinionPassiveComponents.h"
#include "abilities/components/MinionUltComponents.h"
#include "abilities/components/MovementAbilityComponents.h"
#include "abilities/components/StatPassiveComponents.h"
#include "abilities/effects/BleedEffect.h"
#include "battle/components/TimeWalkComponent.h"
#include "core/units/TakeDamageInfo.h"
#include "core/units/TargetLookup.h"
#include "engine/Log.h"
#include "engine/physics/Rigidbody.h"
#include "tests/abilities/FamilyArena.h"

namespace dusk::test {
namespace {

using namespace dusk::battle;

class StatPassiveTest : public FamilyArena {
  public:
    float Stat(StatType s) const { return hero.effects->StatModifier(s); }
    // The hero's health set to `hp` of its 1000, told as a hit is told.
    void HealthTo(double hp) {
        hero.health->health = hp;
        TakeDamageInfo info(nullptr, 0, 0, true, true);
        hero.health->OnTakeDamageEvent.Raise(hero.health, info);
    }
    static engine::Collider& Body(TestUnit& u) {
        return *u.object->GetComponent<engine::Collider>();
    }
    static void Seconds(double s) { RunFrames(static_cast<int>(std::lround(s * 60))); }
    // An area component on its own circle of `radius`, searching every layer.
    template <class C, class A>
    C& Area(const char* slot, A& asset, float radius) {
        engine::SceneObject& o = Slot(slot);
        auto& circle = o.AddComponent<engine::CircleCollider>();
        circle.isTrigger = true;
        circle.radius = radius;
        C& c = o.template AddComponent<C>();
        c.ability = &asset;
        c.areaOfEffect = &circle;
        c.layerMask = ~0u;
        return c;
    }
    // A trigger circle of `radius` beside the component.
    static engine::CircleCollider& Circle(engine::Behaviour& beside, float radius) {
        auto& circle = beside.object().AddComponent<engine::CircleCollider>();
        circle.isTrigger = true;
        circle.radius = radius;
        return circle;
    }
    template <class C, class A>
    C& Add(const char* slot, A& asset) {
        C& c = Slot(slot).template AddComponent<C>();
        c.ability = &asset;
        return c;
    }
};

struct StatCase {
    std::string name;
    std::function<void(StatPassiveTest&)> run;
};
void PrintTo(const StatCase& c, std::ostream* os) { *os << c.name; }
class StatCases : public StatPassiveTest, public ::testing::WithParamInterface<StatCase> {};

TEST_P(StatCases, Rule) { GetParam().run(*this); }

const StatCase kCases[] = {
    // Fault: the share not per percent of missing health, or a heal to full clearing it.
    StatCase{"HealthBasedStatFollowsMissingHealthAndKeepsItAtFull",
             [](StatPassiveTest& t) {
                 abilities::HealthBasedStatReference asset;
                 t.Add<HealthBasedStatComponent>("Desperation", asset);
                 t.Start();
                 EXPECT_NEAR(t.Stat(StatType::DamagePercent), 1.0f, 1e-5);
                 t.HealthTo(750);
                 EXPECT_NEAR(t.Stat(StatType::DamagePercent), 1.5f, 1e-4);
                 t.HealthTo(100);
                 EXPECT_NEAR(t.Stat(StatType::DamagePercent), 2.8f, 1e-4);
                 t.HealthTo(1000);
                 EXPECT_NEAR(t.Stat(StatType::DamagePercent), 2.8f, 1e-4);
             }},
    // Fault: the record's stat ignored, or one entry per hit instead of one refreshed.
    StatCase{"HealthBasedStatUsesTheRecordsStat",
             [](StatPassiveTest& t) {
                 abilities::HealthBasedStatReference asset;
                 asset.record.stat = StatType::AttackSpeed;
                 t.Add<HealthBasedStatComponent>("Desperation", asset);
                 t.Start();
                 for (int i = 0; i < 3; ++i) t.HealthTo(500);
                 EXPECT_NEAR(t.Stat(StatType::AttackSpeed), 2.0f, 1e-4);
                 EXPECT_NEAR(t.Stat(StatType::DamagePercent), 1.0f, 1e-5);
             }},
    // Fault: the threshold compared the wrong way, or the bonus left after a heal above it.
    StatCase{"PanicHoldsAtOrBelowTheThresholdOnly",
             [](StatPassiveTest& t) {
                 abilities::PanicReference asset;
                 t.Add<PanicComponent>("Panic", asset);
                 t.Start();
                 t.HealthTo(210);
                 EXPECT_NEAR(t.Stat(StatType::AttackSpeed), 1.0f, 1e-5);
                 t.HealthTo(200);
                 EXPECT_NEAR(t.Stat(StatType::AttackSpeed), 3.0f, 1e-5);
                 t.HealthTo(50);
                 EXPECT_NEAR(t.Stat(StatType::AttackSpeed), 3.0f, 1e-5);
                 t.HealthTo(201);
                 EXPECT_NEAR(t.Stat(StatType::AttackSpeed), 1.0f, 1e-5);
             }},
    // Fault: the passive missing on start, stacking when re-applied, or left when disabled.
    StatCase{"PassiveStatAppliesOnceAndLeavesWhenDisabled",
             [](StatPassiveTest& t) {
                 abilities::PassiveStatReference asset;
                 asset.record.stat = StatType::Dodge;
                 asset.record.modifier = 0.2f;
                 auto& c = t.Add<PassiveStatComponent>("Dodge", asset);  // dodge counts from 0
                 t.Start();
                 EXPECT_NEAR(t.Stat(StatType::Dodge), 0.2f, 1e-5);
                 c.UpdateStatusEffect();
                 EXPECT_NEAR(t.Stat(StatType::Dodge), 0.2f, 1e-5);
                 c.SetEnabled(false);
                 EXPECT_NEAR(t.Stat(StatType::Dodge), 0.0f, 1e-5);
             }},
    // Fault: a timed passive renewed for ever.
    StatCase{"PassiveStatWithADurationRunsOut",
             [](StatPassiveTest& t) {
                 abilities::PassiveStatReference asset;
                 asset.record.stat = StatType::HealthPercent;
                 asset.record.modifier = 0.2f;
                 asset.record.duration = 1.0f;
                 t.Add<PassiveStatComponent>("Thicker", asset);
                 t.Start();
                 EXPECT_NEAR(t.Stat(StatType::HealthPercent), 1.2f, 1e-5);
                 t.Seconds(1.5);
                 EXPECT_NEAR(t.Stat(StatType::HealthPercent), 1.0f, 1e-5);
             }},
    // Fault: the other side's deaths counted, or the bonus not growing per death.
    StatCase{"InspireCountsDeathsOfItsOwnSideOnly",
             [](StatPassiveTest& t) {
                 abilities::InspireReference asset;
                 auto& c = t.Add<InspireComponent>("Inspire", asset);
                 t.Start();
                 for (int i = 0; i < 3; ++i) misc::TargetLookup::OnMinionDied.Raise();
                 misc::TargetLookup::OnEnemyDied.Raise();
                 EXPECT_EQ(c.stacks, 3);
                 EXPECT_NEAR(t.Stat(StatType::DamagePercent), 1.06f, 1e-5);
             }},
    // Fault: the owner's side lost once it has left the registry, so later deaths stop counting.
    StatCase{"InspireKeepsCountingForAnOwnerThatLeftTheRegistry",
             [](StatPassiveTest& t) {
                 abilities::InspireReference asset;
                 auto& c = t.Add<InspireComponent>("Inspire", asset);
                 t.Start();
                 misc::TargetLookup::RemoveMinion(
                     t.hero.object->GetComponent<engine::Collider>()->id());
                 EXPECT_EQ(c.stacks, 1);
                 misc::TargetLookup::OnMinionDied.Raise();
                 misc::TargetLookup::OnEnemyDied.Raise();
                 EXPECT_EQ(c.stacks, 2);
             }},
    // Fault: a mark before the first cooldown, a second entry per use, or a mark on nobody.
    StatCase{"MarkedForDeathWaitsItsCooldownAndRefreshesOneMark",
             [](StatPassiveTest& t) {
                 abilities::MarkedForDeathReference asset;
                 asset.record.cooldown = 1;
                 auto& c = t.Add<MarkedForDeathComponent>("Marked", asset);
                 c.autoAttackComponent = t.attack;
                 TestUnit foe = t.Enemy(0, 1, 1000);
                 t.Start();
                 t.Aim(foe.health);
                 t.Seconds(0.5);
                 EXPECT_NEAR(foe.effects->StatModifier(StatType::DefenceReduction), 1.0f, 1e-5);
                 t.Seconds(0.6);
                 EXPECT_NEAR(foe.effects->StatModifier(StatType::DefenceReduction), 1.1f, 1e-5);
                 t.Seconds(1.0);  // a second use on the same target
                 EXPECT_NEAR(foe.effects->StatModifier(StatType::DefenceReduction), 1.1f, 1e-5);
                 t.Aim(nullptr);
                 t.Seconds(6);
                 EXPECT_NEAR(foe.effects->StatModifier(StatType::DefenceReduction), 1.0f, 1e-5);
             }},
    // Fault: healthy, dead, own-side or far units counted, the circle left in the physics, or a
    // unit that walked out still counted.
    StatCase{"PredatorialCountsBleedingOpponentsInItsCircle",
             [](StatPassiveTest& t) {
                 abilities::PredatorialReference asset;
                 asset.record.range = 1.5f;
                 engine::SceneObject& slot = t.Slot("Predatorial");
                 auto& circle = slot.AddComponent<engine::CircleCollider>();
                 circle.isTrigger = true;
                 auto& c = slot.AddComponent<PredatorialComponent>();
                 c.ability = &asset;
                 c._collider = &circle;
                 TestUnit a = t.Enemy(0, 1), b = t.Enemy(0.5f, 1), healthy = t.Enemy(1, 1);
                 TestUnit far = t.Enemy(0, 3);
                 TestUnit ally = MakeUnit(*t.scene, 100, true, LookUpType::Minions);
                 ally.object->transform().SetPosition({0.3f, 0, 0});
                 for (TestUnit* u : {&a, &b, &far, &ally})
                     u->health->UpdateEffect(std::make_shared<BleedEffect>(10.0));
                 t.Start();
                 EXPECT_FLOAT_EQ(c.Range(), 1.5f);
                 EXPECT_FALSE(circle.enabled());
                 c.UpdateCount();  // the periodic refresh, once every unit is on the field
                 EXPECT_EQ(c.bleedInRange, 2);
                 EXPECT_NEAR(t.Stat(StatType::DamagePercent), 1.04f, 1e-5);
                 a.health->health = 0;  // dead, still standing in the circle
                 c.UpdateCount();
                 EXPECT_EQ(c.bleedInRange, 1);
                 EXPECT_NEAR(t.Stat(StatType::DamagePercent), 1.02f, 1e-5);
                 b.object->transform().SetPosition({0, 5, 0});
                 c.UpdateCount();
                 EXPECT_EQ(c.bleedInRange, 0);
                 t.Seconds(1.1);  // the last refresh runs out by itself
                 EXPECT_NEAR(t.Stat(StatType::DamagePercent), 1.0f, 1e-5);
                 static_cast<void>(healthy);
             }},
    // Fault: enemies shielded, a unit that left kept, or the hit not taken by the protector.
    StatCase{"ProtectorsShieldTheirOwnSideInRangeOnly",
             [](StatPassiveTest& t) {
                 abilities::ProtectorsReference asset;
                 asset.record.range = 1.5f;
                 asset.record.interceptChance = 1;
                 engine::SceneObject& slot = t.Slot("Protectors");
                 auto& circle = slot.AddComponent<engine::CircleCollider>();
                 circle.isTrigger = true;
                 auto& c = slot.AddComponent<ProtectorsComponent>();
                 c.ability = &asset;
                 c.rangeCollider = &circle;
                 c.layerMask = ~0u;
                 TestUnit ally = MakeUnit(*t.scene, 1000, true, LookUpType::Minions);
                 ally.object->transform().SetPosition({0.5f, 0, 0});
                 TestUnit foe = t.Enemy(0, 0.5f, 1000);
                 t.Start();
                 EXPECT_FLOAT_EQ(circle.radius, 1.5f);
                 t.Seconds(0.3);
                 EXPECT_EQ(c.Count(), 1u);
                 TakeDamageInfo hit(foe.health, 100, 0, false, false);
                 ally.health->TakeDamage(hit);
                 EXPECT_DOUBLE_EQ(ally.health->health, 1000);
                 EXPECT_LT(t.hero.health->health, 1000);
                 const double hero = t.hero.health->health;
                 TakeDamageInfo back(ally.health, 100, 0, false, false);
                 foe.health->TakeDamage(back);
                 EXPECT_LT(foe.health->health, 1000);
                 EXPECT_DOUBLE_EQ(t.hero.health->health, hero);
                 ally.object->transform().SetPosition({5, 0, 0});
                 t.Seconds(0.3);
                 EXPECT_EQ(c.Count(), 0u);
                 TakeDamageInfo later(foe.health, 100, 0, false, false);
                 ally.health->TakeDamage(later);
                 EXPECT_LT(ally.health->health, 1000);
             }},
};
INSTANTIATE_TEST_SUITE_P(StatPassives, StatCases, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return p.param.name; });

const StatCase kStrikes[] = {
    // Fault: the slam cast one charge short, a unit outside struck, or the charge kept.
    StatCase{"GreetMyLittleFriendNeedsAFullChargeThenHitsAndStunsTheArea",
             [](StatPassiveTest& t) {
                 abilities::GreetMyLittleFriendReference asset;
                 auto& c = t.Area<GreetMyLittleFriendComponent>("Greet", asset, 1.5f);
                 c.abilityEffectTiming = 0.05f;
                 c.animationDuration = 0.5f;
                 TestUnit a = t.Enemy(0, 1, 1000), b = t.Enemy(0.5f, 1, 1000);
                 TestUnit far = t.Enemy(0, 3, 1000);
                 t.Start();
                 t.Aim(a.health);
                 t.FillEnergy();
                 t.system->TrySpendEnergy(1);
                 t.Seconds(0.3);
                 EXPECT_DOUBLE_EQ(a.health->health, 1000);
                 t.FillEnergy();
                 t.Seconds(0.3);
                 for (TestUnit* u : {&a, &b}) {
                     EXPECT_LT(u->health->health, 1000 - 100);  // three times the unit's 40
                     EXPECT_TRUE(u->effects->IsStunned());
                 }
                 EXPECT_DOUBLE_EQ(far.health->health, 1000);
                 EXPECT_FALSE(far.effects->IsStunned());
                 EXPECT_EQ(t.system->Energy(), 0);
                 t.Seconds(2.1);
                 EXPECT_FALSE(a.effects->IsStunned());
             }},
    // Fault: a unit the pounce kills left unstunned, or the pounce waiting for a charge.
    StatCase{"PounceStunsThenHitsEveryUnitInTheArea",
             [](StatPassiveTest& t) {
                 abilities::PounceReference asset;
                 asset.record.cooldown = 100;  // one cast in the row
                 auto& c = t.Area<PounceComponent>("Pounce", asset, 1.5f);
                 c.abilityEffectTiming = 0.05f;
                 TestUnit a = t.Enemy(0, 1, 1000), frail = t.Enemy(0.5f, 1, 10);
                 t.Start();
                 t.Aim(a.health);
                 int stunnedWhenHit = 0;
                 const auto watch = frail.health->OnTakeDamageEvent.AddLambda(
                     [&](ITargetable*, const TakeDamageInfo&) {
                         stunnedWhenHit += frail.effects->IsStunned() ? 1 : 0;
                     });
                 c.Use();
                 t.Seconds(0.2);
                 EXPECT_EQ(stunnedWhenHit, 1);
                 EXPECT_LT(a.health->health, 1000 - 100);
                 EXPECT_TRUE(a.effects->IsStunned());
                 frail.health->OnTakeDamageEvent.Remove(watch);
             }},
    // Fault: ticks past the blaze's time, no burn, effects left shown, or no cooldown.
    StatCase{"ReleaseTheFlamesTicksForItsDurationThenWaitsItsCooldown",
             [](StatPassiveTest& t) {
                 abilities::ReleaseTheFlamesReference asset;
                 asset.record.duration = 0.9f;
                 asset.record.hitRate = 0.25f;
                 asset.record.cooldown = 1;
                 auto& c = t.Area<ReleaseTheFlamesComponent>("Flames", asset, 1.5f);
                 engine::SceneObject& burst = t.Slot("Burst");
                 c.burstEffect = &burst;
                 c.delayBetweenEffects = 0.1f;
                 TestUnit a = t.Enemy(0, 1, 100000);
                 t.Start();
                 EXPECT_FALSE(burst.activeSelf());
                 t.Aim(a.health);
                 int hits = 0;
                 const auto count = a.health->OnTakeDamageEvent.AddLambda(
                     [&](ITargetable*, const TakeDamageInfo& i) { hits += i.damage > 0 ? 1 : 0; });
                 t.Seconds(1.85);  // the first blaze waits duration + cooldown
                 EXPECT_EQ(hits, 0);
                 t.Seconds(0.65);
                 EXPECT_TRUE(c._active);
                 EXPECT_TRUE(burst.activeSelf());
                 t.Seconds(1.0);
                 EXPECT_FALSE(c._active);
                 EXPECT_FALSE(burst.activeSelf());
                 EXPECT_EQ(hits, 4);  // at 0, 0.25, 0.5 and 0.75 s
                 EXPECT_GE(a.effects->BurnStacks(), 1);
                 const float started = c._startChannelTime;
                 t.Seconds(0.7);  // duration and cooldown since the start have passed
                 EXPECT_GT(c._startChannelTime, started);
                 a.health->OnTakeDamageEvent.Remove(count);
             }},
};
INSTANTIATE_TEST_SUITE_P(AreaStrikes, StatCases, ::testing::ValuesIn(kStrikes),
                         [](const auto& p) { return p.param.name; });

// Counts the hits a unit takes and the least of them.
struct HitCount {
    TestUnit& unit;
    int hits = 0;
    double least = 1e9;
    engine::Event<ITargetable*, const TakeDamageInfo&>::Handler id =
        unit.health->OnTakeDamageEvent.AddLambda([this](ITargetable*, const TakeDamageInfo& i) {
            ++hits;
            least = std::min(least, i.damage);
        });
    ~HitCount() { unit.health->OnTakeDamageEvent.Remove(id); }
};

const StatCase kMinionAbilities[] = {
    // Fault: a heal at full health, more than one per cooldown, or the first heal delayed.
    StatCase{"SelfRepairHealsItsShareOncePerCooldownWhileInjured",
             [](StatPassiveTest& t) {
                 abilities::SelfRepairReference asset;
                 t.Add<SelfRepairComponent>("Repair", asset);
                 t.Start();
                 t.Seconds(2);  // full health: the cooldown never starts
                 t.hero.health->health = 500;
                 t.Seconds(1.0 / 60);
                 EXPECT_NEAR(t.hero.health->health, 530, 1e-3);
                 t.Seconds(0.9);
                 EXPECT_NEAR(t.hero.health->health, 530, 1e-3);
                 t.Seconds(0.2);
                 EXPECT_NEAR(t.hero.health->health, 560, 1e-3);
             }},
    // Fault: the hit landing before the bleed, or a unit outside the area struck.
    StatCase{"SwipeMakesEveryUnitInTheAreaBleedBeforeItsHit",
             [](StatPassiveTest& t) {
                 abilities::SwipeReference asset;
                 asset.record.cooldown = 100;
                 auto& c = t.Area<SwipeComponent>("Swipe", asset, 1.5f);
                 c.abilityEffectTiming = 0.05f;
                 TestUnit a = t.Enemy(0, 1, 1000), b = t.Enemy(0.5f, 1, 1000);
                 TestUnit far = t.Enemy(0, 3, 1000);
                 t.Start();
                 t.Aim(a.health);
                 int bleedingWhenHit = 0;
                 const auto watch = a.health->OnTakeDamageEvent.AddLambda(
                     [&](ITargetable* u, const TakeDamageInfo&) {
                         bleedingWhenHit += u->HasBleed() ? 1 : 0;
                     });
                 c.Use();
                 t.Seconds(0.2);
                 EXPECT_GE(bleedingWhenHit, 1);
                 for (TestUnit* u : {&a, &b}) EXPECT_LT(u->health->health, 1000);
                 EXPECT_TRUE(b.health->HasBleed());
                 EXPECT_FALSE(far.health->HasBleed());
                 a.health->OnTakeDamageEvent.Remove(watch);
             }},
    // Fault: allies taunted, the cooldown spent on an empty circle, or no refresh later.
    StatCase{"TauntTurnsTheOtherSideInItsCircleOntoTheUnit",
             [](StatPassiveTest& t) {
                 abilities::TauntReference asset;
                 asset.record.range = 1.5f;
                 asset.record.cooldown = 1;
                 engine::SceneObject& slot = t.Slot("Taunt");
                 auto& circle = slot.AddComponent<engine::CircleCollider>();
                 circle.isTrigger = true;
                 auto& c = slot.AddComponent<TauntComponent>();
                 c.ability = &asset;
                 c.areaOfEffect = &circle;
                 c.layerMask = ~0u;
                 TestUnit ally = MakeUnit(*t.scene, 1000, true, LookUpType::Minions);
                 ally.object->transform().SetPosition({0.5f, 0, 0});
                 TestUnit foe = t.Enemy(0, 5, 1000);
                 t.Start();
                 EXPECT_FLOAT_EQ(circle.radius, 1.5f);
                 t.Seconds(1.5);  // nobody of the other side near: no cooldown spent
                 EXPECT_EQ(foe.effects->TauntedBy(), nullptr);
                 foe.object->transform().SetPosition({0, 1, 0});
                 t.Seconds(0.1);
                 EXPECT_EQ(foe.effects->TauntedBy(), t.hero.health);
                 EXPECT_EQ(ally.effects->TauntedBy(), nullptr);
             }},
    // Fault: an ally setting it off, a unit outside the blast hit, the unit left alive, or a
    // second contact blasting again.
    StatCase{"SelfExplodeBlastsTheOtherSideOnItsFirstTouchThenDies",
             [](StatPassiveTest& t) {
                 abilities::SelfExplodeReference asset;
                 asset.record.radius = 1.5f;
                 auto& c = t.Add<SelfExplodeComponent>("Explode", asset);
                 t.Circle(c, 0.3f);
                 engine::SceneObject& blast = c.object().CreateChild("Blast");
                 c.areaOfEffect = &blast.AddComponent<engine::CircleCollider>();
                 c.areaOfEffect->isTrigger = true;
                 c.layerMask = ~0u;
                 TestUnit ally = MakeUnit(*t.scene, 1000, true, LookUpType::Minions);
                 ally.object->transform().SetPosition({0.2f, 0, 0});
                 TestUnit a = t.Enemy(0, 1, 1000), far = t.Enemy(0, 3, 1000);
                 HitCount hitA{a}, hitFar{far}, hitAlly{ally};
                 t.Start();
                 EXPECT_FLOAT_EQ(c.areaOfEffect->radius, 1.5f);
                 c.OnTriggerEnter(t.Body(ally));
                 EXPECT_FALSE(t.hero.health->IsDying());
                 c.OnTriggerEnter(t.Body(a));
                 c.OnTriggerEnter(t.Body(a));
                 EXPECT_EQ(hitA.hits, 1);
                 EXPECT_GE(hitA.least, FamilyArena::kHeroDamage - 1e-6);
                 EXPECT_EQ(hitFar.hits, 0);
                 EXPECT_EQ(hitAlly.hits, 0);
                 EXPECT_TRUE(t.hero.health->IsDying());
             }},
    // Fault: the bonus changing between events, kept after a far hit, or stacking.
    StatCase{"TakeAimSharpensWhileTheTargetIsNearAtTargetChangesAndHits",
             [](StatPassiveTest& t) {
                 abilities::TakeAimReference asset;
                 asset.record.range = 0.5f;  // the gap to the reach circle
                 auto& c = t.Add<TakeAimComponent>("Aim", asset);
                 c._autoAttackComponent = t.attack;
                 TestUnit near = t.Enemy(0, 1), far = t.Enemy(0, 10);
                 t.Start();
                 const float base = t.Stat(StatType::CriticalChance);
                 auto aimAt = [&](TestUnit& u) {
                     t.Aim(u.health);
                     t.attack->GetDistance(u.health);
                 };
                 aimAt(near);
                 EXPECT_NEAR(t.Stat(StatType::CriticalChance), base, 1e-5);  // no event yet
                 t.attack->TargetChanged.Raise();
                 EXPECT_NEAR(t.Stat(StatType::CriticalChance), base + 0.5f, 1e-5);
                 t.attack->UsedOnTarget.Raise(t.attack, near.health);
                 EXPECT_NEAR(t.Stat(StatType::CriticalChance), base + 0.5f, 1e-5);
                 aimAt(far);
                 EXPECT_NEAR(t.Stat(StatType::CriticalChance), base + 0.5f, 1e-5);
                 t.attack->UsedOnTarget.Raise(t.attack, far.health);
                 EXPECT_NEAR(t.Stat(StatType::CriticalChance), base, 1e-5);
             }},
    // Fault: the health of the wrong moment restored, more moments kept than the record's
    // seconds, the death not cancelled, or a second one in the cooldown cancelled too.
    StatCase{"TimeWalkRewindsToTheOldestMomentOncePerCooldown",
             [](StatPassiveTest& t) {
                 abilities::AbilityReferenceData<::dusk::TimeWalk> asset;
                 asset.record.cooldown = 10;
                 asset.record.seconds = 5;
                 auto& c = t.Add<TimeWalkComponent>("TimeWalk", asset);
                 c.duration = 0.1f;
                 c.effectDelay = 0.1f;
                 t.Start();
                 t.hero.health->health = 800;  // after the first moment
                 t.Seconds(2.2);
                 EXPECT_EQ(c.history.size(), 5u);  // at 0, 0.5, 1, 1.5 and 2 s
                 TakeDamageInfo lethal(nullptr, 5000, 0, false, false);
                 t.hero.health->TakeDamage(lethal);
                 EXPECT_FALSE(t.hero.health->IsDying());
                 EXPECT_TRUE(c.Rewinding());
                 t.Seconds(0.5);
                 EXPECT_FALSE(c.Rewinding());
                 EXPECT_DOUBLE_EQ(t.hero.health->health, 1000);
                 t.Seconds(6);
                 EXPECT_LE(c.history.size(), 10u);
                 TakeDamageInfo again(nullptr, 5000, 0, false, false);
                 t.hero.health->TakeDamage(again);
                 EXPECT_TRUE(t.hero.health->IsDying());
             }},
    // Fault: a cooldown of 0 accepted, which would keep the unit from ever dying.
    StatCase{"TimeWalkRefusesACooldownOfZero",
             [](StatPassiveTest& t) {
                 abilities::AbilityReferenceData<::dusk::TimeWalk> asset;
                 asset.record.seconds = 3;
                 t.Add<TimeWalkComponent>("TimeWalk", asset);
                 engine::Log::Clear();
                 t.Start();
                 bool logged = false;
                 for (const auto& line : engine::Log::Recent())
                     logged = logged || line.text.find("refused") != std::string::npos;
                 EXPECT_TRUE(logged);
                 TakeDamageInfo lethal(nullptr, 5000, 0, false, false);
                 t.hero.health->TakeDamage(lethal);
                 EXPECT_TRUE(t.hero.health->IsDying());
             }},
};
INSTANTIATE_TEST_SUITE_P(MinionAbilities, StatCases, ::testing::ValuesIn(kMinionAbilities),
                         [](const auto& p) { return p.param.name; });

const StatCase kUltimates[] = {
    // Fault: fewer slashes than the record, a unit out of range slashed, or the unit left
    // hidden, untargetable or channelling after the last one.
    StatCase{"SanguineSlashCutsTheOnlyUnitInRangeSevenTimesUnseen",
             [](StatPassiveTest& t) {
                 abilities::SanguineSlashReference asset;
                 asset.record.range = 1.5f;
                 auto& c = t.Add<SanguineSlashComponent>("Slash", asset);
                 c.rangeCollider = &t.Circle(c, 1.0f);
                 c.layerMask = ~0u;
                 c.delayBetweenSlashes = 0.1f;
                 c.endDelay = 0.2f;
                 TestUnit near = t.Enemy(0, 1, 10000), far = t.Enemy(0, 2.5f, 10000);
                 HitCount cuts{near}, missed{far};
                 t.Start();
                 EXPECT_FLOAT_EQ(c.rangeCollider->radius, 1.5f);
                 t.FillEnergy();
                 t.Seconds(0.2);
                 EXPECT_FALSE(t.hero.health->Targetable());
                 EXPECT_TRUE(t.system->IsChanneling());
                 t.Seconds(1.0);
                 EXPECT_EQ(cuts.hits, 7);
                 EXPECT_GE(cuts.least, 0.6 * FamilyArena::kHeroDamage - 1e-6);
                 EXPECT_EQ(missed.hits, 0);
                 EXPECT_TRUE(t.hero.health->Targetable());
                 EXPECT_FALSE(t.system->IsChanneling());
                 EXPECT_EQ(t.system->Energy(), 0);
             }},
    // Fault: a cast with nobody in range skipping its end delay, or hanging hidden.
    StatCase{"SanguineSlashWithNobodyInRangeStillWaitsItsEndDelay",
             [](StatPassiveTest& t) {
                 abilities::SanguineSlashReference asset;
                 auto& c = t.Add<SanguineSlashComponent>("Slash", asset);
                 c.rangeCollider = &t.Circle(c, 1.0f);
                 c.endDelay = 0.5f;
                 t.Start();
                 t.FillEnergy();
                 t.Seconds(0.3);
                 EXPECT_FALSE(t.hero.health->Targetable());
                 t.Seconds(0.3);
                 EXPECT_TRUE(t.hero.health->Targetable());
             }},
    // Fault: units outside pushed, the push not scaled by the record, or the area left on.
    StatCase{"ThisIsDeathPushesEveryUnitInItsAreaOnce",
             [](StatPassiveTest& t) {
                 abilities::ThisIsDeathReference asset;
                 asset.record.force = 5;
                 auto& c = t.Add<ThisIsDeathComponent>("Death", asset);
                 c.collider2D = &t.Circle(c, 1.5f);
                 c.layerMask = ~0u;
                 c.force = {0, 2};
                 c.abilityEffectTiming = 0.05f;
                 c.animationDuration = 0.5f;
                 TestUnit a = t.Enemy(0, 1, 1000), far = t.Enemy(3, 4, 1000);
                 for (TestUnit* u : {&a, &far}) {
                     auto& body = u->object->AddComponent<engine::Rigidbody>();
                     body.drag = 0;  // keeps the velocity the push gave
                     u->health->rigidbody2D = &body;
                 }
                 t.Start();
                 t.Aim(a.health);
                 t.FillEnergy();
                 t.Seconds(0.6);  // the first cast waits one cast time
                 EXPECT_FLOAT_EQ(a.health->rigidbody2D->velocity.y, 10.0f);
                 EXPECT_FLOAT_EQ(far.health->rigidbody2D->velocity.y, 0.0f);
                 EXPECT_FALSE(c.collider2D->enabled());
                 EXPECT_EQ(t.system->Energy(), 0);
             }},
};
INSTANTIATE_TEST_SUITE_P(MinionUltimates, StatCases, ::testing::ValuesIn(kUltimates),
                         [](const auto& p) { return p.param.name; });

const StatCase kMovers[] = {
    // Fault: the strongest or the farther weak one chosen first, a unit passed twice damaged
    // twice, or the shift's invulnerability and untargetability not matching its duration.
    StatCase{"PhaseShiftGoesForTheNearerWeakestAndDamagesEachOnce",
             [](StatPassiveTest& t) {
                 abilities::PhaseShiftReference asset;
                 asset.record.cooldown = 0.5f;
                 asset.record.invulnerableDuration = 1;
                 auto& c = t.Add<PhaseComponent>("Phase", asset);
                 c.collider2D = &t.Circle(c, 0.3f);
                 c.positionOffset = {};
                 TestUnit strong = t.Enemy(0, 1, 100), farWeak = t.Enemy(0, 4, 50),
                          nearWeak = t.Enemy(1, 2, 50);
                 HitCount hits{nearWeak};
                 t.Start();
                 EXPECT_FALSE(c.collider2D->enabled());
                 t.Seconds(0.6);
                 ASSERT_TRUE(c.phaseShifting);
                 EXPECT_TRUE(c.collider2D->enabled());
                 EXPECT_FALSE(t.hero.health->Targetable());
                 EXPECT_TRUE(t.hero.effects->HasStatus(StatusEffectType::Invulnerable));
                 EXPECT_EQ(c._target.get(), nearWeak.health);
                 c.OnTriggerEnter(t.Body(nearWeak));
                 c.OnTriggerEnter(t.Body(nearWeak));
                 EXPECT_EQ(hits.hits, 1);
                 t.Seconds(1.0 / 30);
                 EXPECT_EQ(c._target.get(), farWeak.health);  // the one hit is never chosen again
                 t.Seconds(1.0);
                 EXPECT_FALSE(c.phaseShifting);
                 EXPECT_TRUE(t.hero.health->Targetable());
                 EXPECT_FALSE(t.hero.effects->HasStatus(StatusEffectType::Invulnerable));
                 EXPECT_FALSE(t.system->IsChanneling());
                 static_cast<void>(strong);
             }},
    // Fault: the strike not growing with the run, the charge not ending on the other side's
    // touch, or an ally stopping it.
    StatCase{"RunningStartStrikesByTheShareOfItsRampItRan",
             [](StatPassiveTest& t) {
                 abilities::RunningStartReference asset;
                 asset.record.rampUpDuration = 3;
                 asset.record.damage = 2;
                 auto& c = t.Add<RunningStartComponent>("Run", asset);
                 t.Circle(c, 0.3f);
                 c.aoe = &t.Circle(c, 1.5f);
                 c.layermask = ~0u;
                 c.abilityEffectTiming = 0.05f;
                 TestUnit ally = MakeUnit(*t.scene, 1000, true, LookUpType::Minions);
                 TestUnit foe = t.Enemy(0, 1, 100000);
                 HitCount hits{foe};
                 t.Start();
                 t.FillEnergy();
                 ASSERT_TRUE(c.Channeling());
                 t.Seconds(1.5);
                 c.OnTriggerEnter(t.Body(ally));
                 EXPECT_TRUE(c.Channeling());
                 c.OnTriggerEnter(t.Body(foe));
                 EXPECT_FALSE(c.Channeling());
                 EXPECT_NEAR(c._hitProgress, 0.5f, 0.02f);
                 t.Seconds(0.2);
                 ASSERT_EQ(hits.hits, 1);
                 // Half the ramp: half of twice the unit's 40 (the arena's hero never crits).
                 EXPECT_NEAR(hits.least, 40, 1.0);
                 EXPECT_FALSE(c._waitingForAnimationEvent);
             }},
};
INSTANTIATE_TEST_SUITE_P(Movers, StatCases, ::testing::ValuesIn(kMovers),
                         [](const auto& p) { return p.param.name; });

// Fault: a minion-side unit dying counted by an enemy-side owner.
TEST_F(StatPassiveTest, InspireOnAnEnemyCountsEnemyDeaths) {
    TestUnit captain = Enemy(1, 1, 1000);
    engine::SceneObject& holderE = captain.object->CreateChild("Abilities");
    auto& sys = holderE.AddComponent<AbilitySystem>();
    sys._statusEffects = captain.effects;
    abilities::InspireReference asset;
    auto& c = holderE.CreateChild("Inspire").AddComponent<InspireComponent>();
    c.ability = &asset;
    Start();
    sys.Control(std::make_shared<BattleEnemy>(EnemyType::Infantry, 10.0, 1000.0, 50.0),
                captain.health);
    RunFrames(1);
    misc::TargetLookup::OnMinionDied.Raise();
    misc::TargetLookup::OnEnemyDied.Raise();
    misc::TargetLookup::OnEnemyDied.Raise();
    EXPECT_EQ(c.stacks, 2);
    EXPECT_NEAR(captain.effects->StatModifier(StatType::DamagePercent), 1.04f, 1e-5);
}

}  // namespace
}  // namespace dusk::test
