// Equipment bonuses: which apply to a race, their sums, and the rebuild on the bag's changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "inventory/BagObject.h"
#include "inventory/EquipmentModifiers.h"
#include "inventory/Item.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using battle::EquipmentModifiers;

class EquipmentTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        bag.name = "EquippedBag";
        mods.equipped = &bag;
        mods.OnEnable();
        weapon = std::make_shared<Item>("weapon", 1, 1, 1);
        weapon->Stats = {{RaceType::Zombie, StatType::Damage, 5},
                         {RaceType::All, StatType::Damage, 3},
                         {RaceType::Skeletal, StatType::Health, 10}};
    }
    void TearDown() override {
        mods.OnDisable();
        EngineTest::TearDown();
    }
    BagObject bag;
    EquipmentModifiers mods;
    std::shared_ptr<Item> weapon;
};

struct SumCase {
    std::string name;
    RaceType race;
    StatType stat;
    double sum;
};
void PrintTo(const SumCase& c, std::ostream* os) { *os << c.name; }
class EquipmentSumTest : public EquipmentTest, public ::testing::WithParamInterface<SumCase> {};

TEST_P(EquipmentSumTest, BonusesOfTheRaceAndOfAllRacesAdd) {
    bag.AddItem(weapon, 1, false);
    EXPECT_DOUBLE_EQ(mods.Stat(GetParam().race, GetParam().stat), GetParam().sum);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EquipmentSumTest,
    ::testing::Values(SumCase{"ZombieDamage", RaceType::Zombie, StatType::Damage, 8},
                      SumCase{"SkeletalDamage", RaceType::Skeletal, StatType::Damage, 3},
                      SumCase{"SkeletalHealth", RaceType::Skeletal, StatType::Health, 10},
                      SumCase{"AllCountsOnlyAll", RaceType::All, StatType::Damage, 3},
                      SumCase{"NoBonus", RaceType::Vampiric, StatType::Health, 0}),
    [](const auto& p) { return p.param.name; });

TEST_F(EquipmentTest, TheBagsChangesRebuildTheList) {
    EXPECT_TRUE(mods.stats.empty());
    bag.AddItem(weapon, 1, false);
    ASSERT_EQ(mods.GetItems(RaceType::Vampiric).size(), 1u);
    EXPECT_EQ(mods.GetItems(RaceType::Vampiric)[0].Type, StatType::Damage);
    EXPECT_EQ(mods.stats.size(), 3u);
    bag.RemoveItem(weapon, 1, false);
    EXPECT_TRUE(mods.stats.empty());
    EXPECT_DOUBLE_EQ(mods.Stat(RaceType::Zombie, StatType::Damage), 0);
}

TEST_F(EquipmentTest, ADisabledAssetNoLongerFollowsTheBag) {
    mods.OnEnable();  // a second enable attaches nothing more
    mods.OnDisable();
    bag.AddItem(weapon, 1, false);
    EXPECT_TRUE(mods.stats.empty());
    mods.LoadBag();
    EXPECT_EQ(mods.stats.size(), 3u);
}

}  // namespace
}  // namespace dusk::test
