// Populations: the one started last is applied whatever order the tasks finish in, a failed
// task keeps the previous stages, and the stage tasks read the inputs as they were at start.
#include <gtest/gtest.h>

#include <string>

#include "tests/campaign/CampaignFixture.h"

namespace dusk::test {
namespace {

// Populate only queues its work. The pool keeps one entry per started population, and Finish(n)
// completes entry n, so a test decides when and in which order results arrive.
class PopulationTest : public KingdomTest {
  protected:
    void SetUp() override {
        KingdomTest::SetUp();
        Build(3);
        // Added after Build, so the counter holds only the changes that the test itself causes.
        kingdom.KingdomChanged.AddLambda([this] { ++changed; });
    }
    // Names the definitions so a population's stages tell which one built them.
    void Retitle(const std::string& title) {
        for (StageDefinition& d : half.data) d.title = title;
    }
    std::string Applied() const {
        return kingdom.stages.empty() ? "" : kingdom.stages.front().title;
    }
    int changed = 0;
};

// Until Finish is called the population counts as running. The finished list keeps the order of
// the definitions, so position 2 holds index 2.
TEST_F(PopulationTest, OneWhoseTasksFinishAtOnceIsApplied) {
    kingdom.Populate(inputs);
    EXPECT_TRUE(kingdom.Populating());
    pool.Finish(0);
    EXPECT_FALSE(kingdom.Populating());
    ASSERT_EQ(kingdom.stages.size(), 3u);
    EXPECT_EQ(kingdom.stages[2].index, 2);
    EXPECT_EQ(changed, 1);
}

// The numbers are positions in the pool: 0 is the population started first, 1 the one started
// second.
struct OrderCase {
    const char* name;
    size_t first, second;  // which population finishes first
};
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class PopulationOrder : public PopulationTest, public ::testing::WithParamInterface<OrderCase> {};

// Both populations are started before either finishes. With NewerFirst, run 1 is applied and the
// late result of run 0 must be dropped. With OlderFirst, run 0 arrives while a newer one is
// pending and must not raise a change.
TEST_P(PopulationOrder, TheLaterStartedOneIsApplied) {
    Retitle("older");
    kingdom.Populate(inputs);
    Retitle("newer");
    kingdom.Populate(inputs);
    pool.Finish(GetParam().first);
    pool.Finish(GetParam().second);
    EXPECT_EQ(Applied(), "newer");
    EXPECT_EQ(changed, 1) << "the change is raised once";
    EXPECT_FALSE(kingdom.Populating());
}

INSTANTIATE_TEST_SUITE_P(Finishing, PopulationOrder,
                         ::testing::Values(OrderCase{"OlderFirst", 0, 1},
                                           OrderCase{"NewerFirst", 1, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PopulationTest, AFailedTaskKeepsThePreviousStages) {
    kingdom.Populate(inputs);
    pool.Finish(0);
    // Only the second of three definitions is broken, which shows that one failing stage rejects
    // the whole list.
    half.data[1].enemies[0].type = static_cast<EnemyType>(99);  // no base values
    Retitle("broken");
    kingdom.Populate(inputs);
    pool.Finish(1);
    // The title from the first population is still there, so nothing of the one titled "broken"
    // got through, its valid first stage included.
    EXPECT_EQ(Applied(), "Stage 1");
    EXPECT_FALSE(kingdom.Populating());
    EXPECT_EQ(changed, 1);
    bool logged = false;
    for (const std::string& line : LogTexts())
        logged |= line.find("kingdom 0 was not populated") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(PopulationTest, TasksUseTheInputsAsTheyWereWhenItStarted) {
    EnemyConfig strong(EnemyType::Infantry);
    strong.BaseHealth = 4000;
    inputs.configs.values = {strong};
    kingdom.Populate(inputs);
    inputs.configs.values[0].BaseHealth = 9;  // changed while the tasks wait
    pool.Finish(0);
    EXPECT_DOUBLE_EQ(kingdom.stages[0].waves[0].enemies[0].enemy->BaseHealth(), 4000);
}

// The first call finds no stages for three definitions and starts a run, the second finds that run
// pending, and the third finds three of three. Finished runs stay in the pool's list, so its size
// counts the starts.
TEST_F(PopulationTest, ValidateStartsOneOnlyWhenTheCountIsOffAndNoneRuns) {
    kingdom.Validate(inputs);
    kingdom.Validate(inputs);
    EXPECT_EQ(pool.runs.size(), 1u) << "one runs already";
    pool.Finish(0);
    kingdom.Validate(inputs);
    EXPECT_EQ(pool.runs.size(), 1u) << "the stages are built";
}

}  // namespace
}  // namespace dusk::test
