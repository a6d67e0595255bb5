// The unit runtime: start order, tick gating, the death timeline, targeting refresh and
// reach, movement speeds, projectiles, the lookup and the spawners' catalogues.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "abilities/components/AutoAttackComponent.h"
#include "abilities/components/PossessorComponents.h"
#include "abilities/components/PyrogheistFireBallProjectile.h"
#include "abilities/components/SoulCatcherComponents.h"
#include "abilities/framework/AbilityAnimationForwarder.h"
#include "abilities/framework/AbilitySystem.h"
#include "battle/components/BetterTargeting.h"
#include "battle/components/EffectBase.h"
#include "battle/components/EnemyLookAtTarget.h"
#include "battle/components/EnemyMovement.h"
#include "battle/components/LookAtTarget.h"
#include "battle/components/MinionMovement.h"
#include "battle/components/TargetProvider.h"
#include "battle/units/CombatAnimator.h"
#include "battle/units/EnemyCount.h"
#include "battle/units/ProjectileController.h"
#include "core/units/ITargetProvider.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/fx/Renderer.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "platform/prefabs/PrefabFiles.h"
#include "tests/battle/Arena.h"
#include "tests/battle/SpeedBoost.h"
#include "tests/battle/TestContext.h"

namespace dusk::test {
namespace {

using namespace dusk::battle;

// The unit runtime around the plain attack, which the necromancer keeps: on the zombie and the
// infantry as their templates were before they moved to the framework's auto attack (the same
// names, loaded over the shipped ones for the test).
class UnitRuntimeTest : public ArenaFixture {
  public:
    UnitRuntimeTest() : ArenaFixture(11) {}
    void SetUp() override {
        // The base fixture goes first, so the plain templates are loaded last and win over shipped
        // ones of the same name. If the folder fails to load, the fatal assertion keeps the test
        // body from running.
        ArenaFixture::SetUp();
        const auto loaded =
            platform::LoadPrefabFolder(std::string(DUSK_FIXTURES_DIR) + "/plain_attack");
        ASSERT_TRUE(loaded.ok());
    }
    // Longer than any shipped unit's spawn clip at 60 frames a second.
    static constexpr int kSpawnClipFrames = 40;
};

TEST_F(UnitRuntimeTest, StartOrderAndSetupOnce) {
    std::vector<std::string> order;
    auto& unit = engine::Prefabs::Instantiate("battle/minions/Zombie");
    auto* c = unit.GetComponent<BattleMinionController>();
    // The handlers are attached between Instantiate and Setup. This works because instantiating
    // alone starts nothing: the parts are initialized by Setup, and each reports in its turn.
    unit.GetComponentInChildren<AttackComponent>()->OnInitialized.AddLambda(
        [&] { order.push_back("attack"); });
    unit.GetComponent<MovementComponent>()->OnInitialized.AddLambda(
        [&] { order.push_back("move"); });
    unit.GetComponent<TargetableComponent>()->OnInitialized.AddLambda(
        [&] { order.push_back("health"); });
    unit.GetComponent<StatusEffectsComponent>()->OnInitialized.AddLambda(
        [&] { order.push_back("effects"); });
    c->Setup(std::make_shared<BattleMinion>(GeneratorType::Zombie, 5, 80, 50, RaceType::Zombie));
    EXPECT_EQ(order, (std::vector<std::string>{"attack", "move", "health", "effects"}));
    // A second Setup has to be ignored, not merged. The two frames after it leave room for a late
    // start, yet there are still four reports and the maximum health stays 80, not 999.
    c->Setup(std::make_shared<BattleMinion>(GeneratorType::Zombie, 99, 999, 50, RaceType::Zombie));
    Frames(2);
    EXPECT_EQ(order.size(), 4u);
    EXPECT_DOUBLE_EQ(c->Health()->MaxHealth(), 80);  // started with the first record
}

// Units spawned under one container, as the battle scene spawns them: each walks by its own
// body, not only the container's first unit.
struct ContainerCase {
    const char* name;
    bool enemies;
};
// Without this, GoogleTest would print the parameter as raw bytes in its failure messages.
void PrintTo(const ContainerCase& c, std::ostream* os) { *os << c.name; }

class SharedContainerTest : public UnitRuntimeTest,
                            public ::testing::WithParamInterface<ContainerCase> {};

TEST_P(SharedContainerTest, EveryUnitWalksItself) {
    // Both spawners share the one container, so the units become siblings. A unit that looked up
    // its body through the parent would find the first sibling's body and move that one.
    engine::SceneObject& container = engine::Scenes::Active()->CreateObject("Units");
    arena->enemySpawner->container = &container;
    arena->minionSpawner->container = &container;
    const bool enemies = GetParam().enemies;
    std::vector<engine::Rigidbody*> bodies;
    for (float x : {-2.0f, 0.0f, 2.0f}) {
        if (enemies)
            arena->AddEnemy(EnemyType::Infantry, x, 9);
        else
            arena->AddMinion(GeneratorType::Zombie, x, 0);
        // The newest child is taken to be the unit just spawned, so this line has to follow each
        // spawn directly.
        bodies.push_back(container.children().back()->GetComponent<engine::Rigidbody>());
    }
    std::vector<float> start;
    for (auto* b : bodies) start.push_back(b->position().y);
    // The spawn clip holds the units for up to 40 frames. The other 60 leave about a second of
    // walking at 60 frames a second, enough to pass the 0.3 threshold.
    Frames(kSpawnClipFrames + 60);
    for (size_t i = 0; i < bodies.size(); ++i) {
        const float moved = bodies[i]->position().y - start[i];
        // Enemies walk down and minions up, so the enemies' sign is turned to make one threshold
        // serve both. The expected lanes are -2, 0 and 2.
        EXPECT_GT(enemies ? -moved : moved, 0.3f) << "unit " << i;
        EXPECT_NEAR(bodies[i]->position().x, -2.0f + 2.0f * static_cast<float>(i), 0.1f)
            << "unit " << i << " keeps to its own lane";
    }
}

// The suffix of each test name comes from the case, so names must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(BothSides, SharedContainerTest,
                         ::testing::Values(ContainerCase{"Enemies", true},
                                           ContainerCase{"Minions", false}),
                         [](const auto& p) { return std::string(p.param.name); });

// Each row: a condition on a minion facing an enemy in reach; does it attack, does it walk?
TEST_F(UnitRuntimeTest, TickGatingTable) {
    struct Case {
        const char* name;
        std::function<void(UnitRuntimeTest&, BattleMinionController&)> apply;
        bool attacks;
        bool walks;
    };
    const Case cases[] = {
        {"free, nothing in reach", [](auto&, auto&) {}, false, true},
        {"paused", [](auto& t, auto&) { t.context.paused = true; }, false, false},
        {"stunned",
         [](auto&, auto& m) {
             // The last argument is the duration, and 0 sets no end: the effect must still hold
             // the unit when it is checked some 70 frames later.
             m.StatusEffects()->UpdateEffect(
                 std::make_shared<StatusEffect>(nullptr, StatusEffectType::Stunned, 0));
         },
         false, false},
        {"feared",
         [](auto&, auto& m) {
             m.StatusEffects()->UpdateEffect(
                 std::make_shared<StatusEffect>(nullptr, StatusEffectType::Fear, 0));
         },
         false, false},
        {"dying (a long death effect keeps it so)",
         [](auto&, auto& m) {
             engine::Prefabs::Register("test/DeathEffect", [](engine::SceneObject&) {});
             // The minion is a generic lambda's parameter, so its type is dependent and the call
             // needs the template keyword to parse. The effect's long duration keeps the dead unit
             // in the scene, so its body and animator can still be read below.
             auto& fx = m.object().template AddComponent<EffectBase>();
             fx.effectTemplate = "test/DeathEffect";
             fx.duration = 100;
             m.Health()->deathEffect = &fx;
             m.Health()->ForceKill();
         },
         false, false},
    };
    for (const Case& c : cases) {
        // Each row gets a fresh arena, because a pause or a registered template would carry over.
        // TearDown comes first since the fixture's own SetUp has already run, and the last SetUp
        // is matched by the fixture's closing TearDown.
        TearDown();
        SetUp();
        arena->AddMinion(GeneratorType::Zombie, 0, 0);
        auto* minion = Last<BattleMinionController>();
        Frames(2);  // the spawn routine ends: valid
        ASSERT_TRUE(minion->Health()->IsValid());
        c.apply(*this, *minion);
        auto* body = minion->object().GetComponent<engine::Rigidbody>();
        const float y0 = body->position().y;
        const double cooldown0 = minion->Attack()->Cooldown();
        Frames(kSpawnClipFrames + 30);  // the spawn clip holds every unit still at first
        // The free minion has nothing to hit, so its falling cooldown is what shows that its
        // attack is being ticked. In the blocked rows the cooldown has to stay exactly where it
        // was.
        EXPECT_EQ(minion->Attack()->Cooldown() < cooldown0, c.attacks || c.walks) << c.name;
        EXPECT_EQ(body->position().y > y0 + 0.05f, c.walks) << c.name;
        // Units stopped by an effect or by death must have cleared their walking flag. No claim is
        // made about the flag while the game is paused.
        if (!c.walks && std::string(c.name) != "paused") {
            EXPECT_FALSE(minion->animator->GetBool("isMoving")) << c.name;
        }
    }
}

TEST_F(UnitRuntimeTest, InReachTheUnitStandsAndFights) {
    arena->AddMinion(GeneratorType::Zombie, 0, 0);
    // The enemy stands 0.6 straight ahead, close enough for the minion to attack without taking a
    // step. Lost health on the enemy shows that a swing really landed and that the unit did not
    // merely stop.
    arena->AddEnemy(EnemyType::Infantry, 0, 0.6f);
    auto* minion = Last<BattleMinionController>();
    auto* enemy = Last<BattleEnemyController>();
    Frames(kSpawnClipFrames + 40);
    EXPECT_TRUE(minion->Attack()->InRange());
    EXPECT_FALSE(minion->animator->GetBool("isMoving"));
    EXPECT_LT(enemy->Health()->Health(), enemy->Health()->MaxHealth());
}

TEST_F(UnitRuntimeTest, DeathTimelineToRemoval) {
    arena->AddEnemy(EnemyType::Infantry, 0, 5);
    auto* enemy = Last<BattleEnemyController>();
    Frames(2);
    // The reference turns empty once the unit is destroyed, so the loop below can watch for the
    // removal. The raw pointer would be left dangling.
    engine::Ref<BattleEnemyController> ref = enemy;
    int diedAt = -1;
    // The frame number is taken before the blow, so a difference of 0 means Died was raised in
    // that same frame and not on a later tick. The starting -1 would show that it was never
    // raised.
    uint64_t start = engine::Time::frameCount();
    BattleUnitController<BattleEnemy>::Died.AddLambda(
        [&](auto*, const auto&) { diedAt = static_cast<int>(engine::Time::frameCount() - start); });
    const int before = EnemyCount::Total();
    TakeDamageInfo kill(nullptr, 1e9, 0, false, false);
    enemy->Health()->TakeDamage(kill);
    EXPECT_FALSE(enemy->Health()->IsValid());
    int frames = 0;
    // The limit of ten frames turns a unit that is never removed into a failed check instead of an
    // endless loop.
    while (ref && frames < 10) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(diedAt, 0);  // raised within the frame of the killing blow
    EXPECT_EQ(frames, 1);  // gone with the frame that runs the next physics step
    EXPECT_EQ(EnemyCount::Total(), before - 1);
    EXPECT_TRUE(misc::TargetLookup::Enemies().empty());
}

TEST_F(UnitRuntimeTest, TargetingRefreshReachAndBehind) {
    arena->AddMinion(GeneratorType::Zombie, 0, 0);
    auto* minion = Last<BattleMinionController>();
    auto* targeting = minion->object().GetComponentInChildren<BetterTargeting>();
    // The two enemies lie at equal distance on either side, so either may be chosen first. The
    // checks below work with whichever one was cached.
    arena->AddEnemy(EnemyType::Infantry, 0.2f, 0.5f);
    arena->AddEnemy(EnemyType::Infantry, -0.2f, 0.5f);
    auto* far = Last<BattleEnemyController>();
    context.paused = true;  // nobody walks or swings
    Frames(9);
    ASSERT_TRUE(targeting->HasValidTarget());
    ITargetable* first = targeting->CachedTarget();
    // The count is kept to tell a new query from a reused result. It must not rise over the next
    // eight frames, so the replacement target has to come from candidates the last query already
    // found.
    const int queries = targeting->QueryCount();
    // The cached enemy drops behind: the next candidate of the last query takes over.
    static_cast<TargetableComponent*>(first)->transform().SetPosition({0.2f, -0.5f, 0});
    Frames(8);
    EXPECT_TRUE(targeting->HasValidTarget());
    EXPECT_NE(targeting->CachedTarget(), first);
    EXPECT_EQ(targeting->QueryCount(), queries);
    // Out of reach is not a target, even when forced.
    far->transform().SetPosition({0, 40, 0});
    // An override replaces the choice but not the reach check: at 40 units away the forced target
    // is still refused. It does not matter whether this enemy was the cached one.
    targeting->OverrideTarget(far->Health());
    EXPECT_FALSE(targeting->HasValidTarget());
}

TEST_F(UnitRuntimeTest, MinionSpeedTable) {
    arena->AddMinion(GeneratorType::Zombie, 0, 0);
    auto* movement = Last<BattleMinionController>()->object().GetComponent<MinionMovement>();
    Frames(2);
    const float base = movement->Speed();
    struct Case {
        float statBonus, booster, expected;
    };
    // The two bonuses multiply and do not add up: -0.5 with 0.2 gives 0.5 * 1.2 = 0.6, where a sum
    // would give 0.7.
    const Case cases[] = {{0, 0, 1}, {0.5f, 0, 1.5f}, {0, 0.2f, 1.2f}, {-0.5f, 0.2f, 0.6f}};
    int n = 0;
    for (const Case& c : cases) {
        // Every row uses the same origin, so its effect replaces the one from the row before. With
        // an origin per row the bonuses would pile up.
        auto origin = EffectOrigin::Of(&cases[0]);
        Last<BattleMinionController>()->StatusEffects()->UpdateStatEffect(
            std::make_shared<StatEffect>(origin, StatType::MovementSpeed, c.statBonus, 0));
        SetSpeedBoost(c.booster);
        EXPECT_NEAR(movement->Speed(), base * c.expected, 1e-4) << n++;
    }
    // The boost lives outside the arena, so it is put back to 0 to keep it out of later tests.
    SetSpeedBoost(0);
}

// Two foes meeting off the straight line: each turns only its sprite child, by at most its own
// threshold, while the unit's root (its bars, icons and spawn points) stays upright.
TEST_F(UnitRuntimeTest, FacingTurnsTheSpriteChildAndLeavesTheRootUpright) {
    arena->AddMinion(GeneratorType::Skeleton, 0, 0);
    // The offset of 0.4 across and 0.45 ahead is about 41.6 degrees from straight up (the
    // arctangent of 0.4 / 0.45), beyond both thresholds, so each sprite should stop exactly at its
    // limit.
    arena->AddEnemy(EnemyType::Knight, 0.4f, 0.45f);
    auto* minion = Last<BattleMinionController>();
    auto* enemy = Last<BattleEnemyController>();
    // The units fight while they are watched and either may be removed, so the sprites are held by
    // references that turn empty with them.
    engine::Ref<engine::SceneObject> minionSprite = minion->object().Find("Sprite");
    engine::Ref<engine::SceneObject> enemySprite = enemy->object().Find("Sprite");
    ASSERT_TRUE(minionSprite && enemySprite);
    float minionTurn = 0, enemyTurn = 0;
    for (int i = 0; i < kSpawnClipFrames + 60 && minionSprite && enemySprite; ++i) {
        Frames(1);
        // The frame just run may have destroyed a unit, so the sprites are checked again before
        // they are read. The loop's own condition covers only the frame before.
        if (!minionSprite || !enemySprite) break;
        // The largest turn is kept, because the angle changes as the units move and the final
        // frame need not show the peak.
        minionTurn = std::max(minionTurn, std::abs(minionSprite->transform().localRotation()));
        enemyTurn = std::max(enemyTurn, std::abs(enemySprite->transform().localRotation()));
        // The comparison is exact on purpose: the root must never be rotated, not even slightly.
        EXPECT_EQ(minionSprite->parent()->transform().localRotation(), 0);
        EXPECT_EQ(enemySprite->parent()->transform().localRotation(), 0);
    }
    // The foe lies some 40 degrees off straight ahead: both clamp to their thresholds.
    EXPECT_FLOAT_EQ(minionTurn, 30);
    EXPECT_FLOAT_EQ(enemyTurn, 15);
}

TEST_F(UnitRuntimeTest, EnemyKeepsAnUpwardPushOnly) {
    arena->AddEnemy(EnemyType::Infantry, 0, 5);
    auto* enemy = Last<BattleEnemyController>();
    auto* body = enemy->object().GetComponent<engine::Rigidbody>();
    auto* movement = enemy->object().GetComponent<EnemyMovement>();
    Frames(2);
    // The body's velocity is compared in units of one step's walk, speed times the fixed step, so
    // the expected values below are whole numbers.
    const float down = movement->Speed() * engine::Time::fixedDelta();
    body->velocity = {0, 3 * down};
    std::vector<float> ys;
    // Move is called directly and no frames run, so nothing but the movement rule changes the
    // velocity. Each call takes one walk step off the push, from 3 through 2, 1 and 0 to -1, the
    // normal walking velocity.
    for (int i = 0; i < 4; ++i) {
        movement->Move();
        ys.push_back(body->velocity.y / down);
    }
    EXPECT_THAT(ys, ::testing::Pointwise(::testing::FloatNear(1e-3f), {2.0f, 1.0f, 0.0f, -1.0f}));
    // A downward push is not worn off step by step: from -5 a single Move goes straight back to
    // -1. Together with the steps above this acts like the larger of velocity minus one step and
    // minus one step.
    body->velocity = {0, -5 * down};
    movement->Move();
    EXPECT_NEAR(body->velocity.y / down, -1.0f, 1e-3f);
}

TEST_F(UnitRuntimeTest, ProjectileFadesAfterItsRangeAndAimsAtTheOrigin) {
    auto& shot = engine::Prefabs::Instantiate("battle/projectiles/Bone", {0, -3, 0}, 0);
    auto* p = shot.GetComponent<ProjectileController>();
    p->speed = 60;  // a unit a frame
    // The last argument is the range. The shot starts 3 below its target, so the target is reached
    // long before the fade, which runs from 10 to 13 units travelled.
    p->Setup(engine::Vec3{0, 0, 0}, TakeDamageInfo(nullptr, 5, 0, true, true), 10);
    EXPECT_FLOAT_EQ(p->fizzleStartDistance, 10);
    EXPECT_FLOAT_EQ(p->fizzleEndDistance, 13);
    engine::Ref<ProjectileController> ref = p;
    // Twelve frames at one unit each put the shot between 10 and 13: it has flown on past the
    // target and is shrinking but still exists. Three more take it to 15, beyond the end of the
    // fade, and it is removed.
    Frames(12);
    ASSERT_TRUE(ref);  // (0, 0, 0) is a target like any other
    EXPECT_GT(shot.transform().position().y, 0);
    EXPECT_LT(shot.transform().localScale().x, 1.0f);
    Frames(3);
    EXPECT_FALSE(ref);
}

// Past its range every projectile template fades its body and its trail by the same factor
// and shrinks toward half its size.
TEST_F(UnitRuntimeTest, EveryProjectileFadesItsSpriteAndTrail) {
    for (const char* name :
         {"battle/projectiles/Bone", "battle/projectiles/Arrow", "battle/projectiles/Fireball"}) {
        auto& shot = engine::Prefabs::Instantiate(name, {0, 0, 0}, 0);
        auto* p = shot.GetComponent<ProjectileController>();
        ASSERT_NE(p, nullptr) << name;
        ASSERT_NE(p->trailRenderer.get(), nullptr) << name;
        p->speed = 69;  // 1.15 a frame: 11.5 after ten frames, half way through the fade
        // The target lies 100 away, so the shot cannot reach it within the ten frames. With the
        // fade running from 10 to 13, a distance of 11.5 gives (11.5 - 10) / 3 = 0.5.
        p->Setup(engine::Vec3{0, 100, 0}, TakeDamageInfo(nullptr, 5, 0, true, true), 10);
        Frames(10);
        ASSERT_NEAR(p->DistanceTraveled(), 11.5f, 1e-3f) << name;
        // The -1 lies outside the range of a fade, so it cannot pass for the expected half.
        EXPECT_NEAR(p->spriteRenderer->ResolveFloat("_Opacity", -1), 0.5f, 1e-3f) << name;
        EXPECT_NEAR(p->trailRenderer->ResolveFloat("_Transparency", -1), 0.5f, 1e-3f) << name;
        // At half of the fade the shot has lost half of the half it may lose: 1 - 0.5 * 0.5 =
        // 0.75.
        EXPECT_NEAR(shot.transform().localScale().x, 0.75f, 1e-3f) << name;
        engine::Engine::Destroy(shot);
    }
}

TEST_F(UnitRuntimeTest, ProjectileWithoutTargetIsDropped) {
    auto& shot = engine::Prefabs::Instantiate("battle/projectiles/Bone", {0, 0, 0}, 0);
    engine::Ref<ProjectileController> ref = shot.GetComponent<ProjectileController>();
    // An empty optional means there is no target, which is different from a target at the origin.
    // Such a shot has to vanish at once and not fly off in some default direction.
    ref->Setup(std::nullopt, TakeDamageInfo(nullptr, 5, 0, true, true), 10);  // nobody in range
    Frames(2);
    EXPECT_FALSE(ref);
}

TEST_F(UnitRuntimeTest, InRangeIsStrictAndPlanar) {
    arena->AddEnemy(EnemyType::Infantry, 1.99f, 0);
    // This enemy lies exactly on the radius of 2 and must be left out, since the comparison is
    // strict. The query point has a z of 50, which would exclude both enemies if depth counted.
    arena->AddEnemy(EnemyType::Infantry, 0, 2.0f);
    Frames(1);
    auto found = misc::TargetLookup::InRange(misc::TargetLookup::Enemies(), {0, 0, 50}, 2.0f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NEAR(found[0]->Position().x, 1.99f, 1e-5);
}

TEST(TargetLookupTest, RandomCanDrawTheLastElement) {
    // The fixed seed makes the draws repeatable. With 200 draws from three values a missing one
    // points to a wrong bound, such as an upper end that leaves out the last element, and not to
    // chance.
    engine::Random::Seed(1);
    const int values[] = {1, 2, 3};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(misc::TargetLookup::Random(std::span<const int>(values)));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    // An empty span has nothing to draw from, so the result is the value-initialized element type,
    // here 0.
    EXPECT_EQ(misc::TargetLookup::Random(std::span<const int>()), 0);
}

TEST_F(UnitRuntimeTest, MissingTemplateCountsAsSpawnedAndDead) {
    constexpr auto kUntemplated = static_cast<EnemyType>(99);  // a kind the catalogue lacks
    int died = 0;
    BattleUnitController<BattleEnemy>::Died.AddLambda([&](auto* sender, const auto& args) {
        // No unit was ever created, so the event has no sender. Handlers must accept a null sender
        // and read the kind from the unit data.
        EXPECT_EQ(sender, nullptr);
        EXPECT_EQ(args.UnitData->type, kUntemplated);
        ++died;
    });
    // The model is given a pointer to this base record, so the record has to outlive it. The null
    // config is fine for an enemy.
    EnemyBase untemplated(kUntemplated);
    Enemy model(&untemplated, nullptr);
    // The spawn is reported as done and one death follows, so a count of spawns against deaths
    // still comes out even. The total of living enemies stays at 0.
    EXPECT_TRUE(arena->enemySpawner->SpawnEnemy(model));
    EXPECT_EQ(died, 1);
    EXPECT_EQ(EnemyCount::Total(), 0);
}

TEST_F(UnitRuntimeTest, EnemySpawnerStopsAtTheCap) {
    arena->enemySpawner->enemyCap = 2;
    EXPECT_TRUE(arena->enemySpawner->SpawnEnemy(arena->MakeEnemy(EnemyType::Infantry, 1)));
    EXPECT_TRUE(arena->enemySpawner->SpawnEnemy(arena->MakeEnemy(EnemyType::Infantry, 1)));
    // At the cap the spawner returns false and creates nothing. This differs from the missing
    // template, which returns true, so a caller can tell an enemy that was turned away from one
    // that counts as already dead.
    EXPECT_FALSE(arena->enemySpawner->SpawnEnemy(arena->MakeEnemy(EnemyType::Infantry, 1)));
    EXPECT_EQ(EnemyCount::Total(), 2);
}

TEST_F(UnitRuntimeTest, ExpiringAttackSpeedRestoresTheInterval) {
    arena->AddMinion(GeneratorType::Zombie, 0, 0);
    auto* minion = Last<BattleMinionController>();
    Frames(2);
    // The bonus of 0.5 takes half off the interval, 1.0 * (1 - 0.5) = 0.5. Treating it as a rate
    // would give 1 / 1.5, about 0.67. The second 0.5 is the duration in seconds.
    minion->StatusEffects()->UpdateStatEffect(std::make_shared<StatEffect>(
        EffectOrigin::Of(&context), StatType::AttackSpeed, 0.5f, 0.5f));
    EXPECT_DOUBLE_EQ(minion->Attack()->TimeBetweenAttacks(), 0.5);
    // Forty frames are about 0.67 seconds, past the half second the effect lasts. The interval
    // must then be exactly 1.0 again.
    Frames(40);
    EXPECT_DOUBLE_EQ(minion->Attack()->TimeBetweenAttacks(), 1.0);
}

}  // namespace
}  // namespace dusk::test

namespace dusk::test {
namespace {

// Every template file loads, and each unit comes out wired: its controller, attack, reach and
// the projectile its attack fires.
TEST(BattlePrefabFilesTest, EveryTemplateLoadsWired) {
    engine::Log::SetEcho(false);
    // This test has no arena fixture, so it clears the engine itself and loads an empty scene for
    // the templates to be instantiated in.
    engine::Engine::Get().Reset();
    engine::Scenes::Register(0, "Templates", [](engine::Scene&) {});
    engine::Scenes::Load(0);
    const auto loaded = battle::UnitPrefabs::RegisterAll();
    ASSERT_TRUE(loaded.ok()) << loaded.errors.front().message;
    // 47 units, the necromancer and four projectiles (52: the minions' fireball joined the
    // enemies' one, which aims at minions), then the bloodling and the enemies' bloodling and
    // blood golem that a brood spawns (55), the pyrogheist's fireball, comet and flame (58), and
    // Zapstein's impact and stun marker (60), the soul catcher's soul (61), the possessor's bolt
    // and two balls (64).
    EXPECT_EQ(loaded.registered.size(), 64u);
    for (const std::string& name : loaded.registered) {
        engine::SceneObject& o = engine::Prefabs::Instantiate(name, engine::Vec3{0, 0, 0}, 0);
        // The order of the branches matters: the special kinds are sorted out first and leave the
        // loop body, so that only units reach the checks on attack, health and facing. An effect
        // needs no more than something to draw.
        if (name.starts_with("battle/effects/")) {
            EXPECT_NE(o.GetComponentInChildren<engine::Renderer>(), nullptr) << name;
            continue;
        }
        // These are recognized by component and have to come before the general projectile branch,
        // which would demand a ProjectileController and a trail of them.
        if (o.GetComponent<battle::PossessorProjectile>() ||
            o.GetComponent<battle::PossessorProjectileWithBounce>()) {
            EXPECT_TRUE(name.starts_with("battle/projectiles/")) << name;
            EXPECT_NE(o.GetComponentInChildren<engine::Renderer>(), nullptr) << name;
            continue;
        }
        // This one also has its own component, so it too is taken out before the general branch.
        // Its sprite must sit on the root object, not merely on a child.
        if (o.GetComponent<battle::PyrogheistFireBallProjectile>()) {
            EXPECT_TRUE(name.starts_with("battle/projectiles/")) << name;
            EXPECT_NE(o.GetComponent<engine::SpriteRenderer>(), nullptr) << name;
            continue;
        }
        if (name.starts_with("battle/projectiles/")) {
            auto* p = o.GetComponent<battle::ProjectileController>();
            ASSERT_NE(p, nullptr) << name;
            EXPECT_NE(p->spriteRenderer.get(), nullptr) << name;
            EXPECT_NE(p->trailRenderer.get(), nullptr) << name;
            continue;
        }
        // Units on the ability framework's auto attack have no plain attack.
        const auto framework = [&](auto* attack) {
            // A unit must carry one kind of attack, not both: a plain attack left in a framework
            // template would be found here.
            EXPECT_EQ(o.GetComponentInChildren<battle::AttackComponent>(), nullptr) << name;
            auto* system = o.GetComponentInChildren<battle::AbilitySystem>();
            // This assertion sits in a lambda, so on failure it leaves only the lambda. The checks
            // on health and facing below still run for the unit.
            ASSERT_NE(system, nullptr) << name;
            // The ability system refers to the object that holds the attack, not to the attack
            // component, so object addresses are compared.
            EXPECT_EQ(system->AutoAttackRef.get(), &attack->object()) << name;
            EXPECT_NE(system->Animator(), nullptr) << name;
            EXPECT_NE(system->StatusEffects(), nullptr) << name;
            EXPECT_NE(attack->rangeCollider2D.get(), nullptr) << name;
            // An empty name is allowed and means that the attack fires nothing. A name that is set
            // must belong to a registered template, or the fault would show only at the first
            // shot.
            if (!attack->projectile.empty()) {
                EXPECT_TRUE(engine::Prefabs::Exists(attack->projectile)) << name;
            }
        };
        // The generic lambda serves both attack types because they have the same field names. The
        // possessor's attack names its template differently and always needs one, so it is checked
        // on its own. A unit with none of the three must have the plain attack.
        if (auto* plain = o.GetComponentInChildren<battle::AutoAttackComponent>()) {
            framework(plain);
        } else if (auto* souls = o.GetComponentInChildren<battle::SoulCatcherAutoComponent>()) {
            framework(souls);
        } else if (auto* bolts = o.GetComponentInChildren<battle::PossessorAutoComponent>()) {
            auto* system = o.GetComponentInChildren<battle::AbilitySystem>();
            ASSERT_NE(system, nullptr) << name;
            EXPECT_EQ(system->AutoAttackRef.get(), &bolts->object()) << name;
            EXPECT_NE(system->Animator(), nullptr) << name;
            EXPECT_NE(system->StatusEffects(), nullptr) << name;
            EXPECT_TRUE(engine::Prefabs::Exists(bolts->_projectileTemplate)) << name;
        } else {
            auto* attack = o.GetComponentInChildren<battle::AttackComponent>();
            ASSERT_NE(attack, nullptr) << name;
            EXPECT_NE(attack->animator.get(), nullptr) << name;
            EXPECT_NE(attack->targetProvider.get(), nullptr) << name;
            EXPECT_NE(attack->_statusEffects.get(), nullptr) << name;
            if (!attack->projectile.empty()) {
                EXPECT_TRUE(engine::Prefabs::Exists(attack->projectile)) << name;
            }
        }
        auto* health = o.GetComponent<battle::TargetableComponent>();
        ASSERT_NE(health, nullptr) << name;
        EXPECT_NE(health->StatusEffects.get(), nullptr) << name;
        // The folder in the name decides the side, and everything outside the enemies' folder, the
        // necromancer included, must register with the minions. A wrong side would put the unit in
        // the list its own allies search for targets.
        const bool enemy = name.starts_with("battle/enemies/");
        EXPECT_EQ(health->selfType,
                  enemy ? battle::LookUpType::Enemies : battle::LookUpType::Minions)
            << name;
        // The look-at turns a child with the sprite, the animator and the handlers of its
        // events; the root, with the bars, icons and spawn points, keeps its rotation.
        engine::SceneObject* turned = nullptr;
        if (enemy) {
            auto* c = o.GetComponent<battle::BattleEnemyController>();
            ASSERT_NE(c, nullptr) << name;
            EXPECT_NE(c->blueLootableAura.get(), nullptr) << name;
            // The gold aura must start switched off, while for the blue one only the link is
            // checked.
            EXPECT_FALSE(c->goldLootableAura->activeSelf()) << name;
            auto* look = o.GetComponent<battle::EnemyLookAtTarget>();
            ASSERT_NE(look, nullptr) << name;
            // The field holds a general reference, so a link to the wrong component would still
            // load. The cast gives null unless the linked object really provides targets.
            EXPECT_NE(dynamic_cast<ITargetProvider*>(look->_targetProviderObj.get()), nullptr)
                << name;
            turned = look->animatorTransform.get();
            ASSERT_NE(turned, nullptr) << name;
            // The controller must draw through the renderer on the turning child, or changes to
            // the unit's sprite would go to a different one.
            EXPECT_EQ(c->spriteRenderer.get(), turned->GetComponent<engine::SpriteRenderer>())
                << name;
        } else {
            EXPECT_NE(o.GetComponent<battle::BattleMinionController>(), nullptr) << name;
            // The necromancer stands and does not turn.
            if (!name.starts_with("battle/minions/")) continue;
            auto* look = o.GetComponent<battle::LookAtTarget>();
            ASSERT_NE(look, nullptr) << name;
            EXPECT_NE(look->abilitySystem.get(), nullptr) << name;
            EXPECT_NE(look->movement.get(), nullptr) << name;
            turned = look->animatorTransform.get();
            ASSERT_NE(turned, nullptr) << name;
        }
        EXPECT_NE(turned, &o) << name;
        // The turned object has to be a direct child of the root, so that its local rotation is
        // measured against an upright parent.
        EXPECT_EQ(turned->parent(), &o) << name;
        // A sprite left on the root would be drawn a second time and would not turn with the
        // child.
        EXPECT_EQ(o.GetComponent<engine::SpriteRenderer>(), nullptr) << name;
        EXPECT_NE(turned->GetComponent<engine::SpriteRenderer>(), nullptr) << name;
        EXPECT_NE(turned->GetComponent<engine::Animator>(), nullptr) << name;
        EXPECT_NE(turned->GetComponent<battle::CombatAnimator>(), nullptr) << name;
        EXPECT_NE(turned->GetComponent<battle::AbilityAnimationForwarder>(), nullptr) << name;
        // Status effects must drive the same animator that sits on the turned child; a link to
        // another one would leave the visible animation unaffected.
        EXPECT_EQ(health->StatusEffects->_animator.get(), turned->GetComponent<engine::Animator>())
            << name;
    }
    // The instances are not destroyed one by one in the loop. This reset drops them all, along
    // with the registered templates, before the next test.
    engine::Engine::Get().Reset();
}

}  // namespace
}  // namespace dusk::test
