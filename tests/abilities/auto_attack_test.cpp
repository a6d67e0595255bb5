// The framework's auto attack and the ultimates: target search and reach, energy per use,
// search offsets, range overrides, ultimates on a full charge and channels.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "abilities/components/AutoAttackComponent.h"
#include "abilities/framework/ChannelUltAbilityComponent.h"
#include "abilities/framework/ReachDistance.h"
#include "abilities/framework/UltComponent.h"
#include "abilities/framework/UltTriggerComponent.h"
#include "abilities/records/AbilityReferences.h"
#include "battle/units/BattleEnemy.h"
#include "core/units/PositionProvider.h"
#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "tests/battle/TestUnits.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using namespace dusk::battle;

// Runs a unit's auto attack, its charge-driven ultimates and a channelled ultimate in an empty
// scene stepped at 60 frames a second. The fixture builds the ability objects inactive, a test
// adjusts fields and places enemies, and Start() then activates them and records each energy
// change. Ten units of energy are a full charge, which tests reach by calling GenerateEnergy()
// directly instead of waiting for casts. The small subclasses here only count how often the
// framework calls their hooks. ChannelTest adds an animator to the same fixture and drives its
// state by hand.
class CountingUlt : public UltComponent<SpinnyDeath> {
  public:
    int fired = 0;

  protected:
    engine::Routine<> AbilityRoutine() override {
        ++fired;
        co_return;
    }
};

class CountingTriggerUlt : public UltTriggerComponent<::dusk::FireNova> {
  public:
    int effects = 0;

  protected:
    // The base effect runs first, so by the time the count rises the base class has done its own
    // work for this effect.
    void AbilityEffect() override {
        UltTriggerComponent::AbilityEffect();
        ++effects;
    }
};

// A channel of three loops.
class CountingChannel : public ChannelUltAbilityComponent<::dusk::SpinToWin> {
  public:
    // One entry per OnHit call: how far into the animation loop the hit came, from 0 at its start
    // to 1 at its end.
    std::vector<float> loops;
    int stopAfter = 3;

  protected:
    // The hit is recorded before the check, so with stopAfter at 3 the third hit is the one that
    // stops the channel. The comparison is for equality and loops is not cleared between channels,
    // so this stops a channel at one total only.
    engine::Routine<> OnHit(float /*length*/, float normalizedTime, float /*speed*/) override {
        loops.push_back(normalizedTime);
        if (static_cast<int>(loops.size()) == stopAfter) StopChannel();
        co_return;
    }
};

// A minion with an ability hub and a melee auto attack of reach 1, facing enemies up the field.
class AutoAttackTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = &LoadEmptyScene();
        unit = MakeUnit(*scene, 1000, true, LookUpType::Minions);
        holder = &unit.object->CreateChild("Abilities");
        // Components added under an inactive holder do not wake yet, so the fields below are in
        // place before the first one starts. Tests rely on this to change the attack or add
        // ultimates before Start().
        holder->SetActive(false);
        attackObject = &holder->CreateChild("AutoAttack");
        reach = &attackObject->AddComponent<engine::CircleCollider>();
        reach->isTrigger = true;
        attack = &attackObject->AddComponent<AutoAttackComponent>();
        attack->ability = &attackAsset;
        attack->rangeCollider2D = reach;
        attack->layermask = ~0u;
        attack->range = 1;
        attack->animationDuration = 0.5f;
        // Within the 0.5 s animation the effect lands 0.25 s after the cast begins, which is 15
        // frames.
        attack->abilityEffectTiming = 0.25f;
        attackAsset.record.cooldown = 0.5f;
        system = &holder->AddComponent<AbilitySystem>();
        // The system gets the attack's object, not its component, and a channel switches that same
        // object off and on again.
        system->AutoAttackRef = attackObject;
        system->_statusEffects = unit.effects;
    }
    // Call once, after the fields and extra abilities are set. The energy listener is added last,
    // so the list holds just the changes made after the unit was handed over.
    void Start() {
        holder->SetActive(true);
        system->Control(std::make_shared<BattleEnemy>(EnemyType::Infantry, 10.0, 1000.0, 50.0),
                        unit.health);
        system->EnergyChanged.AddLambda([this](int32_t e) { energy.push_back(e); });
    }
    // A speaker prefab offset up by 0.5 and scaled 3, counting its copies, and the particles
    // container the copies go under.
    void UseSpeaker() {
        engine::Prefabs::Register("test/AbilitySpeaker", [this](engine::SceneObject& o) {
            ++speakersMade;
            o.name = "Speaker";
            o.transform().SetLocalPosition({0, 0.5f, 0});
            o.transform().SetLocalScale({3, 3, 3});
            o.AddComponent<engine::AudioSource>();
        });
        particles = &scene->CreateObject("Particles");
        scene->CreateObject("Layout").AddComponent<misc::PositionProvider>().particlesContainer =
            particles;
    }
    // Needs UseSpeaker() first, as particles is null until then. It lists the copies that still
    // exist, while speakersMade counts all copies made and does not fall when one goes.
    std::vector<engine::SceneObject*> Speakers() const {
        std::vector<engine::SceneObject*> out;
        for (engine::SceneObject* c : particles->children())
            if (c->name == "Speaker") out.push_back(c);
        return out;
    }
    // Position is set after the unit is made and is relative to the scene root. The fixture's own
    // unit stands at the origin unless a test moves it, so y is the distance up the field.
    TestUnit Enemy(float x, float y, double hp = 1000) {
        TestUnit e = MakeUnit(*scene, hp);
        e.object->transform().SetLocalPosition({x, y, 0});
        return e;
    }
    engine::Scene* scene = nullptr;
    TestUnit unit;
    engine::SceneObject* holder = nullptr;
    engine::SceneObject* attackObject = nullptr;
    engine::CircleCollider* reach = nullptr;
    AutoAttackComponent* attack = nullptr;
    AbilitySystem* system = nullptr;
    // The attack keeps a pointer to this asset, so a test can edit the record up to Start() and
    // the component sees the change.
    abilities::AutoAttackAbilityReference attackAsset;
    // Energy values in the order the system reported them, not a running total.
    std::vector<int32_t> energy;
    engine::SceneObject* particles = nullptr;
    int speakersMade = 0;
};

// The layout rules out simpler searches: the far enemy is made first, so taking the first found
// would fail, and the one behind is closest at 0.5, so taking the smallest distance without regard
// to direction would fail too.
TEST_F(AutoAttackTest, HitsTheNearestTargetInFrontAndGivesEnergyPerUse) {
    TestUnit far = Enemy(0, 1.2f);
    TestUnit near = Enemy(0, 0.9f);
    TestUnit behind = Enemy(0, -0.5f);
    Start();
    RunFrames(120);
    EXPECT_EQ(attack->CachedTarget(), near.health);
    EXPECT_LT(near.health->Health(), 1000);
    EXPECT_EQ(far.health->Health(), 1000);
    EXPECT_EQ(behind.health->Health(), 1000);
    ASSERT_FALSE(energy.empty());
    // Each use must report exactly one more than the last: 1, 2, 3 and so on. A double gain or a
    // skipped report breaks the sequence.
    for (size_t i = 0; i < energy.size(); ++i) EXPECT_EQ(energy[i], static_cast<int>(i) + 1);
}

TEST_F(AutoAttackTest, WithoutATargetAUseGivesNoEnergy) {
    Start();
    RunFrames(120);
    EXPECT_EQ(attack->CachedTarget(), nullptr);
    EXPECT_TRUE(energy.empty());
    EXPECT_EQ(system->Energy(), 0);
}

// A cast needs every part of its rule at once, whichever part is asked first: a target in
// reach, the countdown run out, the unit neither stunned nor held.
TEST_F(AutoAttackTest, ACastNeedsATargetInReachTheCountdownOutAndTheUnitFree) {
    TestUnit near = Enemy(0, 0.9f);
    TestUnit far = Enemy(0, 3);
    Start();
    // 90 frames are 1.5 s.
    RunFrames(90);  // past the first countdown: the near one has been hit once
    ASSERT_EQ(energy.size(), 1u);
    // Steps frame by frame until the countdown is over and returns at once, so the caller can
    // change one condition with no further frame before CanCast() is asked.
    const auto countdownOut = [&] {
        while (attack->CurrentCooldown() > 0) RunFrames(1);
    };
    struct Case {
        const char* name;
        std::function<void()> set;
        bool can;
    };
    // Order matters, since all cases share one unit and changes carry over. Dying comes last
    // because ForceKill() is not undone.
    const Case cases[] = {
        {"a target in reach", [&] { countdownOut(); }, true},
        {"no target",
         [&] {
             countdownOut();
             attack->OverrideTarget(nullptr);
         },
         false},
        {"a target out of reach",
         [&] {
             countdownOut();
             attack->OverrideTarget(far.health);
         },
         false},
        {"the countdown running",
         [&] {
             countdownOut();
             // Use() restarts the countdown just waited out. The near target is still set from the
             // previous case, so the countdown is what must refuse the cast.
             attack->Use();
         },
         false},
        {"stunned",
         [&] {
             countdownOut();
             unit.effects->UpdateEffect(std::make_shared<StatusEffect>(
                 EffectOrigin::Of(nullptr), StatusEffectType::Stunned, 0));
         },
         false},
        {"dying",
         [&] {
             countdownOut();
             unit.health->ForceKill();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        // The positive case sets the near target itself rather than relying on what the search
        // last found.
        if (c.can) attack->OverrideTarget(near.health);
        EXPECT_EQ(attack->CanCast(), c.can);
        // Puts a good target back after a refusal, so a missing or distant target from one case
        // cannot be the reason the next one is refused.
        if (!c.can) attack->OverrideTarget(near.health);
    }
}

// The remembered gap is the physics' own after every kind of change to either shape: a move
// of the shape or of something above it, a turn or scale above an offset shape, its offset or
// radius, another target, a target made where a destroyed one was, a box.
TEST_F(AutoAttackTest, TheRememberedReachGapFollowsEveryChangeOfEitherShape) {
    engine::SceneObject& holderOfReach = scene->CreateObject("holder");
    engine::SceneObject& reachObject = holderOfReach.CreateChild("reach");
    auto& circle = reachObject.AddComponent<engine::CircleCollider>();
    // At the start the centres are 3 apart and the radii are 1 and 0.5, so the edges are 1.5
    // apart.
    circle.radius = 1;
    engine::SceneObject* targetParent = &scene->CreateObject("squad");
    engine::SceneObject* targetObject = &targetParent->CreateChild("target");
    targetObject->transform().SetLocalPosition({0, 3, 0});
    auto* body = &targetObject->AddComponent<engine::CircleCollider>();
    body->radius = 0.5f;
    ReachDistance gap;
    // Captures by reference, so when body is pointed at another collider below, the next call
    // compares that one. Each call first computes the distance afresh, then asks the cache twice:
    // once after the change and once with nothing changed.
    const auto same = [&](const char* step) {
        SCOPED_TRACE(step);
        const float fresh = engine::Physics::Distance(*body, circle);
        // Bits are compared because a float comparison with tolerance would let a slightly stale
        // gap pass, and a plain one treats 0 and -0 as equal.
        EXPECT_EQ(std::bit_cast<uint32_t>(gap.Of(*body, circle)), std::bit_cast<uint32_t>(fresh));
        // Asked again with nothing changed: the same bits.
        EXPECT_EQ(std::bit_cast<uint32_t>(gap.Of(*body, circle)), std::bit_cast<uint32_t>(fresh));
    };
    same("first");
    targetObject->transform().SetLocalPosition({0.5f, 2, 0});
    same("the target moved");
    targetParent->transform().SetLocalPosition({-1, 0, 0});
    same("the target's parent moved");
    // The offset is given before the parent is turned and scaled. With a zero offset the circle's
    // centre would sit on its object, and a cache that ignored rotation of the offset could go
    // unnoticed.
    body->offset = {0.25f, 0.5f};
    same("the target's offset");
    targetParent->transform().SetLocalRotation(40);
    same("the target's parent turned an offset shape");
    targetParent->transform().SetLocalScale({2, 2, 1});
    same("the target's parent scaled it");
    body->radius = 0.8f;
    same("the target's radius");
    holderOfReach.transform().SetLocalPosition({0, 1, 0});
    same("the reach's parent moved");
    circle.radius = 1.5f;
    same("the reach's radius");
    circle.offset = {0, 0.5f};
    same("the reach's offset");
    reachObject.transform().SetLocalScale({0.5f, 0.5f, 1});
    same("the reach scaled");
    engine::SceneObject& other = scene->CreateObject("other");
    other.transform().SetLocalPosition({0, -2, 0});
    body = &other.AddComponent<engine::CircleCollider>();
    same("another target");
    // The frame after Destroy() lets the removal take effect before the replacement is built, so
    // the new collider may take over an address used before. A gap remembered by address alone
    // could then be returned for the wrong shape.
    engine::Engine::Destroy(*targetParent);
    RunFrames(1);
    targetParent = &scene->CreateObject("squad again");
    targetObject = &targetParent->CreateChild("target");
    body = &targetObject->AddComponent<engine::CircleCollider>();
    same("a target made after one was destroyed");
    engine::SceneObject& wall = scene->CreateObject("wall");
    wall.transform().SetLocalPosition({3, 0, 0});
    auto& box = wall.AddComponent<engine::BoxCollider>();
    box.size = {1, 4};
    EXPECT_EQ(gap.Of(box, circle), engine::Physics::Distance(box, circle)) << "a box";
    // Only the size changes here, not the position: the box's near side moves from x = 2.5 to x =
    // 1.5, so a gap kept from the first box would be too large.
    box.size = {3, 4};
    EXPECT_EQ(gap.Of(box, circle), engine::Physics::Distance(box, circle)) << "a wider box";
}

TEST_F(AutoAttackTest, EveryEffectPlaysTheCastSoundOnceAtScaleOneAndTheCopyGoesAfterTheClip) {
    UseSpeaker();
    attack->audioSourceTemplate = "test/AbilitySpeaker";
    attack->audioClip = "battle/ability_cast";
    unit.object->transform().SetLocalPosition({2, 0, 0});
    Enemy(2, 0.9f);
    Start();
    // 80 frames are 1.33 s, just past that effect, so exactly one sound and one energy report are
    // expected.
    RunFrames(80);  // the first effect lands at 1.25 s
    ASSERT_EQ(speakersMade, 1);
    ASSERT_EQ(energy.size(), 1u);
    ASSERT_EQ(Speakers().size(), 1u);
    engine::SceneObject* speaker = Speakers()[0];
    // The copy takes the unit's x of 2 and keeps the prefab's own offset of 0.5 in y. Its scale,
    // however, must be 1 and not the prefab's 3.
    EXPECT_FLOAT_EQ(speaker->transform().position().x, 2.0f);
    EXPECT_FLOAT_EQ(speaker->transform().position().y, 0.5f);
    EXPECT_FLOAT_EQ(speaker->transform().localScale().x, 1.0f);
    EXPECT_GE(speaker->GetComponent<engine::AudioSource>()->voiceCount(), 1);
    const float length = engine::AudioClips::Get("battle/ability_cast")->length();
    ASSERT_LT(length, 0.9f);  // gone before the next cast
    // The clip's length in frames, rounded down, plus 3 frames of slack for the rounding and the
    // removal.
    RunFrames(static_cast<int>(length * 60) + 3);
    EXPECT_TRUE(Speakers().empty());
    RunFrames(120);
    // Sounds and energy reports are compared with each other rather than with a fixed number, so
    // the check holds however many casts fit into the time.
    EXPECT_EQ(speakersMade, static_cast<int>(energy.size()));
}

TEST_F(AutoAttackTest, WithKeepFiringEveryAnimationEventPlaysTheCastSound) {
    UseSpeaker();
    attack->audioSourceTemplate = "test/AbilitySpeaker";
    attack->audioClip = "battle/ability_cast";
    // No enemy is placed, so the sounds come from the two animation events handed in by hand. No
    // frame runs between them, and both copies still exist when counted.
    attack->keepFiring = true;
    Start();
    RunFrames(1);
    system->AnimationEventHandler({"Hit", {}});
    system->AnimationEventHandler({"Hit", {}});
    EXPECT_EQ(speakersMade, 2);
    EXPECT_EQ(Speakers().size(), 2u);
}

TEST_F(AutoAttackTest, WithoutAClipACastMakesNoSoundObject) {
    UseSpeaker();
    attack->audioSourceTemplate = "test/AbilitySpeaker";
    Enemy(0, 0.9f);
    Start();
    // 150 frames are 2.5 s, well past the first effect. The energy check proves that casts did
    // happen, so the missing sound is not just a missing cast.
    RunFrames(150);
    EXPECT_FALSE(energy.empty());
    EXPECT_EQ(speakersMade, 0);
}

TEST_F(AutoAttackTest, TheRecordRangeReplacesTheTemplateRangeAndSizesTheReach) {
    // The component's own range stays 1, so a result of 3 can only come from the record.
    attackAsset.record.range = 3;
    Start();
    RunFrames(1);
    EXPECT_FLOAT_EQ(attack->Range(), 3);
    EXPECT_FLOAT_EQ(reach->radius, 3);
}

TEST_F(AutoAttackTest, BuildingTheUnitSizesTheReachAndFindsTheSystem) {
    // Activates the holder without Start(), so the system has not been given its unit data. Sizing
    // the circle and finding the system must already happen on activation.
    holder->SetActive(true);
    EXPECT_FLOAT_EQ(reach->radius, 1);
    EXPECT_EQ(attack->System(), system);
}

// The limit is exclusive: a target at distance 1 with range 1 is refused, and at 0.99 it is
// accepted. The unit positions decide here, not the overlap of the colliders.
TEST_F(AutoAttackTest, ARangedAttackRefusesATargetAtExactlyItsRange) {
    attack->projectile = "NoSuchProjectile";
    TestUnit target = Enemy(0, 1);  // its collider reaches well into the circle
    Start();
    RunFrames(1);
    EXPECT_FALSE(attack->IsValid(target.health));
    target.object->transform().SetLocalPosition({0, 0.99f, 0});
    EXPECT_TRUE(attack->IsValid(target.health));
}

TEST_F(AutoAttackTest, OverridingANearlyEqualRangeKeepsTheOlderOne) {
    attack->range = 5.005f;
    Start();
    RunFrames(1);
    attack->OverrideRange(5);
    EXPECT_FLOAT_EQ(attack->Range(), 5);
    attack->OverrideRange(7);
    attack->OverrideRange(7.005f);
    attack->ResetRange();
    EXPECT_FLOAT_EQ(attack->Range(), 5);
    EXPECT_FLOAT_EQ(reach->radius, 5);
}

// Offsets repeat after 30 attacks: index 30 equals index 0, while indexes 1 to 29 differ from it.
// The starting value is not assumed, since only comparisons with the first one are made.
TEST_F(AutoAttackTest, TheThirtyFirstAttackOfAKindSharesTheFirstsOffset) {
    std::vector<int32_t> offsets;
    for (int i = 0; i < 31; ++i)
        offsets.push_back(scene->CreateObject("a" + std::to_string(i))
                              .AddComponent<AutoAttackComponent>()
                              .Offset());
    EXPECT_EQ(offsets[30], offsets[0]);
    for (int i = 1; i < 30; ++i) EXPECT_NE(offsets[i], offsets[0]) << i;
}

TEST_F(AutoAttackTest, ADestroyedTargetIsDroppedForTheNextOfTheLastSearch) {
    TestUnit first = Enemy(0, 0.5f);
    TestUnit second = Enemy(0.3f, 0.8f);
    Start();
    // 40 frames are 0.67 s, enough for a search but before the first effect at 1.25 s, so neither
    // enemy has been hit. The first is 0.5 away, the second about 0.85.
    RunFrames(40);
    ASSERT_EQ(attack->CachedTarget(), first.health);
    engine::Engine::Destroy(*first.object);
    RunFrames(1);
    EXPECT_EQ(attack->Target(), second.health);
}

TEST_F(AutoAttackTest, OfTwoUltimatesTheFirstToSpendTheChargeFires) {
    abilities::SpinnyDeathReference asset;
    auto& one = holder->AddComponent<CountingUlt>();
    auto& two = holder->AddComponent<CountingUlt>();
    one.ability = two.ability = &asset;
    Start();
    RunFrames(1);
    // Nine leaves the charge one short, so neither may fire. The tenth fires the first, whose
    // spending brings the energy to 0, and the second finds no charge left.
    for (int i = 0; i < 9; ++i) attack->GenerateEnergy();
    EXPECT_EQ(one.fired + two.fired, 0);
    attack->GenerateEnergy();
    EXPECT_EQ(one.fired, 1);
    EXPECT_EQ(two.fired, 0);
    EXPECT_EQ(system->Energy(), 0);
}

TEST_F(AutoAttackTest, AnUltimateAttachedOnAFullChargeFiresAtOnce) {
    Start();
    RunFrames(1);
    for (int i = 0; i < 10; ++i) attack->GenerateEnergy();
    abilities::SpinnyDeathReference asset;
    auto& slot = holder->CreateChild("Ult");
    // Inactive until its asset is set, because the full charge makes the ultimate fire as soon as
    // the slot is activated, with no frame in between.
    slot.SetActive(false);
    auto& ult = slot.AddComponent<CountingUlt>();
    ult.ability = &asset;
    slot.SetActive(true);
    EXPECT_EQ(ult.fired, 1);
    EXPECT_EQ(system->Energy(), 0);
}

TEST_F(AutoAttackTest, ATriggeredUltimateSpendsTheChargeWhenItsEffectFires) {
    abilities::FireNovaReference asset;
    auto& nova = holder->AddComponent<CountingTriggerUlt>();
    nova.ability = &asset;
    nova.animationDuration = 0.2f;
    nova.abilityEffectTiming = 0.1f;
    Start();
    RunFrames(120);
    EXPECT_EQ(nova.effects, 0);  // no charge yet
    for (int i = 0; i < 10; ++i) attack->GenerateEnergy();
    // The effect lands 0.1 s, or 6 frames, into the cast. Two frames are too few and the charge is
    // still whole; ten more carry it past the effect, which is when the energy is spent.
    RunFrames(2);
    EXPECT_EQ(system->Energy(), 10);  // cast, the effect not yet landed
    RunFrames(10);
    EXPECT_EQ(nova.effects, 1);
    EXPECT_EQ(system->Energy(), 0);
}

// The unit's animator with a looping "Channeling" state of 0.5 s reached from "isChanneling".
class ChannelTest : public AutoAttackTest {
  protected:
    // The base set-up must come first, as it makes the unit, the holder and the system used here.
    // The holder is still inactive, so the channel does not wake before its asset is set.
    void SetUp() override {
        AutoAttackTest::SetUp();
        controller.parameters.push_back({"isChanneling", engine::AnimatorParameterType::Bool, 0});
        engine::AnimatorState idle;
        idle.name = "Idle";
        idle.length = 1;
        idle.loop = true;
        // Copied from idle, so it loops as well. No transition is added between the two states,
        // which is why tests call Play() to enter the channel state.
        engine::AnimatorState channel = idle;
        channel.name = "Channeling";
        channel.length = 0.5f;
        controller.states = {idle, channel};
        controller.Compile();
        animator = &unit.object->AddComponent<engine::Animator>();
        animator->controller = &controller;
        system->_animator = animator;
        channel_ = &holder->AddComponent<CountingChannel>();
        channel_->ability = &asset;
    }
    // A channel with loop and trigger sounds, started and in its state.
    void StartSoundedChannel() {
        UseSpeaker();
        channel_->audioSourceTemplate = "test/AbilitySpeaker";
        channel_->loopAudioClip = "battle/channel_Loop";
        channel_->triggerAudioClip = "battle/channel_trigger";
        channel_->triggerAudioClipDelay = 44100;
        // High enough that the channel does not end by itself during a test: 1000 loops of 0.5 s
        // would take 500 s.
        channel_->stopAfter = 1000;
        Start();
        RunFrames(1);
        for (int i = 0; i < 10; ++i) attack->GenerateEnergy();
        RunFrames(5);
        EXPECT_EQ(speakersMade, 0);  // the loop waits for the state
        animator->Play("Channeling");
        // 70 frames are 1.17 s, and a loop lasts 0.5 s.
        RunFrames(70);  // two loops
    }
    engine::AnimatorController controller;
    engine::Animator* animator = nullptr;
    CountingChannel* channel_ = nullptr;
    abilities::SpinToWinReference asset;
};

TEST_F(ChannelTest, AChannelWaitsForItsStateHitsOncePerLoopAndGivesTheAttackBack) {
    Start();
    RunFrames(1);
    for (int i = 0; i < 10; ++i) attack->GenerateEnergy();
    EXPECT_TRUE(channel_->Channeling());
    EXPECT_TRUE(system->IsChanneling());
    // The auto attack is switched off for as long as the channel runs and must come back when it
    // ends, which is checked below.
    EXPECT_FALSE(attackObject->activeSelf());
    EXPECT_TRUE(animator->GetBool("isChanneling"));
    RunFrames(10);
    EXPECT_TRUE(channel_->loops.empty());  // the animator has not reached the state
    animator->Play("Channeling");
    // Two seconds have room for four loops of 0.5 s, so exactly three hits show that StopChannel()
    // ended it.
    RunFrames(120);
    ASSERT_EQ(channel_->loops.size(), 3u);
    // Each hit must come near the start of its loop, within the first fifth, or 0.1 s of the 0.5
    // s.
    for (float t : channel_->loops) EXPECT_LT(t, 0.2f);
    EXPECT_FALSE(channel_->Channeling());
    EXPECT_TRUE(attackObject->activeSelf());
    EXPECT_FALSE(animator->GetBool("isChanneling"));
}

TEST_F(ChannelTest, TheLoopSoundIsMadeOnceAndBothSoundsGoWhenTheChannelStops) {
    StartSoundedChannel();
    ASSERT_GE(channel_->loops.size(), 2u);
    ASSERT_EQ(speakersMade, 1);
    engine::AudioSource* loop = channel_->_loopAudioSource.get();
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->clip->name, "battle/channel_Loop");
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_FLOAT_EQ(loop->object().transform().localScale().x, 1.0f);

    channel_->PlayTriggerSound();
    channel_->PlayTriggerSound();  // the same object again
    ASSERT_EQ(speakersMade, 2);
    engine::AudioSource* trigger = channel_->_triggerAudioSource.get();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->clip->name, "battle/channel_trigger");
    EXPECT_TRUE(trigger->isPlaying());
    RunFrames(30);
    EXPECT_FLOAT_EQ(trigger->time(), 0.0f);  // still inside its one-second delay

    channel_->StopChannel();
    RunFrames(2);
    EXPECT_TRUE(Speakers().empty());
    // The channel's own references must read null once the sound objects are gone, or the next
    // channel would use a dead source.
    EXPECT_EQ(channel_->_loopAudioSource.get(), nullptr);
    EXPECT_EQ(channel_->_triggerAudioSource.get(), nullptr);
}

TEST_F(ChannelTest, DisablingTheChannelSilencesItAndTheNextChannelMakesANewLoop) {
    StartSoundedChannel();
    ASSERT_EQ(Speakers().size(), 1u);
    channel_->SetEnabled(false);
    RunFrames(2);
    EXPECT_TRUE(Speakers().empty());
    channel_->SetEnabled(true);
    // Enabling again does not bring the sound back. The channel is stopped explicitly before the
    // new charge is built, so that charge starts a fresh one.
    channel_->StopChannel();
    RunFrames(2);
    for (int i = 0; i < 10; ++i) attack->GenerateEnergy();
    // Play() is not called again: nothing in the controller leads out of the channel state, so the
    // new loop sound can start at once. The total is then 2 made, 1 alive.
    RunFrames(40);
    EXPECT_EQ(speakersMade, 2);
    EXPECT_EQ(Speakers().size(), 1u);
}

}  // namespace
}  // namespace dusk::test
