// Equipment bonuses: which apply to a race, their sums, and the rebuild on the bag's changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <map>
#include <optional>
#include <ranges>

#include "core/units/TargetLookup.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "inventory/BagObject.h"
#include "inventory/EquipmentModifiers.h"
#include "inventory/EquipmentSettingsReference.h"
#include "inventory/Item.h"
#include "inventory/ItemDatabaseObject.h"
#include "tests/abilities/FrameworkArena.h"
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

// The game's own pieces only: the shipped modifier asset, the shipped equipped bag it names, a
// staff of the shipped database with a damage bonus rolled by the shipped settings. A minion of
// the bonus's race deals more damage in the arena with the staff worn, and its model's power
// (what its card and the armory show) grows.
class EquippedWeaponArenaTest : public EngineTest {
  protected:
    // The damage a lone minion of `type` deals a sturdy enemy in ten seconds.
    static double DamageDealt(GeneratorType type) {
        FrameworkArena arena(3, false);
        double dealt = 0;
        arena.AddMinion(type, 0, 0, 5);
        arena.AddEnemy(EnemyType::Sentinel, 0, 1.5f, 10);
        for (auto& entry : battle::misc::TargetLookup::Enemies() | std::views::values)
            entry.target->OnTakeDamage().AddLambda(
                [&](battle::ITargetable*, const battle::TakeDamageInfo& info) {
                    if (info.type == static_cast<int>(type)) dealt += info.damage;
                });
        for (int i = 0; i < 600; ++i) engine::Engine::Get().Frame(1.0 / 60.0);
        return dealt;
    }
};

TEST_F(EquippedWeaponArenaTest, AWornStaffRaisesAMinionsDamageInTheArena) {
    EquipmentModifiers* mods = EquipmentModifiers::Instance();
    ASSERT_NE(mods, nullptr) << "the game ships no equipment modifier asset";
    BagObject& equipped = engine::Resources::Load<BagObject>("Inventory/Bags/EquippedBag");
    ASSERT_EQ(mods->equipped.get(), &equipped);
    const auto& settings =
        engine::Resources::Load<EquipmentSettingsReference>("Config/EquipmentSettingsReference")
            .Value();
    engine::Random::Seed(5);
    const std::optional<ItemStat> bonus =
        settings.RollStat(EquipmentType::Staff, StatType::Damage, 1);
    ASSERT_TRUE(bonus);
    ASSERT_GT(bonus->Amount, 0);
    // A minion of the race the bonus is for (any race for a bonus of all races).
    const std::map<RaceType, GeneratorType> ofRace = {
        {RaceType::All, GeneratorType::Zombie},
        {RaceType::Zombie, GeneratorType::Zombie},
        {RaceType::Skeletal, GeneratorType::SkeletonWarrior},
        {RaceType::Ethereal, GeneratorType::Wraith},
        {RaceType::Vampiric, GeneratorType::Drinker}};
    ASSERT_TRUE(ofRace.contains(bonus->Race));
    const GeneratorType type = ofRace.at(bonus->Race);
    const auto& database =
        engine::Resources::Load<ItemDatabaseObject>("Inventory/Databases/Equipment");
    int staff = -1;
    for (size_t i = 0; i < database.Items.size(); ++i)
        if (database.Items[i]->name == "Staff") staff = static_cast<int>(i);
    ASSERT_GE(staff, 0);
    auto item = std::make_shared<Item>("staff", staff, 1, 1);
    item->Stats = {*bonus};

    const double bare = DamageDealt(type);
    FrameworkArena models(3, false);
    const Minion before = models.MakeMinion(type, 5);
    equipped.AddItem(item, 1, false);  // the asset follows the bag's change
    const double worn = DamageDealt(type);
    const Minion after = models.MakeMinion(type, 5);
    // The power reads the bonuses live: both figures while the staff is worn.
    const double powerWorn = after.PowerWithEquipment(), powerBare = after.Power();
    equipped.RemoveItem(item, 1, false);  // the bag outlives the test

    EXPECT_GT(bare, 0);
    EXPECT_GT(worn, bare);
    EXPECT_DOUBLE_EQ(before.PowerWithEquipment(), before.Power());
    EXPECT_GT(powerWorn, powerBare);
    EXPECT_TRUE(mods->stats.empty());
}

}  // namespace
}  // namespace dusk::test
