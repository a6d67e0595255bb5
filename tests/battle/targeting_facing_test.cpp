// The older target finder (direction, taunts, its last search) and the two facing components.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <typeinfo>

#include "abilities/effects/StatusEffectsComponent.h"
#include "abilities/effects/TauntEffect.h"
#include "abilities/framework/AbilitySystem.h"
#include "battle/components/EnemyLookAtTarget.h"
#include "battle/components/LookAtTarget.h"
#include "battle/components/MinionMovement.h"
#include "battle/components/MovementComponent.h"
#include "battle/components/TargetProvider.h"
#include "battle/components/TargetingComponent.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/CircleCollider.h"
#include "inventory/BattleMinion.h"
#include "tests/battle/TestUnits.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using namespace dusk::battle;

// A provider that holds whatever target the test gives it.
class HeldTarget : public engine::Behaviour, public ITargetProvider {
  public:
    TargetRef held;
    ITargetable* CachedTarget() const override { return held.get(); }
    bool IsValid(ITargetable* t) const override { return t && t->IsValid(); }
    bool HasValidTarget() const override { return IsValid(held.get()); }
    void OverrideTarget(ITargetable* t) override { held = t; }
};

class TargetingTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = &LoadEmptyScene();
        auto& unit = scene->CreateObject("minion");
        unit.SetActive(false);  // wired up before it is enabled
        effects = &unit.AddComponent<StatusEffectsComponent>();
        abilities = &unit.AddComponent<AbilitySystem>();
        auto& reach = unit.CreateChild("Reach");
        auto& circle = reach.AddComponent<engine::CircleCollider>();
        circle.isTrigger = true;
        targeting = &reach.AddComponent<TargetingComponent>();
        targeting->rangeCollider = &circle;
        targeting->abilitySystem = abilities;
        targeting->statusEffects = effects;
        targeting->rangeRadius = 2;
        unit.SetActive(true);
        auto data = std::make_shared<BattleMinion>(GeneratorType::Zombie, 1, 100, 1, RaceType::All);
        effects->Control(data, nullptr);
    }
    ITargetable* Enemy(float x, float y) {
        TestUnit u = MakeUnit(*scene, 100, false, LookUpType::Enemies);
        u.object->transform().SetLocalPosition({x, y, 0});
        return u.health;
    }
    engine::Scene* scene = nullptr;
    StatusEffectsComponent* effects = nullptr;
    AbilitySystem* abilities = nullptr;
    TargetingComponent* targeting = nullptr;
};

TEST_F(TargetingTest, TheFacingDirectionRejectsOneSide) {
    struct Case {
        const char* name;
        float directionY;
        bool acceptsAbove, acceptsBelow;
    };
    const Case cases[] = {
        {"no direction", 0, true, true},
        {"facing up rejects what stands higher", 1, false, true},
        {"facing down rejects what stands lower", -1, true, false},
    };
    ITargetable* above = Enemy(0, 1);
    ITargetable* below = Enemy(0, -1);
    RunFrames(2);
    for (const Case& c : cases) {
        targeting->_direction = {0, c.directionY};
        EXPECT_EQ(targeting->IsValid(above), c.acceptsAbove) << c.name;
        EXPECT_EQ(targeting->IsValid(below), c.acceptsBelow) << c.name;
    }
}

TEST_F(TargetingTest, SearchesOnlyWhenTheLastSearchHasNoValidUnitLeft) {
    ITargetable* near = Enemy(0, 1);
    RunFrames(2);
    ASSERT_EQ(targeting->TryGetTarget(true), near);
    // The result is not held: without an update nothing is given back.
    EXPECT_EQ(targeting->TryGetTarget(false), nullptr);
    EXPECT_EQ(targeting->inRangeTargets.size(), 1u);
    // A unit that comes into reach later is not seen while the first one stays valid.
    ITargetable* second = Enemy(0.5f, 0.5f);
    RunFrames(2);
    EXPECT_EQ(targeting->TryGetTarget(true), near);
    near->ForceKill();
    RunFrames(1);
    EXPECT_EQ(targeting->TryGetTarget(true), second);
    // The last search's units are not measured again: one that walked out of reach is still
    // given while it is valid. Once it dies a new search finds nothing.
    dynamic_cast<TargetableComponent*>(second)->object().transform().SetLocalPosition({0, 30, 0});
    RunFrames(2);
    EXPECT_EQ(targeting->TryGetTarget(true), second);
    second->ForceKill();
    RunFrames(1);
    EXPECT_EQ(targeting->TryGetTarget(true), nullptr);
    EXPECT_TRUE(targeting->inRangeTargets.empty());
}

TEST_F(TargetingTest, ATauntHandsOverTheTaunter) {
    RunFrames(1);
    ITargetable* taunter = Enemy(0, 40);  // far out of reach: a taunt needs no reach
    RunFrames(2);
    effects->UpdateEffect(std::make_shared<TauntEffect>(nullptr, taunter, 5));
    EXPECT_TRUE(targeting->taunted);
    EXPECT_EQ(targeting->CurrentTarget(), taunter);
    EXPECT_EQ(targeting->TryGetTarget(true), taunter);
    // Rejecting the held target lets go of it.
    targeting->_direction = {0, 1};
    EXPECT_FALSE(targeting->IsValid());
    EXPECT_EQ(targeting->CurrentTarget(), nullptr);
}

class FacingTest : public TargetingTest {
  protected:
    static constexpr float kSin60 = 0.8660254f;
    // The sprite child of a unit at the origin.
    engine::SceneObject& Sprite(engine::SceneObject& unit) { return unit.CreateChild("Sprite"); }
};

TEST_F(FacingTest, MinionsFaceThroughTheirSources) {
    struct Case {
        const char* name;
        std::function<void(LookAtTarget&, AbilitySystem&, HeldTarget&, ITargetable*)> set;
        float expected;
    };
    const Case cases[] = {
        {"nothing to face: straight", [](auto&, auto&, auto&, auto*) {}, 0},
        {"an override point is not clamped",
         [](LookAtTarget& l, auto&, auto&, auto*) {
             l.SetOverride({kSin60, 0.5f});
         },
         -60},
        {"the hub's own point is not clamped",
         [](auto&, AbilitySystem& a, auto&, auto*) {
             a.LookAtPosition = {-kSin60, 0.5f};
         },
         60},
        {"the auto attack's target, clamped",
         [](auto&, auto&, HeldTarget& h, ITargetable* side) { h.held = side; }, -30},
        {"a cleared override falls back",
         [](LookAtTarget& l, auto&, auto&, auto*) {
             l.SetOverride({kSin60, 0.5f});
             l.ClearOverride();
         },
         0},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        auto& unit = scene->CreateObject("facing");
        unit.SetActive(false);
        auto& attack = unit.CreateChild("Attack");
        auto& held = attack.AddComponent<HeldTarget>();
        auto& hub = unit.AddComponent<AbilitySystem>();
        hub.AutoAttackRef = &attack;
        auto& look = unit.AddComponent<LookAtTarget>();
        look.abilitySystem = &hub;
        engine::SceneObject& sprite = Sprite(unit);
        look.animatorTransform = &sprite;
        unit.SetActive(true);
        ITargetable* side = Enemy(kSin60, 0.5f);  // 60 degrees to the right
        RunFrames(2);
        sprite.transform().SetLocalRotation(45);  // left over from an earlier frame
        c.set(look, hub, held, side);
        RunFrames(1);
        EXPECT_NEAR(sprite.transform().localRotation(), c.expected, 1e-3f) << c.name;
    }
}

TEST_F(FacingTest, AMinionFacesTheEnemyItWalksAtOnceClose) {
    auto& unit = scene->CreateObject("walker");
    unit.SetActive(false);
    auto& walk = unit.AddComponent<MinionMovement>();
    auto& look = unit.AddComponent<LookAtTarget>();
    look.movement = &walk;
    engine::SceneObject& sprite = Sprite(unit);
    look.animatorTransform = &sprite;
    unit.SetActive(true);
    Enemy(3 * kSin60, 1.5f);  // 60 degrees right, within the walk's close distance
    for (int i = 0; i < 35 && !walk.CloseToTarget(); ++i) RunFrames(1);
    ASSERT_TRUE(walk.CloseToTarget());
    RunFrames(1);
    EXPECT_NEAR(sprite.transform().localRotation(), -30.0f, 1e-3f);
}

TEST_F(FacingTest, AnEnemyTurnsItsBackToItsTarget) {
    auto& unit = scene->CreateObject("enemy");
    auto& held = unit.AddComponent<HeldTarget>();
    auto& look = unit.AddComponent<EnemyLookAtTarget>();
    look._targetProviderObj = &held;
    engine::SceneObject& sprite = Sprite(unit);
    look.animatorTransform = &sprite;
    struct Case {
        const char* name;
        engine::Vec2 target;
        float expected;
    };
    const Case cases[] = {
        {"straight below", {0, -1}, 0},
        {"60 degrees right of below", {kSin60, -0.5f}, 15},
        {"60 degrees left of below", {-kSin60, -0.5f}, -15},
        {"a few degrees off", {std::sin(0.1f), -std::cos(0.1f)}, 0.1f * 57.29578f},
    };
    for (const Case& c : cases) {
        ITargetable* t = Enemy(c.target.x, c.target.y);
        RunFrames(2);
        held.held = t;
        RunFrames(1);
        EXPECT_NEAR(sprite.transform().localRotation(), c.expected, 1e-3f) << c.name;
        t->ForceKill();
        RunFrames(1);
        EXPECT_FLOAT_EQ(sprite.transform().localRotation(), 0.0f) << c.name << ", target gone";
    }
    // Another provider put in the reference is the one followed from then on.
    auto& other = unit.AddComponent<HeldTarget>();
    other.held = Enemy(kSin60, -0.5f);
    RunFrames(2);
    look._targetProviderObj = &other;
    RunFrames(1);
    EXPECT_NEAR(sprite.transform().localRotation(), 15.0f, 1e-3f) << "the second provider";
    // A provider reference that is not a provider is a template fault.
    look._targetProviderObj = &unit.AddComponent<TargetingComponent>();
    EXPECT_THROW(look.OnTick(), std::bad_cast);
}

TEST(FacingClampTest, AnglesComeIntoTheHalfTurnBeforeClamping) {
    struct Case {
        float in, threshold, out;
    };
    const Case cases[] = {{0, 30, 0},     {350, 30, -10}, {190, 30, -30}, {180, 30, 30},
                          {-190, 30, 30}, {25, 15, 15},   {-720, 30, 0}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ClampFacing(c.in, c.threshold), c.out) << c.in;
}

class FaceTest : public EngineTest {};

// Face writes the local angle once: the same bits as turning to the world angle and then
// clamping the local one, under a turned parent; and a sprite already where it would be turned
// is left as it is, so nothing below it composes again.
TEST_F(FaceTest, OneWriteGivesTheTwoStepAngleAndLeavesATurnedSpriteAlone) {
    engine::Scene& scene = LoadEmptyScene();
    engine::SceneObject& unit = scene.CreateObject("unit");
    unit.transform().SetRotation(12.5f);
    engine::SceneObject& sprite = unit.CreateChild("sprite");
    engine::SceneObject& below = sprite.CreateChild("shadow");
    engine::SceneObject& twinUnit = scene.CreateObject("twin");
    twinUnit.transform().SetRotation(12.5f);
    engine::Transform& twin = twinUnit.CreateChild("sprite").transform();
    struct Case {
        engine::Vec2 direction;
        bool clamped;
    };
    const Case cases[] = {{{0.3f, 1}, true},  {{-1, 0.2f}, true},  {{1, -1}, true},
                          {{0, -1}, true},    {{-1, 0.2f}, false}, {{0.01f, 1}, false},
                          {{-0.7f, -3}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction.x << "," << c.direction.y);
        Face(sprite.transform(), c.direction, c.clamped, 30);
        twin.SetRotation(UpAxisAngle(c.direction));
        if (c.clamped) twin.SetLocalRotation(ClampFacing(twin.localRotation(), 30));
        EXPECT_EQ(std::bit_cast<uint32_t>(sprite.transform().localRotation()),
                  std::bit_cast<uint32_t>(twin.localRotation()));
        // Facing the same way again, or anywhere past the same clamp, changes nothing below.
        const uint64_t version = below.transform().worldVersion();
        Face(sprite.transform(), c.direction, c.clamped, 30);
        if (c.clamped) Face(sprite.transform(), {c.direction.x * 4, c.direction.y}, true, 30);
        const bool pastClamp = c.clamped && std::fabs(twin.localRotation()) == 30;
        if (!c.clamped || pastClamp) {
            EXPECT_EQ(below.transform().worldVersion(), version);
        }
    }
    // A zero direction keeps the angle it had.
    const float before = sprite.transform().localRotation();
    Face(sprite.transform(), {0, 0}, true, 30);
    EXPECT_EQ(sprite.transform().localRotation(), before);
}

}  // namespace
}  // namespace dusk::test
