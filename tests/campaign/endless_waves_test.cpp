// Endless waves: the wave's power grown from its base, split in equal shares over the types
// drawn (none twice) and evenly over each type's enemies, keeping each type's damage to health
// ratio; and the enemy records looked up by type, a later asset's replacing an earlier one's.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "campaign/endless/EndlessWaveController.h"

namespace dusk::test {
namespace {

// Composes waves from small hand-made settings and checks the result by adding it up again. The
// settings and the lookup of base records go into ComposeWave with a wave number and a seeded
// generator, and the damage and health of the enemies it returns are summed per type or over the
// wave. The expected sums rest on the figures in these helpers, so changing one changes the
// numbers the tests expect.
EnemyConfig Config(EnemyType type, double damage, double health, double speed = 1.5) {
    EnemyConfig c(type);
    c.BaseDamage = damage;
    c.BaseHealth = health;
    c.BaseMoveSpeed = speed;
    return c;
}

// Equal minimum and maximum fix the number of types at two, so the seed decides only which two.
EndlessModeReference TwoOfThree() {
    EndlessModeReference s;
    s.PowerBase = 100;
    s.PowerGrowth = 0.1;
    s.EnemyCountMin = 2;
    s.EnemyCountMax = 2;
    s.EnemySpawns = {{EnemyType::Infantry, 3}, {EnemyType::Archer, 1}, {EnemyType::Mage, 2}};
    return s;
}

// The sums of damage and health differ, 10 for Infantry and Archer but 5 for Mage, so the scaling
// has to divide by each type's own sum.
const EndlessWaveController::EnemyLookup kLookup{
    {EnemyType::Infantry, Config(EnemyType::Infantry, 1, 9)},
    {EnemyType::Archer, Config(EnemyType::Archer, 2, 8)},
    {EnemyType::Mage, Config(EnemyType::Mage, 3, 2)}};

TEST(EndlessWaves, EachTypeTakesAnEqualShareOfTheWavesPower) {
    for (int seed = 1; seed <= 20; ++seed) {
        engine::SystemRandom random(seed);
        const auto wave = EndlessWaveController::ComposeWave(TwoOfThree(), kLookup, 1, random);
        std::map<EnemyType, int> count;
        std::map<EnemyType, double> power;
        for (const auto& e : wave) {
            ++count[e.Type()];
            power[e.Type()] += e.Damage() + e.Health();
            const EnemyConfig& c = kLookup.at(e.Type());
            EXPECT_NEAR(e.Damage() / e.Health(), c.BaseDamage / c.BaseHealth, 1e-12);
            EXPECT_EQ(e.MoveSpeed(), c.BaseMoveSpeed);
        }
        ASSERT_EQ(count.size(), 2u) << "two different types, seed " << seed;
        for (const auto& [type, n] : count) {
            EXPECT_EQ(n, TwoOfThree().EnemySpawnAmount(type));
            // Each type gets 55 whatever its number: three Infantry of 18.33, one Archer of 55 or
            // two Mages of 27.5.
            EXPECT_NEAR(power[type], 110.0 / 2, 1e-9) << "P = 100 x 1.1";
        }
    }
}

TEST(EndlessWaves, TheWorkedExampleSplitsAsExpected) {
    EndlessModeReference s = TwoOfThree();
    s.EnemySpawns = {{EnemyType::Infantry, 3}, {EnemyType::Archer, 1}};
    engine::SystemRandom random(5);
    for (const auto& e : EndlessWaveController::ComposeWave(s, kLookup, 1, random)) {
        if (e.Type() != EnemyType::Infantry) continue;
        // Three Infantry share 55, so one has 18.33. Its ratio of 1 to 9 splits that in tenths:
        // 1.83 damage and nine times as much health, 16.5.
        EXPECT_NEAR(e.Damage(), 110.0 / 2 / 3 / 10, 1e-12);
        EXPECT_NEAR(e.Health(), 16.5, 1e-12);
    }
}

TEST(EndlessWaves, PowerGrowsByTheFactorEachWave) {
    EndlessModeReference s = TwoOfThree();
    s.EnemyCountMin = s.EnemyCountMax = 3;
    auto total = [&](int w) {
        engine::SystemRandom random(9);
        double sum = 0;
        for (const auto& e : EndlessWaveController::ComposeWave(s, kLookup, w, random))
            sum += e.Damage() + e.Health();
        return sum;
    };
    EXPECT_NEAR(total(10), 100 * std::pow(1.1, 10), 1e-9);
    EXPECT_NEAR(total(11) / total(10), 1.1, 1e-12);
}

TEST(EndlessWaves, ATypeWithoutARecordFailsTheWave) {
    engine::SystemRandom random(1);
    EndlessWaveController::EnemyLookup partial{
        {EnemyType::Infantry, Config(EnemyType::Infantry, 1, 9)}};
    EndlessModeReference s = TwoOfThree();
    // All three types are drawn, so a missing one is met whatever the seed.
    s.EnemyCountMin = s.EnemyCountMax = 3;
    EXPECT_THROW(EndlessWaveController::ComposeWave(s, partial, 1, random), std::out_of_range);
}

TEST(EndlessWaves, TheLookupTakesTheLaterRecordOfAType) {
    EnemyConfigsReference first, second;
    first.data.values = {Config(EnemyType::Infantry, 1, 9), Config(EnemyType::Archer, 2, 8)};
    second.data.values = {Config(EnemyType::Infantry, 5, 5)};
    second.remoteData.values = {Config(EnemyType::Mage, 9, 9)};  // remote values are not read
    // The null entry is skipped. Infantry from the second asset replaces the first one's, Archer
    // stays, and Mage, being remote only, adds no third entry.
    const auto lookup = EndlessWaveController::BuildLookup({&first, nullptr, &second});
    EXPECT_EQ(lookup.size(), 2u);
    EXPECT_EQ(lookup.at(EnemyType::Infantry).BaseDamage, 5);
}

}  // namespace
}  // namespace dusk::test
