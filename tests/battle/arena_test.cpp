// Whole fights on a headless battlefield: melee, ranged and area units from the data
// templates fight to the end, and the same seed replays the same deaths.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "tests/battle/Arena.h"

namespace dusk::test {
namespace {

std::vector<std::string> Fight(uint64_t seed, bool* ended = nullptr) {
    engine::Log::SetEcho(false);
    Arena arena(seed);
    for (int i = 0; i < 3; ++i) {
        arena.AddMinion(GeneratorType::Zombie, -1.0f + i, 0.0f);
        arena.AddMinion(GeneratorType::Skeleton, -1.0f + i, -1.5f);
        arena.AddEnemy(EnemyType::Infantry, -1.0f + i, 8.0f);
        arena.AddEnemy(EnemyType::Archer, -1.0f + i, 9.5f);
    }
    arena.AddMinion(GeneratorType::Ghoul, 0.0f, -0.7f);
    arena.AddEnemy(EnemyType::Mage, 0.0f, 8.8f);
    arena.RunToEnd(60 * 120);
    if (ended) *ended = arena.MinionsAlive() == 0 || arena.EnemiesAlive() == 0;
    auto log = arena.log;
    engine::Engine::Get().Reset();
    return log;
}

TEST(ArenaTest, AMixedFightEndsAndReplaysExactly) {
    bool ended = false;
    const auto first = Fight(7, &ended);
    EXPECT_TRUE(ended);
    EXPECT_GE(first.size(), 7u);  // one side of seven units is gone
    const auto second = Fight(7);
    EXPECT_EQ(first, second);
}

TEST(ArenaTest, RangedUnitsKillWithProjectiles) {
    engine::Log::SetEcho(false);
    Arena arena(3);
    // Level 60 (was 30): on the framework's auto attack the infantry strikes once per 0.6 s
    // attack clip, not once a second, and the skeleton takes its first shot only once the
    // infantry is within its 3-unit reach; a level-30 skeleton now falls first at arm's length.
    arena.AddMinion(GeneratorType::Skeleton, 0.0f, 0.0f, 60);
    arena.AddEnemy(EnemyType::Infantry, 0.0f, 5.0f);
    arena.RunToEnd(60 * 60);
    ASSERT_EQ(arena.log.size(), 1u);
    EXPECT_NE(arena.log[0].find("enemy"), std::string::npos);
    EXPECT_EQ(arena.MinionsAlive(), 1u);
    engine::Engine::Get().Reset();
}

TEST(ArenaTest, AreaAttackHitsAPack) {
    engine::Log::SetEcho(false);
    Arena arena(5);
    arena.AddMinion(GeneratorType::Ghoul, 0.0f, 0.0f, 200);
    for (int i = 0; i < 4; ++i) arena.AddEnemy(EnemyType::Infantry, -0.45f + 0.3f * i, 3.0f);
    arena.RunToEnd(60 * 90);
    EXPECT_EQ(arena.EnemiesAlive(), 0u);
    EXPECT_EQ(arena.log.size(), 4u);
    engine::Engine::Get().Reset();
}

}  // namespace
}  // namespace dusk::test
