// The authored battle data as the running game reads it: the rank table covers every rank a
// card can reach, and the start-up fetch of the remote configuration leaves every minion kind
// buildable with the numbers it had before.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "battle/flow/BattleContext.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/CampaignBattleContextAsset.h"
#include "battle/flow/MinionConfigurationManager.h"
#include "core/config/RemoteConfigurationManager.h"
#include "engine/Application.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using battle::BattleManager;

class AuthoredBattleDataTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Seeded: every platform request, the fetch among them, completes at the next frame.
        oldSeed = engine::Application::seed;
        engine::Application::seed = 1;
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Application::seed = oldSeed;
    }
    // The start-up fetch on the game's own environments, until its values are in place.
    static void Fetch() {
        ASSERT_NE(RemoteConfigurationManager::Instance(), nullptr);
        RemoteConfigurationManager::FetchRemote();
        for (int i = 0; i < 30 && !RemoteConfigurationManager::IsReady(); ++i) RunFrames(1);
        ASSERT_TRUE(RemoteConfigurationManager::IsReady());
        RunFrames(3);  // the remote values are parsed on workers and swapped in at a frame start
    }
    static std::vector<GeneratorType> ConfiguredKinds() {
        std::vector<GeneratorType> kinds;
        for (const MinionConfig& c : MinionConfigurationManager::Instance()->Configs())
            kinds.push_back(c.Type);
        return kinds;
    }
    static std::vector<std::string> Names(const std::vector<GeneratorType>& kinds) {
        std::vector<std::string> out;
        for (GeneratorType t : kinds) out.push_back(boost::describe::enum_to_string(t, "?"));
        return out;
    }
    std::optional<uint64_t> oldSeed;
};

TEST_F(AuthoredBattleDataTest, TheRankTableCoversEveryRankACardReaches) {
    const RankModifiers& table = BattleManager::Context()->RankModifiers();
    int highest = 0;
    for (const MaxRank& m : table.maxRanks) highest = std::max(highest, m.max);
    ASSERT_EQ(highest, 25);
    ASSERT_EQ(table.ranks.size(), static_cast<size_t>(highest));
    for (int r = 1; r <= highest; ++r) {
        EXPECT_EQ(table.ranks[static_cast<size_t>(r - 1)].rank, r);
        EXPECT_EQ(table.Rank(10 * r), r) << "the last level of rank " << r;
    }
}

// A card ranked up is never weaker than before: at every level, each rank beats the one below.
TEST_F(AuthoredBattleDataTest, AHigherRankIsStrongerAtTheSameLevel) {
    for (int level : {1, 40, 250}) {
        for (int rank = 2; rank <= 25; ++rank) {
            const Minion lower = BattleManager::MinionData(GeneratorType::Zombie, rank - 1, level);
            const Minion higher = BattleManager::MinionData(GeneratorType::Zombie, rank, level);
            EXPECT_GT(higher.Damage(), lower.Damage()) << "rank " << rank << " level " << level;
            EXPECT_GT(higher.Health(), lower.Health()) << "rank " << rank << " level " << level;
        }
    }
    EXPECT_GT(BattleManager::MinionData(GeneratorType::Zombie, 4, 35).Damage(),
              BattleManager::MinionData(GeneratorType::Zombie, 2, 15).Damage());
}

TEST_F(AuthoredBattleDataTest, EveryMinionKindBuildsTheSameAfterTheStartUpFetch) {
    const std::vector<GeneratorType> kinds = ConfiguredKinds();
    ASSERT_EQ(kinds.size(), 24u);
    std::vector<Minion> before;
    for (GeneratorType t : kinds) before.push_back(BattleManager::MinionData(t, 3, 25));
    const BattleSettings settings = BattleManager::Settings();

    Fetch();
    EXPECT_EQ(Names(ConfiguredKinds()), Names(kinds));
    EXPECT_EQ(BattleManager::Settings(), settings);
    for (size_t i = 0; i < kinds.size(); ++i) {
        const std::string kind = Names({kinds[i]}).front();
        Minion after = before[i];
        ASSERT_NO_THROW(after = BattleManager::MinionData(kinds[i], 3, 25)) << kind;
        EXPECT_EQ(after.Type(), kinds[i]) << kind;
        EXPECT_DOUBLE_EQ(after.Damage(), before[i].Damage()) << kind;
        EXPECT_DOUBLE_EQ(after.Health(), before[i].Health()) << kind;
        EXPECT_EQ(after.ManaCost(), before[i].ManaCost()) << kind;
        EXPECT_EQ(after.SpawnCap(), before[i].SpawnCap()) << kind;
    }
}

}  // namespace
}  // namespace dusk::test
