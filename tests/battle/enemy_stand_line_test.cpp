// An enemy stops for a target in its reach only below the stand line: above it, a ranged enemy
// shooting a minion held under the minions' ceiling would stand out of every answer for ever.
// Below the line, and with no line placed, enemies stand exactly as before.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/effects/StatusEffect.h"
#include "abilities/effects/StatusEffectsComponent.h"
#include "battle/units/BattleEnemyController.h"
#include "battle/units/EnemyStandLine.h"
#include "engine/Prefabs.h"
#include "engine/Scenes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "tests/battle/TestContext.h"

namespace dusk::test {
namespace {

using namespace dusk::battle;

// The lane's ceiling as the battle scene places it, a box at 2.2 only minions meet, and its
// stand line, up to which the necromancer's attack reaches across the lane.
constexpr float kHeldCeiling = 2.2f;
constexpr float kStandLineHeight = 3.1f;

class EnemyStandLineTest : public ArenaFixture {
  public:
    EnemyStandLineTest() : ArenaFixture(11) {}
    // The necromancer at its stand and the ceiling; the stand line only when asked.
    void Field(bool withLine) {
        context.necromancer = arena->MakeMinion(GeneratorType::BattleNecromancer, 30);
        engine::Prefabs::Instantiate("battle/Necromancer", {0, 0, 0}, 0);
        engine::SceneObject& ceiling = engine::Scenes::Active()->CreateObject("MinionCeiling");
        ceiling.transform().SetLocalPosition({0, kHeldCeiling, 0});
        ceiling.layer = engine::PhysicsLayers::NameToLayer("minion ceiling");
        ceiling.AddComponent<engine::BoxCollider>().size = {9, 0.2f};
        if (withLine)
            engine::Scenes::Active()
                ->CreateObject("EnemyStandLine")
                .AddComponent<EnemyStandLine>()
                .height = kStandLineHeight;
    }
    static BattleEnemyController* OnlyEnemy() {
        auto all = engine::Engine::FindObjectsOfType<BattleEnemyController>(false);
        return all.size() == 1 ? all.front() : nullptr;
    }
    // Runs until no enemy is left alive or `seconds` pass; the seconds it took.
    double RunUntilEnemiesGone(double seconds) {
        int frames = 0;
        while (frames < seconds * 60 && arena->EnemiesAlive() > 0) {
            Frames(1);
            ++frames;
        }
        return frames / 60.0;
    }
};

struct StandingShooter {
    EnemyType type;
    float y;  // where it starts: in its reach of the held zombie, out of the necromancer's
};

// A zombie that outlives the test is held under the ceiling; the ranged enemy above it has it
// in reach from the start. Without the line it stands there and the fight never ends.
TEST_F(EnemyStandLineTest, ARangedEnemyAboveTheLineWalksDownIntoReachAndDies) {
    const StandingShooter cases[] = {{EnemyType::Archer, 4.0f},
                                     {EnemyType::Crossbowman, 4.5f},
                                     {EnemyType::Warlock, 4.8f},
                                     {EnemyType::Catapult, 5.5f}};
    for (const StandingShooter& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TearDown();
        SetUp();
        Field(true);
        arena->AddMinion(GeneratorType::Zombie, 0, 1.2f, 200);
        arena->AddEnemy(c.type, 0, c.y);
        Frames(60);
        BattleEnemyController* enemy = OnlyEnemy();
        ASSERT_NE(enemy, nullptr);
        EXPECT_LT(enemy->Health()->Position().y, c.y) << "it stood above the line";
        EXPECT_LT(RunUntilEnemiesGone(30), 30)
            << "still alive at y " << enemy->Health()->Position().y;
        EXPECT_EQ(arena->MinionsAlive(), 2u);  // the zombie and the necromancer
    }
}

// The same fight without the line: the enemy stands in reach of the zombie and out of every
// answer, as before; this is the stand the line ends.
TEST_F(EnemyStandLineTest, WithoutTheLineTheArcherStandsOutOfReach) {
    Field(false);
    arena->AddMinion(GeneratorType::Zombie, 0, 1.2f, 200);
    arena->AddEnemy(EnemyType::Archer, 0, 4.0f);
    EXPECT_EQ(RunUntilEnemiesGone(20), 20);
    BattleEnemyController* archer = OnlyEnemy();
    ASSERT_NE(archer, nullptr);
    EXPECT_GT(archer->Health()->Position().y, 3.5f);
}

// Above the line a stunned enemy still stands: only a target in reach stops being a reason.
TEST_F(EnemyStandLineTest, AStunnedEnemyAboveTheLineStaysWhereItIs) {
    Field(true);
    arena->AddMinion(GeneratorType::Zombie, 0, 1.2f, 200);
    arena->AddEnemy(EnemyType::Archer, 0, 4.0f);
    Frames(2);
    BattleEnemyController* archer = OnlyEnemy();
    ASSERT_NE(archer, nullptr);
    archer->StatusEffects()->UpdateEffect(
        std::make_shared<StatusEffect>(nullptr, StatusEffectType::Stunned, 0));
    const float y = archer->Health()->Position().y;
    Frames(60 * 5);
    EXPECT_NEAR(archer->Health()->Position().y, y, 0.01f);
    EXPECT_FALSE(archer->animator->GetBool("isMoving")) << "it stands, not walks on the spot";
    EXPECT_EQ(arena->EnemiesAlive(), 1u);
}

// A fight whose enemies only stop below the line (melee ones whose reach over a minion held
// at the ceiling ends below it, and an archer placed under it) replays the same deaths with
// the line as without it.
TEST_F(EnemyStandLineTest, BelowTheLineEnemiesFightAsWithoutIt) {
    auto fight = [this](bool withLine) {
        TearDown();
        SetUp();
        Field(withLine);
        for (int i = 0; i < 3; ++i) {
            arena->AddMinion(GeneratorType::Zombie, -0.6f + 0.6f * i, 0.8f, 5);
            const EnemyType kinds[] = {EnemyType::Infantry, EnemyType::Knight, EnemyType::Sentinel};
            arena->AddEnemy(kinds[i], -0.6f + 0.6f * i, 6.0f + i);
        }
        arena->AddEnemy(EnemyType::Archer, 0.4f, 2.6f);
        arena->RunToEnd(60 * 90);
        return arena->log;
    };
    const std::vector<std::string> without = fight(false);
    ASSERT_GE(without.size(), 4u);
    EXPECT_EQ(fight(true), without);
}

}  // namespace
}  // namespace dusk::test
