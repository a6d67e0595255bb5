// The talent stand-in holds the inventory's talent-stat record: the stats bought so far and
// the sums a race and a minion kind read from them.
#include <gtest/gtest.h>

#include "economy/TalentManager.h"
#include "inventory/TalentStat.h"
#include "platform/Json.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using R = RaceType;
using G = GeneratorType;
using S = StatType;

class TalentManagerTest : public EngineTest {};

TEST_F(TalentManagerTest, SumsTheStatsOfTheRaceAndMinionInOrder) {
    TalentManager::Items() = {
        TalentStat(R::All, G::None, S::Damage, 1),
        TalentStat(R::Zombie, G::None, S::Damage, 2),
        TalentStat(R::Zombie, G::Zombie, S::Damage, 4),
        TalentStat(R::Skeletal, G::None, S::Damage, 8),
        TalentStat(R::Zombie, G::Zombie, S::Health, 16),
    };
    const struct {
        const char* name;
        R race;
        G minion;
        S stat;
        double sum;
    } cases[] = {
        {"every talent of the minion", R::Zombie, G::Zombie, S::Damage, 7},
        {"another minion of the race", R::Zombie, G::Frankenzombie, S::Damage, 3},
        {"another race", R::Skeletal, G::Skeleton, S::Damage, 9},
        {"another stat", R::Zombie, G::Zombie, S::Health, 16},
        {"no talent of that stat", R::Zombie, G::Zombie, S::Capacity, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TalentManager::Stat(c.race, c.minion, c.stat), c.sum) << c.name;
    EXPECT_EQ(TalentManager::GetItems(R::Zombie, G::Frankenzombie),
              (std::vector<TalentStat>{TalentManager::Items()[0], TalentManager::Items()[1]}));
}

TEST_F(TalentManagerTest, AProcessResetForgetsTheBoughtStats) {
    TalentManager::Items().push_back(TalentStat(R::All, G::None, S::Damage, 1));
    engine::Engine::Get().Reset();
    EXPECT_TRUE(TalentManager::Items().empty());
}

}  // namespace
}  // namespace dusk::test
