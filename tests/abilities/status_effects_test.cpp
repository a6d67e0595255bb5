// Status effects: stacking, refresh, expiry and ticks, stat sums, and the burn count.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "tests/battle/TestUnits.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using namespace dusk::battle;

class StatusEffectsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        BurnEffect::ResetGlobalStack();
        unit = MakeUnit(LoadEmptyScene(), 1000);
        RunFrames(1);
        effects = unit.effects;
        effects->StatModifierChanged.AddLambda(
            [this](StatusEffectsComponent*, StatType s) { changed.push_back(s); });
        effects->StatusEffectsChanged.AddLambda([this] { ++listChanges; });
    }
    TestUnit unit;
    StatusEffectsComponent* effects = nullptr;
    std::vector<StatType> changed;
    int listChanges = 0;
    int originA = 0, originB = 0;  // two distinct origins
};

TEST_F(StatusEffectsTest, SameOriginRefreshesDifferentOriginsAdd) {
    effects->UpdateStatEffect(
        std::make_shared<StatEffect>(EffectOrigin::Of(&originA), StatType::Dodge, 0.1f, 5));
    effects->UpdateStatEffect(
        std::make_shared<StatEffect>(EffectOrigin::Of(&originA), StatType::Dodge, 0.3f, 9));
    ASSERT_EQ(effects->statEffects().size(), 1u);
    EXPECT_FLOAT_EQ(effects->statEffects()[0]->duration, 9);
    EXPECT_FLOAT_EQ(effects->StatModifier(StatType::Dodge), 0.3f);
    EXPECT_EQ(changed, (std::vector<StatType>{StatType::Dodge, StatType::Dodge}));
    effects->UpdateStatEffect(
        std::make_shared<StatEffect>(EffectOrigin::Of(&originB), StatType::Dodge, 0.2f, 0));
    EXPECT_FLOAT_EQ(effects->StatModifier(StatType::Dodge), 0.5f);
    effects->UpdateStatEffect(std::make_shared<StatEffect>(nullptr, StatType::Dodge, 0.1f, 0));
    effects->UpdateStatEffect(std::make_shared<StatEffect>(nullptr, StatType::Dodge, 0.1f, 0));
    EXPECT_EQ(effects->statEffects().size(), 4u);  // no origin never matches
}

TEST_F(StatusEffectsTest, DefaultsOfTheStats) {
    const std::pair<StatType, float> cases[] = {
        {StatType::Health, 0},
        {StatType::HealthPercent, 1},
        {StatType::CriticalChance, 0.05f},
        {StatType::CriticalDamage, 0.5f},
        {StatType::AttackSpeed, 1},
        {StatType::MovementSpeed, 1},
        {StatType::Parry, 0},
        {StatType::DefenceReduction, 1},
    };
    for (auto [stat, value] : cases) EXPECT_FLOAT_EQ(effects->StatModifier(stat), value);
}

TEST_F(StatusEffectsTest, FearRefreshKeepsDurationAndAHitEndsAllFear) {
    auto first =
        std::make_shared<StatusEffect>(EffectOrigin::Of(&originA), StatusEffectType::Fear, 2);
    effects->UpdateEffect(first);
    RunFrames(30);
    effects->UpdateEffect(
        std::make_shared<StatusEffect>(EffectOrigin::Of(&originA), StatusEffectType::Fear, 60));
    EXPECT_EQ(effects->StatusEffects().size(), 1u);
    EXPECT_FLOAT_EQ(first->duration, 2);
    EXPECT_NEAR(first->activatedAt, engine::Time::time(), 1e-4);
    effects->UpdateEffect(
        std::make_shared<StatusEffect>(EffectOrigin::Of(&originB), StatusEffectType::Fear, 0));
    EXPECT_EQ(effects->StatusEffects().size(), 2u);
    EXPECT_TRUE(effects->AttackInhibit());
    EXPECT_TRUE(effects->MovementInhibit());
    TakeDamageInfo hit(nullptr, 5, 0, true, true);
    unit.health->TakeDamage(hit);
    EXPECT_TRUE(effects->StatusEffects().empty());
    EXPECT_FALSE(effects->IsFeared());
}

TEST_F(StatusEffectsTest, StunAndFearDriveTheAnimatorBool) {
    auto& animator = unit.object->AddComponent<engine::Animator>();
    animator.controller =
        &engine::Resources::Load<engine::AnimatorController>("battle/animators/Melee");
    effects->_animator = &animator;
    auto stun =
        std::make_shared<StatusEffect>(EffectOrigin::Of(&originA), StatusEffectType::Stunned, 0);
    effects->UpdateEffect(stun);
    effects->UpdateEffect(
        std::make_shared<StatusEffect>(EffectOrigin::Of(&originB), StatusEffectType::Fear, 0));
    EXPECT_TRUE(animator.GetBool("isStunned"));
    effects->RemoveEffect(stun.get());
    EXPECT_TRUE(animator.GetBool("isStunned"));
    effects->RemoveFear();
    EXPECT_FALSE(animator.GetBool("isStunned"));
}

TEST_F(StatusEffectsTest, ExpiryIsStrictAndRaisesTheStatChange) {
    effects->UpdateStatEffect(std::make_shared<StatEffect>(EffectOrigin::Of(&originA),
                                                           StatType::AttackSpeed, 0.5f, 0.5f));
    const double until = engine::Time::time() + 0.5;
    changed.clear();
    listChanges = 0;
    while (engine::Time::time() + 1.0 / 60 <= until) {
        RunFrames(1);
        EXPECT_FLOAT_EQ(effects->StatModifier(StatType::AttackSpeed), 1.5f);
    }
    RunFrames(2);
    EXPECT_FLOAT_EQ(effects->StatModifier(StatType::AttackSpeed), 1.0f);
    EXPECT_FALSE(effects->HasStat(StatType::AttackSpeed));
    EXPECT_EQ(listChanges, 1);
    // The sweep tells cached readers (attack speed, crits) that the stat moved.
    EXPECT_EQ(changed, (std::vector<StatType>{StatType::AttackSpeed}));
}

TEST_F(StatusEffectsTest, RemovingAnAbsentEffectRaisesNothing) {
    StatusEffect stray(nullptr, StatusEffectType::Fear, 0);
    effects->RemoveEffect(&stray);
    effects->RemoveEffect(EffectOrigin::Of(&originA));
    EXPECT_EQ(listChanges, 0);
    EXPECT_TRUE(changed.empty());
}

TEST_F(StatusEffectsTest, BloodLustStacksAndRaisesTheChange) {
    effects->UpdateEffect(std::make_shared<BloodLustEffect>(0.05f, 0.01f, 10, 0));
    effects->UpdateEffect(std::make_shared<BloodLustEffect>(0.05f, 0.01f, 10, 0));
    effects->UpdateEffect(std::make_shared<BloodLustEffect>(0.9f, 0.9f, 10, 0));
    EXPECT_EQ(effects->BloodLustStacks(), 3);
    EXPECT_FLOAT_EQ(effects->StatModifier(StatType::AttackSpeed), 1.15f);
    EXPECT_FLOAT_EQ(effects->StatModifier(StatType::DamagePercent), 1.03f);
    EXPECT_EQ(std::count(changed.begin(), changed.end(), StatType::AttackSpeed), 3);
    auto big = std::make_shared<BloodLustEffect>(0.05f, 0.01f, 10, 0);
    big->stacks = 6;
    effects->UpdateEffect(big);  // becomes 6 - 1, then stacks once
    EXPECT_EQ(effects->BloodLustStacks(), 6);
    BloodLustEffect four(0.05f, 0.01f, 10, 0);
    for (int i = 0; i < 3; ++i) four.Stack();
    EXPECT_FLOAT_EQ(four.AttackSpeedModifier(), 0.2f);
    EXPECT_FLOAT_EQ(four.DamageModifier(), 0.04f);
}

TEST_F(StatusEffectsTest, BleedDamagePerTickTable) {
    struct Case {
        std::vector<double> appliers;
        int stacks;
        size_t entries;
        double perTick;
    };
    const Case cases[] = {
        {{100}, 1, 1, 10},
        {{1}, 1, 1, 5},
        {{100, 100, 100}, 3, 3, 90},
        {std::vector<double>(10, 100), 10, 9, 9 * 100},
        {std::vector<double>(11, 100), 10, 9, 9 * 100},
    };
    for (const Case& c : cases) {
        TestUnit target = MakeUnit(*engine::Scenes::Active(), 1000);
        for (double d : c.appliers) target.effects->UpdateEffect(std::make_shared<BleedEffect>(d));
        ASSERT_TRUE(target.effects->HasBleed());
        EXPECT_EQ(target.effects->BleedStacks(), c.stacks);
        EXPECT_EQ(target.effects->Bleed()->attackers.size(), c.entries);
        EXPECT_NEAR(target.effects->Bleed()->DamagePerTick(1000), c.perTick, 1e-4);
    }
}

TEST_F(StatusEffectsTest, BleedTicksEverySecondAndRunsOut) {
    effects->UpdateEffect(std::make_shared<BleedEffect>(100));
    const double start = unit.health->Health();
    RunFrames(61);  // just past one second
    EXPECT_NEAR(unit.health->Health(), start - 10, 1e-6);
    RunFrames(60);
    EXPECT_NEAR(unit.health->Health(), start - 20, 1e-6);
    RunFrames(60 * 10);
    EXPECT_FALSE(effects->HasBleed());
    const double after = unit.health->Health();
    RunFrames(120);
    EXPECT_DOUBLE_EQ(unit.health->Health(), after);
}

TEST_F(StatusEffectsTest, BurnTicksAndTheBattleWideCount) {
    effects->UpdateEffect(std::make_shared<BurnEffect>(100));
    effects->UpdateEffect(std::make_shared<BurnEffect>(50));
    EXPECT_EQ(BurnEffect::GlobalStacks(), 2);
    int heard = -1;
    const int id = BurnEffect::AddGlobalStacksChanged([&](int32_t n) { heard = n; });
    EXPECT_EQ(heard, 2);
    const double start = unit.health->Health();
    RunFrames(60 * 3 + 2);
    EXPECT_NEAR(unit.health->Health(), start - 30, 1e-6);
    engine::Engine::DestroyNow(*unit.object);
    EXPECT_EQ(BurnEffect::GlobalStacks(), 0);
    EXPECT_EQ(heard, 0);
    BurnEffect::RemoveGlobalStacksChanged(id);
}

TEST_F(StatusEffectsTest, StackAtTheLimitRestartsTheClock) {
    StackEffect e(nullptr, 2, StatusEffectType::Bleed, 5);
    e.Stack();
    e.Stack();
    EXPECT_EQ(e.stacks, 2);
    RunFrames(10);
    e.Stack();
    EXPECT_EQ(e.stacks, 2);
    EXPECT_NEAR(e.activatedAt, engine::Time::time(), 1e-4);
}

}  // namespace
}  // namespace dusk::test
