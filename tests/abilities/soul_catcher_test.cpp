// The soul catcher's essence: souls handed out in turn, their flight, spending over the beam,
// and the four abilities that read the stacks; then the shipped template in a real fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "abilities/components/SoulCatcherComponents.h"
#include "abilities/framework/AbilityCasts.h"
#include "abilities/records/AbilityReferences.h"
#include "battle/units/UnitPrefabs.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/fx/LineRenderer.h"
#include "engine/physics/PhysicsLayers.h"
#include "tests/abilities/FamilyArena.h"
#include "tests/abilities/FrameworkArena.h"

namespace dusk::test {
namespace {

using namespace dusk::battle;
using namespace dusk::abilities;

// Stack counts an eater reported, in order.
struct StackLog {
    std::vector<int32_t> seen;
    void On(int32_t n) { seen.push_back(n); }
};

class SoulCatcherTest : public FamilyArena {
  protected:
    void SetUp() override {
        FamilyArena::SetUp();
        ASSERT_TRUE(UnitPrefabs::RegisterAll().ok());  // the soul's effect
        SoulCatcherEssenceDistributor::Reset();
        eaterAsset.record.MaxStacks = 10;
        eater = &Slot("EssenceEater").AddComponent<SoulCatcherEssenceEaterComponent>();
        eater->ability = &eaterAsset;
        eater->_animationTime = 0.25f;
        eater->_speedDistanceFalloff = 1;  // every soul flies 0.25 s
    }
    void TearDown() override {
        SoulCatcherEssenceDistributor::Reset();
        FamilyArena::TearDown();
    }
    // An enemy on the layer the beam and the blast hit.
    TestUnit Foe(float x, float y, double hp = 1000) {
        TestUnit u = Enemy(x, y, hp);
        u.object->layer = engine::PhysicsLayers::NameToLayer("enemy");
        return u;
    }
    // A second soul catcher's eater on its own object, started.
    SoulCatcherEssenceEaterComponent& OtherEater() {
        auto& e = scene->CreateObject("other").AddComponent<SoulCatcherEssenceEaterComponent>();
        e.ability = &eaterAsset;
        e._animationTime = 0.25f;
        e._speedDistanceFalloff = 1;
        return e;
    }
    void Souls(int n) {
        for (int i = 0; i < n; ++i) SoulCatcherEssenceDistributor::OnEnemyDied({0, 2, 0});
        RunFrames(20);
    }
    static double Lost(const TestUnit& u) { return u.health->MaxHealth() - u.health->Health(); }

    SoulCatcherEssenceEaterComponent* eater = nullptr;
    SoulCatcherEssenceEaterReference eaterAsset;
};

// Catches a rotation that restarts or sticks on one catcher, a maxed or beaming catcher still
// fed, and a soul in flight not counted against the cap.
TEST_F(SoulCatcherTest, DeathsGoInTurnToTheCatchersThatCanTakeASoul) {
    Start();
    SoulCatcherEssenceEaterComponent& other = OtherEater();
    RunFrames(1);
    ASSERT_EQ(SoulCatcherEssenceDistributor::Subscribers(), 2u);
    Souls(4);
    EXPECT_EQ(eater->StoredStacks(), 2);
    EXPECT_EQ(other.StoredStacks(), 2);

    other.StartUsingEssence();  // beaming: skipped, the turn goes on over the others
    Souls(3);
    EXPECT_EQ(eater->StoredStacks(), 5);
    EXPECT_EQ(other.StoredStacks(), 2);
    other.StopUsingEssence();

    eater->SetStacks(9);
    SoulCatcherEssenceDistributor::OnEnemyDied({0, 2, 0});
    SoulCatcherEssenceDistributor::OnEnemyDied({0, 2, 0});
    // One of the two is on its way to the first: 9 stored and 1 coming is the cap.
    const bool firstGotOne = eater->IncomingStacks() == 1;
    if (firstGotOne) {
        EXPECT_TRUE(eater->Maxed());
        EXPECT_FALSE(eater->CanReceiveEssence());
        EXPECT_EQ(eater->Stacks(), 10);
    }
    RunFrames(20);
    EXPECT_EQ(eater->StoredStacks() + other.StoredStacks(), 9 + 2 + 2);
    EXPECT_LE(eater->StoredStacks(), 10);

    eater->SetStacks(10);
    other.SetStacks(10);
    Souls(1);  // nobody can take it: lost
    EXPECT_EQ(eater->StoredStacks(), 10);
}

// Catches a distributor that keeps listening with nobody enlisted, or a destroyed catcher
// still chosen.
TEST_F(SoulCatcherTest, TheDistributorListensOnlyWhileACatcherIsEnlisted) {
    EXPECT_FALSE(SoulCatcherEssenceDistributor::Listening());
    Start();
    EXPECT_TRUE(SoulCatcherEssenceDistributor::Listening());
    SoulCatcherEssenceEaterComponent& other = OtherEater();
    RunFrames(1);
    engine::Engine::DestroyNow(eater->object());
    EXPECT_EQ(SoulCatcherEssenceDistributor::Subscribers(), 1u);
    Souls(2);
    EXPECT_EQ(other.StoredStacks(), 2);
    engine::Engine::DestroyNow(other.object());
    EXPECT_FALSE(SoulCatcherEssenceDistributor::Listening());
    SoulCatcherEssenceDistributor::OnEnemyDied({0, 0, 0});  // nothing to give it to
}

// Catches a soul counted twice, one added before it lands, a subscriber that misses the current
// count, and a soul destroyed on its way still counted as coming.
TEST_F(SoulCatcherTest, ASoulFliesInAndAddsOneStackWhenItLands) {
    eater->_effectTemplate = "battle/effects/SoulCatcherSoul";
    Start();
    eater->SetStacks(3);
    StackLog log;
    eater->AddStacksChanged(&log, &StackLog::On);
    EXPECT_EQ(log.seen, std::vector<int32_t>{3});  // told at once

    SoulCatcherEssenceDistributor::OnEnemyDied({4, 0, 0});
    SoulCatcherEssenceDistributor::OnEnemyDied({0, 3, 0});
    EXPECT_EQ(eater->Stacks(), 5);
    EXPECT_EQ(eater->StoredStacks(), 3);
    EXPECT_EQ(eater->SoulsInFlight(), 2u);
    RunFrames(5);
    EXPECT_EQ(eater->StoredStacks(), 3);  // still on the way
    RunFrames(20);
    EXPECT_EQ(eater->StoredStacks(), 5);
    EXPECT_EQ(eater->SoulsInFlight(), 0u);
    EXPECT_EQ(log.seen, (std::vector<int32_t>{3, 4, 5}));

    SoulCatcherEssenceDistributor::OnEnemyDied({0, 3, 0});
    RunFrames(2);
    ASSERT_EQ(eater->SoulsInFlight(), 1u);
    for (engine::SceneObject* root : scene->roots())
        if (root->name.find("SoulCatcherSoul") != std::string::npos)
            engine::Engine::DestroyNow(*root);
    RunFrames(20);
    EXPECT_EQ(eater->StoredStacks(), 5);
    EXPECT_EQ(eater->IncomingStacks(), 0);  // not stuck as coming
    eater->RemoveStacksChanged(&log, &StackLog::On);
}

TEST_F(SoulCatcherTest, FlightTimeGrowsWithDistance) {
    eater->_animationTime = 0.5f;
    eater->_speedDistanceFalloff = 1.1f;
    EXPECT_FLOAT_EQ(eater->FlightTime(0), 0.5f);
    EXPECT_NEAR(eater->FlightTime(5), 0.5f + std::pow(1.1f, 5.0f) - 1, 1e-6);
}

// Catches fractions thrown away or spent twice, and stacks below 0.
TEST_F(SoulCatcherTest, SpendingTakesAShareOfTheStartingStacksAndCarriesFractions) {
    struct Case {
        int32_t stacks, ticks;
        std::vector<int32_t> after;  // stored stacks after each tick
    };
    const Case cases[] = {
        {10, 5, {8, 6, 4, 2, 0}},
        {3, 5, {3, 2, 2, 1, 0}},  // 0.6 a tick: the remainder spends one every other tick
        {0, 5, {0, 0, 0, 0, 0}},
        {1, 1, {0}},
    };
    Start();
    for (const Case& c : cases) {
        eater->SetStacks(c.stacks);
        eater->StartUsingEssence();
        EXPECT_FALSE(eater->CanReceiveEssence());
        std::vector<int32_t> after;
        for (int i = 0; i < c.ticks; ++i) {
            eater->UseEssence(1.0f / static_cast<float>(c.ticks));
            after.push_back(eater->StoredStacks());
        }
        eater->StopUsingEssence();
        EXPECT_EQ(after, c.after) << c.stacks << " stacks over " << c.ticks;
    }
    eater->SetStacks(-4);
    EXPECT_EQ(eater->StoredStacks(), 0);
    eater->SetStacks(40);
    EXPECT_EQ(eater->StoredStacks(), 10);
}

TEST_F(SoulCatcherTest, TheAutoAttackHitsHarderWithEveryStack) {
    SoulCatcherAutoReference autoAsset;
    autoAsset.record.damagePercentage = 2;
    autoAsset.record.DamageModifierPerStack = 0.1f;
    auto& a = Slot("SoulAuto").AddComponent<SoulCatcherAutoComponent>();
    a.ability = &autoAsset;
    a._essenceComponent = eater;
    Start();
    EXPECT_FLOAT_EQ(a.DamagePercentage(), 2);
    eater->SetStacks(5);
    EXPECT_FLOAT_EQ(a.DamagePercentage(), 2 * 1.5f);
}

// Catches a heal on every change (or on losses), health that stays raised after the stacks
// drain, and a body that never grows back.
TEST_F(SoulCatcherTest, TheGlutGrowsAndHealsOnlyWhenTheStacksRise) {
    SoulCatcherGlutReference glutAsset;
    glutAsset.record.MaxLifeIncreasePerStack = 0.1f;
    glutAsset.record.SizeIncreasePerStack = 0.1f;
    engine::SceneObject& body = hero.object->CreateChild("Body");
    auto& glut = Slot("Glut").AddComponent<SoulCatcherGlutComponent>();
    glut.ability = &glutAsset;
    glut._essenceComponent = eater;
    glut._growTarget = &body;
    glut._growTime = 0.1f;
    Start();
    eater->SetStacks(2);
    RunFrames(10);
    TakeDamageInfo hit(nullptr, 600, 3, false, false);
    hero.health->TakeDamage(hit);
    const double before = hero.health->Health();
    eater->SetStacks(5);
    // 3 stacks gained: 3 x the current health x 0.1, within the new maximum of 1000 x 1.5.
    EXPECT_NEAR(hero.health->Health(), before + 3 * before * 0.1, 1e-3);
    EXPECT_NEAR(hero.health->MaxHealth(), 1500, 1e-3);
    RunFrames(10);
    // The growth stops a frame short of its goal.
    EXPECT_NEAR(body.transform().localScale().x, 1.5f, 0.1f);

    const double healthAtFive = hero.health->Health();
    eater->SetStacks(0);
    EXPECT_LE(hero.health->Health(), healthAtFive);  // no heal on the way down
    EXPECT_NEAR(hero.health->MaxHealth(), 1000, 1e-3);
    RunFrames(10);
    EXPECT_NEAR(body.transform().localScale().x, 1.0f, 0.1f);
}

// Catches a blast that ignores the stacks, hits the soul catcher's own side or misses the
// circle's edge.
class SoulCatcherBlastTest : public SoulCatcherTest,
                             public ::testing::WithParamInterface<int32_t> {};

TEST_P(SoulCatcherBlastTest, TheDeathlyDepartureBlastsTheEnemiesAroundWhenTheCatcherGoes) {
    const int32_t stacks = GetParam();
    SoulCatcherDeathlyDepartureReference blastAsset;
    blastAsset.record.DamageModifierBase = 1;
    blastAsset.record.DamageModifierPerStack = 0.5f;
    blastAsset.record.AreaOfEffect = 2;
    auto& blast = Slot("Blast").AddComponent<SoulCatcherDeathlyDepartureComponent>();
    blast.ability = &blastAsset;
    blast._essenceComponent = eater;
    blast._layerMask = engine::PhysicsLayers::GetMask({"enemy"});
    int raised = 0;
    blast._destroyed.AddLambda([&raised] { ++raised; });
    TestUnit near = Foe(0, 1.5f);
    TestUnit far = Foe(0, 3.5f);
    TestUnit ally = MakeUnit(*scene, 1000, true, LookUpType::Minions);
    ally.object->transform().SetPosition({1, 0, 0});
    Start();
    eater->SetStacks(stacks);
    engine::Engine::DestroyNow(blast.object());
    EXPECT_EQ(raised, 1);
    EXPECT_NEAR(Lost(near), kHeroDamage * (1 + 0.5 * stacks), 1e-6);
    EXPECT_EQ(Lost(far), 0);
    EXPECT_EQ(Lost(ally), 0);
}

INSTANTIATE_TEST_SUITE_P(Stacks, SoulCatcherBlastTest, ::testing::Values(0, 4));

class SoulCatcherBeamTest : public SoulCatcherTest {
  protected:
    void SetUp() override {
        SoulCatcherTest::SetUp();
        ultAsset.record.DamageModifierPerStack = 1;
        ultAsset.record.Duration = 1;
        ultAsset.record.Cooldown = 10;
        ultAsset.record.Range = 4;
        ultAsset.record.DamageTicks = 5;
        engine::SceneObject& slot = Slot("Beam");
        ult = &slot.AddComponent<SoulCatcherNetherworldUnleashedComponent>();
        ult->ability = &ultAsset;
        ult->_essenceComponent = eater;
        ult->_waveOffsetAmplitude = 0;  // a straight beam: the cases aim it
        ult->_angleDrag = 1;
        ult->_beamWidth = 0.2f;
        line = &slot.CreateChild("Line").AddComponent<engine::LineRenderer>();
        line->startWidth = 0.3f;
        ult->_lineRenderer.emplace_back(line);
        soulAuto = &Slot("SoulAuto").AddComponent<SoulCatcherAutoComponent>();
        soulAuto->ability = &soulAutoAsset;
        soulAuto->_essenceComponent = eater;
        soulAuto->rangeCollider2D = reach;
        soulAuto->range = 3;
        soulAuto->layermask = ~0u;
        soulAuto->SetEnabled(false);
        ult->_attackComponent = soulAuto;
    }
    SoulCatcherNetherworldUnleashedReference ultAsset;
    SoulCatcherAutoReference soulAutoAsset;
    SoulCatcherNetherworldUnleashedComponent* ult = nullptr;
    SoulCatcherAutoComponent* soulAuto = nullptr;
    engine::LineRenderer* line = nullptr;
};

// Catches a beam that needs stacks to hurt, hits a unit twice when both rays cross it, keeps
// stacks, runs past its duration or fires again before its cooldown.
class SoulCatcherBeamTicksTest : public SoulCatcherBeamTest,
                                 public ::testing::WithParamInterface<int32_t> {};

TEST_P(SoulCatcherBeamTicksTest, TheBeamTicksOverItsDurationAndSpendsTheStacks) {
    const int32_t stacks = GetParam();
    const double perTick = std::max(1, stacks) / 5.0;  // damage percentage, at least 1 stack
    TestUnit onBeam = Foe(0, 2);                       // both rays run through it
    TestUnit aside = Foe(2.5f, 0);
    Start();
    eater->SetStacks(stacks);
    EXPECT_FALSE(line->enabled());
    FillEnergy();
    ASSERT_TRUE(ult->Beaming());
    EXPECT_TRUE(line->enabled());
    EXPECT_FALSE(eater->CanReceiveEssence());
    RunFrames(70);
    EXPECT_FALSE(ult->Beaming());
    EXPECT_FALSE(line->enabled());
    // No target: the beam points straight up and still ticks five times.
    EXPECT_NEAR(Lost(onBeam), 5 * kHeroDamage * perTick, 1e-6);
    EXPECT_EQ(Lost(aside), 0);
    EXPECT_EQ(eater->StoredStacks(), 0);
    EXPECT_TRUE(eater->CanReceiveEssence());
    EXPECT_FLOAT_EQ(soulAuto->Range(), 3);  // reach restored
    FillEnergy();
    EXPECT_FALSE(ult->Beaming());  // cooling down
}

INSTANTIATE_TEST_SUITE_P(Stacks, SoulCatcherBeamTicksTest, ::testing::Values(0, 10));

TEST_F(SoulCatcherBeamTest, TheBeamFollowsTheAutoAttacksTarget) {
    TestUnit target = Foe(3, 0);
    Start();
    soulAuto->OverrideTarget(target.health);
    FillEnergy();
    ASSERT_TRUE(ult->Beaming());
    RunFrames(2);
    EXPECT_NEAR(ult->BeamDirection().x, 1, 1e-3);
    EXPECT_NEAR(ult->BeamDirection().y, 0, 1e-3);
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_NEAR(line->GetPosition(1).x, 4, 1e-3);  // the record's range
    RunFrames(70);
    EXPECT_GT(Lost(target), 0);
}

// The shipped template as spawned: every ability wired to the one essence store. (Its fights
// are played on a campaign stage in the ui tests.)
TEST(SoulCatcherTemplateTest, TheTemplateWiresEveryAbilityToItsEssence) {
    FrameworkArena arena(11, true);
    arena.AddMinion(GeneratorType::SoulCatcher, 0, 0, 10);
    AbilitySystem* catcher = nullptr;
    for (AbilitySystem* s : arena.systems)
        if (s->object().GetComponentInChildren<SoulCatcherEssenceEaterComponent>()) catcher = s;
    ASSERT_NE(catcher, nullptr);
    engine::SceneObject& holder = catcher->object();
    auto* eater = holder.GetComponentInChildren<SoulCatcherEssenceEaterComponent>();
    auto* attack = holder.GetComponentInChildren<SoulCatcherAutoComponent>();
    auto* glut = holder.GetComponentInChildren<SoulCatcherGlutComponent>();
    auto* blast = holder.GetComponentInChildren<SoulCatcherDeathlyDepartureComponent>();
    auto* ult = holder.GetComponentInChildren<SoulCatcherNetherworldUnleashedComponent>();
    ASSERT_TRUE(attack && glut && blast && ult);
    EXPECT_EQ(catcher->AutoAttackRef.get(), &attack->object());
    for (auto* e : {attack->_essenceComponent.get(), glut->_essenceComponent.get(),
                    blast->_essenceComponent.get(), ult->_essenceComponent.get()})
        EXPECT_EQ(e, eater);
    EXPECT_EQ(ult->_attackComponent.get(), attack);
    EXPECT_FALSE(ult->_lineRenderer.empty());
    EXPECT_FALSE(eater->_effectTemplate.empty());
}

}  // namespace
}  // namespace dusk::test
