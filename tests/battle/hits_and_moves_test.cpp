// Projectiles that find their own target or explode, the fireball's burn, the exploding unit,
// and how minions pick targets and slow down away from the necromancer.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "battle/components/MinionMovement.h"
#include "battle/components/MovementComponent.h"
#include "battle/units/BattleMinionController.h"
#include "battle/units/ProjectileController.h"
#include "engine/Prefabs.h"
#include "engine/Scenes.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "platform/prefabs/PrefabFiles.h"
#include "tests/battle/TestContext.h"

namespace dusk::test {
namespace {

using namespace dusk::battle;

class HitsAndMovesTest : public ArenaFixture {
  public:
    HitsAndMovesTest() : ArenaFixture(13) {}
    // Counts the hits every registered unit of a side takes from now on.
    std::map<ITargetable*, int>& CountHits(misc::TargetLookup::Map& side) {
        for (auto& [id, e] : side)
            if (auto* t = dynamic_cast<TargetableComponent*>(e.target.get()))
                t->OnTakeDamage().AddLambda(
                    [this, t](ITargetable*, const TakeDamageInfo&) { ++hits[t]; });
        return hits;
    }
    ProjectileController& Shot(const char* name, engine::Vec3 at) {
        return *engine::Prefabs::Instantiate(name, at, 0).GetComponent<ProjectileController>();
    }
    std::map<ITargetable*, int> hits;
};

// Without a target point a projectile flies at the nearest target of its side; of two at the
// same distance, the one first in the side's registry.
TEST_F(HitsAndMovesTest, OfTwoTargetsAtOneDistanceTheFirstRegisteredIsTaken) {
    for (float first : {1.0f, -1.0f}) {
        arena->AddEnemy(EnemyType::Infantry, first, 0);
        arena->AddEnemy(EnemyType::Infantry, -first, 0);
        Frames(1);
        auto& p = Shot("battle/projectiles/Bone", {0, 0, 0});
        p.Setup(std::nullopt, TakeDamageInfo(nullptr, 5, 0, true, true), 10);
        ASSERT_TRUE(p.HasTarget());
        EXPECT_FLOAT_EQ(p.TargetPoint().x, first);
        engine::Engine::DestroyNow(p.object());
        for (auto* e : engine::Engine::FindObjectsOfType<BattleEnemyController>(false))
            engine::Engine::DestroyNow(e->object());
    }
}

// An area blast hits every unit of its side in the area once, and none of the other side,
// even when its layers take them all in.
TEST_F(HitsAndMovesTest, ABlastHitsEachUnitOfItsSideInTheAreaOnce) {
    for (float x : {-0.5f, 0.0f, 0.5f}) arena->AddEnemy(EnemyType::Infantry, x, 0.3f);
    arena->AddEnemy(EnemyType::Infantry, 0, 9);  // outside the area
    arena->AddMinion(GeneratorType::Zombie, 0, -0.3f);
    Frames(2);
    auto& p = Shot("battle/projectiles/Bone", {0, 0, 0});
    auto& blast = p.object().CreateChild("Blast");
    auto& area = blast.AddComponent<engine::CircleCollider>();
    area.radius = 1.5f;
    area.isTrigger = true;
    p.areaOfEffect = &area;
    p.layerMask = 0xFFFFFFFFu;
    p.Setup(engine::Vec3{0, 5, 0}, TakeDamageInfo(nullptr, 5, 0, false, false), 10);
    CountHits(misc::TargetLookup::Enemies());
    CountHits(misc::TargetLookup::Minions());
    Frames(1);
    p.DestroySelf();
    int enemiesHit = 0;
    for (auto& [t, n] : hits) {
        EXPECT_EQ(n, 1);
        EXPECT_TRUE(t->Position().y < 1 && t->Position().y > 0) << "only the three near ones";
        ++enemiesHit;
    }
    EXPECT_EQ(enemiesHit, 3);
}

TEST_F(HitsAndMovesTest, AFireballLeavesOneBurnOfItsHitsDamage) {
    arena->AddMinion(GeneratorType::Zombie, 0, 0);
    auto* zombie = Last<BattleMinionController>();
    Frames(2);
    auto& p = Shot("battle/projectiles/Fireball", {0, 2, 0});
    p.Setup(engine::Vec3{0, 0, 0}, TakeDamageInfo(nullptr, 10, 0, false, false), 10);
    CountHits(misc::TargetLookup::Minions());
    Frames(60);
    EXPECT_EQ(hits[zombie->Health()], 1);
    StatusEffectsComponent* effects = zombie->StatusEffects();
    ASSERT_NE(effects->Burn(), nullptr);
    EXPECT_EQ(effects->BurnStacks(), 1);
    EXPECT_NEAR(effects->Burn()->DamagePerTick(zombie->Health()->MaxHealth()), 0.2 * 10, 1e-6);
}

// The exploding unit's first blow hits everything of the other side in its area, then it dies.
TEST_F(HitsAndMovesTest, AnExplodingUnitHitsItsAreaOnceAndDies) {
    const auto loaded = platform::LoadPrefabFolder(std::string(DUSK_FIXTURES_DIR) + "/battle");
    ASSERT_TRUE(loaded.ok()) << loaded.errors.front().message;
    for (float x : {-0.4f, 0.0f, 0.4f}) arena->AddEnemy(EnemyType::Infantry, x, 0.6f, 40);
    Frames(2);
    CountHits(misc::TargetLookup::Enemies());
    auto& unit = engine::Prefabs::Instantiate("Exploder", {0, 0, 0}, 0);
    engine::Ref<BattleMinionController> exploder = unit.GetComponent<BattleMinionController>();
    exploder->Setup(std::make_shared<BattleMinion>(arena->MakeMinion(GeneratorType::Ghoul, 1)));
    for (int i = 0; i < 60 * 10 && exploder; ++i) Frames(1);
    EXPECT_FALSE(exploder) << "it ends itself with its first blast";
    ASSERT_EQ(hits.size(), 3u);
    for (auto& [t, n] : hits) EXPECT_EQ(n, 1);
}

// With the default settings a minion's speed falls off with its squared distance from the
// necromancer over 25, down to a quarter.
TEST_F(HitsAndMovesTest, MinionsSlowDownAwayFromTheNecromancer) {
    context.necromancer = arena->MakeMinion(GeneratorType::BattleNecromancer, 1);
    engine::Prefabs::Instantiate("battle/Necromancer", {0, 0, 0}, 0);
    struct Case {
        float distance, factor;
    };
    const Case cases[] = {{1, 0.97f}, {2.5f, 0.8125f}, {5, 0.25f}, {9, 0.25f}};
    for (const Case& c : cases) {
        arena->AddMinion(GeneratorType::Zombie, 0, c.distance);
        auto* movement = Last<BattleMinionController>()->object().GetComponent<MinionMovement>();
        Frames(1);
        movement->Move();
        EXPECT_NEAR(movement->_speedModifier, c.factor, 1e-4f) << c.distance;
        engine::Engine::DestroyNow(movement->object());
    }
}

// A building on the enemy side is never a minion's walking target.
class TestBuilding : public TargetableComponent {
  public:
    bool IsDestructible() const override { return true; }
};

TEST_F(HitsAndMovesTest, AMinionWithOnlyBuildingsAheadWalksStraightUp) {
    auto& building = engine::Scenes::Active()->CreateObject("Building");
    building.transform().SetPosition({1, 12, 0});
    building.AddComponent<engine::CircleCollider>();
    auto& wall = building.AddComponent<TestBuilding>();
    wall.selfType = LookUpType::Enemies;
    auto data = std::make_shared<BattleEnemy>(EnemyType::Infantry, 10.0, 500.0, 0.0);
    wall.Control(data, &wall);
    arena->AddMinion(GeneratorType::Zombie, 0, 0);
    auto* minion = Last<BattleMinionController>();
    auto* movement = minion->object().GetComponent<MinionMovement>();
    Frames(61);  // two target searches
    ASSERT_EQ(misc::TargetLookup::Enemies().size(), 1u);
    EXPECT_EQ(movement->CachedTarget(), nullptr);
    EXPECT_FALSE(movement->HasValidTarget());
    movement->Move();
    const engine::Vec2 v = minion->object().GetComponent<engine::Rigidbody>()->velocity;
    EXPECT_FLOAT_EQ(v.x, 0);
    EXPECT_GT(v.y, 0);
}

}  // namespace
}  // namespace dusk::test
