// Building stages from definitions, the two stage reward rules, and the kingdom income.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/kingdoms/KingdomIncome.h"
#include "campaign/kingdoms/StageFactory.h"
#include "campaign/kingdoms/StageRewards.h"
#include "tests/campaign/CampaignFixture.h"

namespace dusk::test {
namespace {

using C = CurrencyType;

// The helper builds a stage from a single rule and flattens it to pairs of amount and level. A
// wave in which the rule does not spawn adds no pair, so the position in the result is not the
// wave number.
class StageFactoryTest : public EngineTest {
  protected:
    // Amounts and levels of the one rule, wave by wave.
    std::vector<std::pair<int, int>> Spawns(const EnemySpawnDetailDefinition& rule, int waves,
                                            int cap = 50) {
        StageDefinition def = Def(0, 1, waves);
        // Replaces the enemies that Def puts in, so each pair in the result comes from the rule
        // under test.
        def.enemies = {rule};
        const Stage stage = StageFactory(inputs, cap).Create(def);
        std::vector<std::pair<int, int>> out;
        for (const Wave& w : stage.waves)
            for (const EnemySpawnDetail& d : w.enemies)
                out.emplace_back(d.amount, d.enemy->Level());
        return out;
    }
    TestEnemyInputs inputs;
};

// No waves and no rules are different cases. A wave count of 0 gives a stage without waves that
// still carries its index, title and chests, while three waves without rules give three waves that
// are empty.
TEST_F(StageFactoryTest, WaveCountsAndEmptyRules) {
    StageDefinition def = Def(4, 2, 0);
    def.title = "Bone Gate";
    Stage none = StageFactory(inputs, 50).Create(def);
    EXPECT_TRUE(none.waves.empty());
    EXPECT_EQ(none.index, 4);
    EXPECT_EQ(none.title, "Bone Gate");
    EXPECT_EQ(none.chests, def.chests);
    def.waveCount = 3;
    def.enemies.clear();
    Stage empty = StageFactory(inputs, 50).Create(def);
    // Stops the test if the count is off, so the loop below cannot pass by having nothing to
    // check.
    ASSERT_EQ(empty.waves.size(), 3u);
    for (const Wave& w : empty.waves) EXPECT_TRUE(w.enemies.empty());
}

struct SpawnCase {
    const char* name;
    EnemySpawnDetailDefinition rule;
    int waves;
    std::vector<std::pair<int, int>> expected;  // amount, level per spawn
};
void PrintTo(const SpawnCase& c, std::ostream* os) { *os << c.name; }

class StageSpawns : public StageFactoryTest, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(StageSpawns, FollowGrowthCapAndWaveFilter) {
    EXPECT_EQ(Spawns(GetParam().rule, GetParam().waves), GetParam().expected);
}

// An empty wave list means the rule applies to each wave. The enemy type is left at its default,
// because these cases look only at amounts and levels.
EnemySpawnDetailDefinition Rule(int baseAmount, int amountGrowth, int baseLevel, int levelGrowth,
                                std::vector<int32_t> waves = {}, bool overrideCap = false) {
    EnemySpawnDetailDefinition r;
    r.baseAmount = baseAmount;
    r.amountGrowth = amountGrowth;
    r.baseLevel = baseLevel;
    r.levelGrowth = levelGrowth;
    r.waves = std::move(waves);
    r.overrideCap = overrideCap;
    return r;
}

// Amount and level grow by their step for each wave after the first. Capped gives 40, 46, then 52
// and 58 cut to 50; Levels gives 1, 1 + 5 = 6 and 1 + 10 = 11. The filter counts waves from 1, and
// skipped waves still add growth: a rule for wave 3 alone spawns 2 + 1 × 2 = 4.
INSTANTIATE_TEST_SUITE_P(
    Rules, StageSpawns,
    ::testing::Values(
        SpawnCase{"Capped", Rule(40, 6, 1, 0), 4, {{40, 1}, {46, 1}, {50, 1}, {50, 1}}},
        SpawnCase{
            "OverrideCap", Rule(40, 6, 1, 0, {}, true), 4, {{40, 1}, {46, 1}, {52, 1}, {58, 1}}},
        SpawnCase{"Levels", Rule(1, 0, 1, 5), 3, {{1, 1}, {1, 6}, {1, 11}}},
        SpawnCase{"FirstAndThirdOnly", Rule(1, 1, 1, 0, {1, 3}), 3, {{1, 1}, {3, 1}}},
        SpawnCase{"ThirdWaveGrows", Rule(2, 1, 1, 0, {3}), 3, {{4, 1}}}),
    [](const auto& param) { return std::string(param.param.name); });

// The factory reports an unknown type by throwing rather than by leaving the enemy out. The
// population tests use the same type value to make a task fail.
TEST_F(StageFactoryTest, ATypeWithoutBaseValuesFails) {
    StageDefinition def = Def(0);
    def.enemies[0].type = static_cast<EnemyType>(99);  // a kind without base values
    EXPECT_THROW(StageFactory(inputs, 50).Create(def), std::invalid_argument);
}

TEST_F(StageFactoryTest, ConfigsChangedAfterTheFactoryWasMadeAreNotSeen) {
    EnemyConfig strong(EnemyType::Infantry);
    strong.BaseHealth = 5000;
    inputs.configs.values = {strong};
    const StageFactory factory(inputs, 50);
    // The change falls between making the factory and using it. The stage must still get 5000, so
    // the factory has to take its own copy of the configurations when it is constructed.
    inputs.configs.values[0].BaseHealth = 1;
    const Stage stage = factory.Create(Def(0));
    EXPECT_DOUBLE_EQ(stage.waves[0].enemies[0].enemy->BaseHealth(), 5000);
}

// The expected rewards are compared as a list, so their order counts as well as their amounts.
struct RewardCase {
    const char* name;
    int stage;
    std::vector<CurrencyDouble> expected;
};
void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class K1Rewards : public ::testing::TestWithParam<RewardCase> {};

// Nether is 1000 plus 800 for each full five in the zero-based index: stage 8 gives 8 / 5 = 1 and
// 1800, stage 14 gives 14 / 5 = 2 and 2600. Souls are the Nether amount divided by 24, so 1800
// gives 75.
TEST_P(K1Rewards, StepEveryFiveStagesWithPagesFromTheTenth) {
    K1DifficultyStageRewards rule;
    // This minimum is compared with the stage number counted from 1, so the pages begin at index 9
    // and not at index 10.
    rule.minimumStageIndexForPages = 10;
    EXPECT_EQ(rule.Reward(GetParam().stage), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, K1Rewards,
    ::testing::Values(
        RewardCase{"Stage0", 0, {{C::Nether, 1000}, {C::Souls, 1000.0 / 24}}},
        RewardCase{"Stage8", 8, {{C::Nether, 1800}, {C::Souls, 75}}},
        RewardCase{"Stage9", 9, {{C::Nether, 1800}, {C::Souls, 75}, {C::Pages, 2}}},
        RewardCase{"Stage14", 14, {{C::Nether, 2600}, {C::Souls, 2600.0 / 24}, {C::Pages, 2}}}),
    [](const auto& param) { return std::string(param.param.name); });

class K2Rewards : public ::testing::TestWithParam<RewardCase> {};

// The bonus also counts stages from 1: indexes 4 and 9 are the fifth and tenth stage and get
// scrolls, while index 5 is the sixth and gets only pages.
TEST_P(K2Rewards, PagesAlwaysAndBonusEveryFifthStage) {
    K2DifficultyStageRewards rule;
    rule.pagesPerStage = 3;
    rule.everyXthStage = 5;
    rule.scrollsPerXthStage = 1;
    EXPECT_EQ(rule.Reward(GetParam().stage), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, K2Rewards,
    ::testing::Values(RewardCase{"Stage4", 4, {{C::Pages, 3}, {C::Scrolls, 1}}},
                      RewardCase{"Stage5", 5, {{C::Pages, 3}}},
                      RewardCase{"Stage9", 9, {{C::Pages, 3}, {C::Scrolls, 1}}}),
    [](const auto& param) { return std::string(param.param.name); });

// Two rules share the same difficulty and differ in their pages, so the 7 shows that the earlier
// one wins. Index 0 is not a fifth stage, which keeps scrolls out of the expected list. A
// difficulty without a rule gives an empty list.
TEST(StageRewardTable, FirstRuleOfTheDifficultyElseNothing) {
    K2StageRewardsConfig table;
    K2DifficultyStageRewards hard;
    hard.difficulty = StageDifficulty::Hard;
    hard.pagesPerStage = 7;
    hard.everyXthStage = 5;
    K2DifficultyStageRewards second = hard;
    second.pagesPerStage = 9;
    table.difficulties = {hard, second};
    EXPECT_EQ(table.StageReward(StageDifficulty::Hard, 0),
              (std::vector<CurrencyDouble>{{C::Pages, 7}}));
    EXPECT_TRUE(table.StageReward(StageDifficulty::Hell, 0).empty());
}

struct IncomeCase {
    const char* name;
    int cleared;
    KingdomIncome expected;
};
void PrintTo(const IncomeCase& c, std::ostream* os) { *os << c.name; }

class KingdomIncomeRule : public ::testing::TestWithParam<IncomeCase> {};

// Hearts are a fraction worked out in floating point, so they are compared with a tolerance; the
// other two are whole numbers and must match exactly.
TEST_P(KingdomIncomeRule, Income) {
    const KingdomIncome got = KingdomIncomeConfig{}.Income(GetParam().cleared);
    EXPECT_NEAR(got.HeartsIncome(), GetParam().expected.heartsIncome, 1e-12);
    EXPECT_EQ(got.SoulsIncome(), GetParam().expected.soulsIncome);
    EXPECT_EQ(got.NetherIncome(), GetParam().expected.netherIncome);
}

// Souls are 36 + 3 per cleared stage and Nether is 792 + 72 per stage: 45 stages give 36 + 135 =
// 171 and 792 + 3240 = 4032. Hearts are 0.1 + 0.01 × 45 = 0.55 there, but still 0 at ten stages.
INSTANTIATE_TEST_SUITE_P(
    Cleared, KingdomIncomeRule,
    ::testing::Values(IncomeCase{"Ten", 10, {0, 66, 1512}},
                      IncomeCase{"FortyFive", 45, {0.55, 171, 4032}},
                      // 792 + 72 × 2^30 is far past 32 bits.
                      IncomeCase{
                          "Saturates", 1 << 30, {0.1 + 0.01 * (1 << 30), 2147483647, 2147483647}}),
    [](const auto& param) { return std::string(param.param.name); });

// Converting a double that is out of range or not a number to an int is undefined in C++, so such
// rates need handling before the cast. Fractions are cut, 41.9 to 41, values too large or too
// small stop at the limits of int, and NaN becomes 0.
TEST(KingdomIncomeRates, TruncateAndSaturate) {
    EXPECT_EQ(KingdomIncome::FromRates(0.5, 41.9, 1e12), (KingdomIncome{0.5, 41, 2147483647}));
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, so the
    // plain negative literal would have a wider type.
    EXPECT_EQ(KingdomIncome::FromRates(0, -1e12, std::nan("")),
              (KingdomIncome{0, -2147483647 - 1, 0}));
}

}  // namespace
}  // namespace dusk::test
