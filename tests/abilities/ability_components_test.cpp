// The ability component bases: start-up with the unit, cast timings scaled by attack speed,
// the animator slots, cooldown passives, animation-driven casts and per-difficulty values.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/effects/EffectOrigin.h"
#include "abilities/effects/StatEffect.h"
#include "abilities/framework/AbilityWithCooldownComponent.h"
#include "abilities/framework/DifficultySettings.h"
#include "abilities/framework/TriggerAbilityComponent.h"
#include "abilities/records/AbilityReferences.h"
#include "battle/units/BattleEnemy.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "tests/battle/TestUnits.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using namespace dusk::battle;

// A swipe that counts its effects.
class CountingSwipe : public TriggerAbilityComponent<abilities::Swipe> {
  public:
    int effects = 0;
    int initializations = 0;

  protected:
    // The base effect is not called, so the swipe only counts here and strikes nothing.
    void AbilityEffect() override { ++effects; }
    // The base runs first, so the count rises only after the component's own start-up has been
    // carried out.
    void OnInitialized() override {
        TriggerAbilityComponent::OnInitialized();
        ++initializations;
    }
};

class CountingTaunt : public AbilityWithCooldownComponent<Taunt> {};

class ComponentsTest : public EngineTest {
  protected:
    // The holder is switched off before any ability is added, so the swipe can be given its asset,
    // timings and cooldown before it first becomes active. Tests change further fields, such as
    // keepFiring, before they call Start for the same reason.
    void SetUp() override {
        EngineTest::SetUp();
        scene = &LoadEmptyScene();
        unit = MakeUnit(*scene, 1000, true, LookUpType::Minions);
        holder = &unit.object->CreateChild("Abilities");
        holder->SetActive(false);
        system = &holder->AddComponent<AbilitySystem>();
        system->_statusEffects = unit.effects;
        slot = &holder->CreateChild("Swipe");
        swipe = &slot->AddComponent<CountingSwipe>();
        swipe->ability = &swipeAsset;
        swipe->animationDuration = 1;
        swipe->abilityEffectTiming = 0.5f;
        swipeAsset.record.cooldown = 2;
    }
    // Start-up takes two steps in this order: the holder becomes active, then Control hands the
    // system its unit and health. Activation alone does not initialise the abilities.
    void Start() {
        holder->SetActive(true);
        system->Control(std::make_shared<BattleEnemy>(EnemyType::Infantry, 10.0, 1000.0, 50.0),
                        unit.health);
    }
    // The modifier is stored as a difference from normal speed, so a factor of 1.5 is passed on as
    // 0.5 and a factor of 0.5 as -0.5.
    void AttackSpeed(float factor) {
        unit.effects->UpdateStatEffect(std::make_shared<StatEffect>(
            EffectOrigin::Of(&origin), StatType::AttackSpeed, factor - 1, 0));
    }
    engine::Scene* scene = nullptr;
    TestUnit unit;
    engine::SceneObject* holder = nullptr;
    engine::SceneObject* slot = nullptr;
    AbilitySystem* system = nullptr;
    CountingSwipe* swipe = nullptr;
    abilities::SwipeReference swipeAsset;
    // Only the address of this field is used, as the identity of the effects that the tests put on
    // the unit.
    int origin = 0;
};

struct TimingCase {
    std::string name;
    float attackSpeed, animationSpeed, cooldown;
};
// googletest calls this to print a parameter in its messages; without it a failing case would show
// up as raw bytes.
void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }
class TimingTest : public ComponentsTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(TimingTest, CooldownFollowsAttackSpeed) {
    Start();
    AttackSpeed(GetParam().attackSpeed);
    EXPECT_NEAR(swipe->AnimationSpeed(), GetParam().animationSpeed, 1e-4);
    // The expected values fit 2 x (2 - attack speed) + 1 / animation speed, from the swipe's
    // cooldown of 2 and its clip of 1. Normal speed gives 2 + 1 = 3, speed 1.5 gives 1 + 0.667,
    // and speed 0.5 gives 3 + 1 because the clip is not slowed.
    EXPECT_NEAR(swipe->Cooldown(), GetParam().cooldown, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimingTest,
                         ::testing::Values(TimingCase{"Normal", 1, 1, 3},
                                           TimingCase{"Faster", 1.5f, 1.5f, 1.667f},
                                           TimingCase{"SlowerKeepsTheAnimation", 0.5f, 1, 4}),
                         [](const auto& p) { return p.param.name; });

TEST_F(ComponentsTest, WaitsForTheUnitAndInitialisesOnceAcrossReEnables) {
    holder->SetActive(true);
    EXPECT_EQ(swipe->initializations, 0);  // the unit has not started
    Start();
    EXPECT_EQ(swipe->initializations, 1);
    for (int i = 0; i < 3; ++i) {  // a channel switches the attack object off and on
        slot->SetActive(false);
        slot->SetActive(true);
    }
    EXPECT_EQ(swipe->initializations, 1);
    EXPECT_EQ(swipe->SelfTarget(), unit.health);
    EXPECT_EQ(&swipe->Ability(), &swipeAsset.record);  // the asset's own record
}

TEST_F(ComponentsTest, KeepFiringHitsOncePerEventAfterReEnables) {
    swipe->keepFiring = true;
    Start();
    RunFrames(1);  // the unit stands on the field from its first frame
    for (int i = 0; i < 3; ++i) {
        slot->SetActive(false);
        slot->SetActive(true);
    }
    // Each re-enable must leave one subscription to the event behind. If the old ones stayed, this
    // single event would count several effects.
    system->AnimationEventHandler({"Hit", {}});
    EXPECT_EQ(swipe->effects, 1);
    // Time already spent up to the effect is taken off the full cooldown: 3 in all, less the
    // effect timing of 0.5, leaves 2.5.
    EXPECT_NEAR(swipe->CurrentCooldown(), 3 - 0.5, 1e-4);
    // Destroying the component must also end its subscription, or the next event would call into a
    // dead object. The swipe pointer dangles from here on, so only the system is used.
    engine::Engine::DestroyNow(*swipe);
    system->AnimationEventHandler({"Hit", {}});  // nobody left to hit
}

TEST_F(ComponentsTest, CastsAfterOneCooldownAndTheEffectLandsOnTime) {
    Start();
    RunFrames(1);
    const double start = engine::Time::time();
    while (swipe->effects == 0 && engine::Time::time() - start < 10) RunFrames(1);
    EXPECT_NEAR(engine::Time::time() - start, 3 + 0.5, 0.05);  // cooldown, then the effect
    // One more second is shorter than a further cooldown, so a second effect here would mean that
    // one cast had struck twice.
    RunFrames(60);
    EXPECT_EQ(swipe->effects, 1);
}

TEST_F(ComponentsTest, FearOrStunStopsTheCast) {
    Start();
    unit.effects->UpdateEffect(
        std::make_shared<StatusEffect>(EffectOrigin::Of(&origin), StatusEffectType::Stunned, 0));
    // 300 frames are five seconds, well past the 3.5 at which an unhindered swipe lands. The
    // cooldown below zero shows that the ability was ready and that the stun alone held it back.
    RunFrames(300);
    EXPECT_EQ(swipe->effects, 0);
    EXPECT_LT(swipe->CurrentCooldown(), 0);
}

// The unit's animator: an idle state and an attack state tagged "Attack", with every trigger.
class AnimatedComponentsTest : public ComponentsTest {
  protected:
    void SetUp() override {
        ComponentsTest::SetUp();
        for (const char* t :
             {"autoAttack", "smallAttack", "cleaveAttack", "ultAttack", "startDash", "stopDash"})
            controller.parameters.push_back({t, engine::AnimatorParameterType::Trigger, 0});
        controller.parameters.push_back({"attackSpeed", engine::AnimatorParameterType::Float, 1});
        engine::AnimatorState idle;
        idle.name = "Idle";
        idle.length = 1;
        idle.loop = true;
        // The copy takes over length and loop as well, so the attack state keeps playing until a
        // test leaves it with Play.
        engine::AnimatorState attack = idle;
        attack.name = "AutoAttack";
        attack.tag = "Attack";
        controller.states = {idle, attack};
        controller.Compile();
        animator = &unit.object->AddComponent<engine::Animator>();
        animator->controller = &controller;
        system->_animator = animator;
    }
    bool Set(const char* trigger) const { return animator->IsTriggerSet(trigger); }
    engine::AnimatorController controller;
    engine::Animator* animator = nullptr;
};

// A slot other than None first clears the attack triggers and then sets its own, so an older
// attack request cannot fire later. The dash triggers stay outside that reset, and None returns
// without touching anything.
TEST_F(AnimatedComponentsTest, TriggerBySlotSetsOnlyItsTrigger) {
    Start();
    animator->SetTrigger("smallAttack");
    swipe->TriggerBySlot(AbilityTrigger::None);
    EXPECT_TRUE(Set("smallAttack"));  // untouched
    animator->SetTrigger("stopDash");
    swipe->TriggerBySlot(AbilityTrigger::Dash);
    EXPECT_FALSE(Set("smallAttack"));
    EXPECT_TRUE(Set("startDash"));
    EXPECT_TRUE(Set("stopDash"));  // the dash triggers are not reset
    swipe->TriggerBySlot(AbilityTrigger::CleaveAttack);
    EXPECT_TRUE(Set("cleaveAttack"));
    EXPECT_TRUE(Set("startDash"));
}

TEST_F(AnimatedComponentsTest, NoCastWhileAnAttackAnimationPlays) {
    Start();
    RunFrames(1);
    animator->Play("AutoAttack");
    RunFrames(250);  // past the cooldown
    EXPECT_LT(swipe->CurrentCooldown(), 0);
    EXPECT_EQ(swipe->effects, 0);
    animator->Play("Idle");
    // 40 frames are about 0.67 seconds: enough for the waiting cast to start and reach its effect
    // at 0.5, too short for a second one.
    RunFrames(40);
    EXPECT_EQ(swipe->effects, 1);
}

TEST(AbilitySlotTest, StateNamesOfTheSlots) {
    using C = AbilityComponent<Ability>;
    EXPECT_EQ(C::AnimatorStateName(AbilityTrigger::AutoAttack), "AutoAttack");
    EXPECT_EQ(C::AnimatorStateName(AbilityTrigger::UltAttack), "UltAttack");
    EXPECT_EQ(C::AnimatorStateName(AbilityTrigger::Dash), "");
    EXPECT_EQ(C::AnimatorStateName(AbilityTrigger::None), "");
}

TEST_F(ComponentsTest, CooldownPassiveWaitsFromGameStart) {
    auto& taunt = slot->AddComponent<CountingTaunt>();
    Taunt record;
    record.cooldown = 0.5f;
    abilities::TauntReference asset;
    asset.record = record;
    taunt.ability = &asset;
    taunt.OnCreate();
    Start();
    EXPECT_TRUE(taunt.OnCooldown());
    // The cooldown of 0.5 lasts 30 frames, so one more frame puts the check clearly behind its
    // end.
    RunFrames(31);
    EXPECT_FALSE(taunt.OnCooldown());
    taunt.Use();
    EXPECT_TRUE(taunt.OnCooldown());
}

// A difficulty listed twice yields its earlier value, here 0.5 and not 0.9. One that is not listed
// yields an empty optional, so callers must check before they read it.
TEST(DifficultySettingsTest, TheFirstEntryOfADifficultyWins) {
    DifficultySettings<float> rain;
    rain.values = {{0.1f, StageDifficulty::Normal},
                   {0.5f, StageDifficulty::Hell},
                   {0.9f, StageDifficulty::Hell}};
    EXPECT_EQ(rain.Value(StageDifficulty::Hell), 0.5f);
    EXPECT_EQ(rain.Value(StageDifficulty::Normal), 0.1f);
    EXPECT_FALSE(rain.Value(StageDifficulty::Impossible).has_value());
}

}  // namespace
}  // namespace dusk::test
