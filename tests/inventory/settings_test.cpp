// Equipment and upgrade settings: stat rolls and upgrades, slot counts, level and rank-up
// costs, dust prices, and refusing records that would break the game.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/config/EquipmentDustConfigReference.h"
#include "core/config/EquipmentRerollReference.h"
#include "engine/Random.h"
#include "inventory/EquipmentSettingsReference.h"
#include "inventory/Minion.h"
#include "inventory/MinionUpgradeConfigReference.h"
#include "platform/Json.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

// Tests the rules that turn settings records into stats, prices and requirements, and the checks
// that refuse a bad record. Most tests read a short JSON text into a record, call its methods with
// ranks or levels inside and outside its tables, and compare with amounts worked out by hand.
// Ranks and levels count from 1 while the tables count from 0, so many cases sit at the ends of a
// table. The last test goes through a config asset, where a refused remote value must leave the
// earlier one in force.
EquipmentSettings Settings(const char* json) {
    EquipmentSettings s;
    platform::json::Read(json, s);
    return s;
}

// A stat's table gives the base for rank 1 first, so Health is 100, 200 and 0 at ranks 1 to 3.
// StatRange 0 removes the random spread, which lets tests compare exact amounts. Staff and Rare
// are listed twice, and OffHand and Epic not at all, for the lookups that need exactly one entry.
constexpr const char* kSimple = R"({"Health": [100, 200, 0], "Damage": [0, 5, 10],
    "StatRange": 0, "NecromancerModifier": 3, "RaceModifier": 2, "GlobalModifier": 1,
    "SlotModifiers": [{"Type": "Head", "Modifier": 1}, {"Type": "Body", "Modifier": 1.5},
                      {"Type": "Staff", "Modifier": 1}, {"Type": "Staff", "Modifier": 2}],
    "EquipmentSlots": [{"Rarity": "Uncommon", "Amount": 2}, {"Rarity": "Rare", "Amount": 3},
                       {"Rarity": "Rare", "Amount": 4}]})";

// The minion is built from the addresses of the base and config; both are static so that they
// outlive each copy returned here.
Minion AtLevel(int level, int rank = 1, int maxRank = 5) {
    static const MinionBase base(GeneratorType::Zombie);
    static const MinionConfig config(GeneratorType::Zombie);
    Minion m(&base, &config);
    m.level = level;
    m.rank = rank;
    m.maxRank = maxRank;
    return m;
}

class SettingsTest : public EngineTest {};

TEST_F(SettingsTest, ARolledStatIsTheBaseTimesRaceAndSlotModifiers) {
    const EquipmentSettings s = Settings(kSimple);
    std::map<RaceType, double> byRace;
    // If the six races are equally likely, the chance that 200 rolls miss one of them is below one
    // in a million million.
    for (int i = 0; i < 200; ++i) {
        auto stat = s.RollStat(EquipmentType::Body, StatType::Health, 2);
        ASSERT_TRUE(stat);
        EXPECT_EQ(stat->Type, StatType::Health);
        // Later rolls of a race overwrite earlier ones, which loses nothing because without spread
        // they are equal.
        byRace[stat->Race] = stat->Amount;
    }
    ASSERT_EQ(byRace.size(), 6u) << "races are drawn from all six";
    // The base at rank 2 is 200 and the Body modifier 1.5, so All gives 300, Necromancer 900 and
    // the four other races 600.
    EXPECT_DOUBLE_EQ(byRace[RaceType::All], 200 * 1 * 1.5);
    EXPECT_DOUBLE_EQ(byRace[RaceType::Necromancer], 200 * 3 * 1.5);
    for (RaceType r :
         {RaceType::Zombie, RaceType::Skeletal, RaceType::Ethereal, RaceType::Vampiric})
        EXPECT_DOUBLE_EQ(byRace[r], 200 * 2 * 1.5);
}

TEST_F(SettingsTest, SpreadStaysWithinTheStatRange) {
    EquipmentSettings s = Settings(kSimple);
    s.StatRange = 0.1;
    for (int i = 0; i < 200; ++i) {
        auto stat = s.RollStat(EquipmentType::Head, StatType::Health, 1);
        const double base = 100 * (stat->Race == RaceType::All           ? 1
                                   : stat->Race == RaceType::Necromancer ? 3
                                                                         : 2);
        // With a range of 0.1 a roll for All lies between 90 and 110; the small margin allows for
        // floating-point rounding.
        EXPECT_GE(stat->Amount, base * 0.9 - 1e-6);
        EXPECT_LE(stat->Amount, base * 1.1 + 1e-6);
    }
}

TEST_F(SettingsTest, NoStatComesFromAMissingTableOrANonPositiveBase) {
    const EquipmentSettings s = Settings(kSimple);
    // A base of 0 or a stat without a table is a normal "no stat" result. A rank past the end of
    // the table, or a slot type without exactly one modifier, throws instead.
    EXPECT_FALSE(s.RollStat(EquipmentType::Head, StatType::Health, 3)) << "0 at rank 3";
    EXPECT_FALSE(s.RollStat(EquipmentType::Head, StatType::Damage, 1)) << "0 at rank 1";
    EXPECT_FALSE(s.RollStat(EquipmentType::Head, StatType::Mana, 1)) << "no table";
    EXPECT_THROW(s.RollStat(EquipmentType::Head, StatType::Health, 4), std::out_of_range);
    EXPECT_THROW(s.RollStat(EquipmentType::Staff, StatType::Health, 1), std::runtime_error)
        << "two slot modifiers for Staff";
    EXPECT_THROW(s.RollStat(EquipmentType::OffHand, StatType::Health, 1), std::runtime_error);
}

TEST_F(SettingsTest, SlotCountsNeedExactlyOneEntry) {
    const EquipmentSettings s = Settings(kSimple);
    EXPECT_EQ(s.SlotsAmount(ItemRarity::Uncommon), 2);
    // Rare has two entries and Epic none; neither the first match nor a default of 0 is accepted.
    EXPECT_THROW(s.SlotsAmount(ItemRarity::Rare), std::runtime_error);
    EXPECT_THROW(s.SlotsAmount(ItemRarity::Epic), std::runtime_error);
}

TEST_F(SettingsTest, UpgradesScaleByTheTableAndChangeNothingWhenTheyCannot) {
    const EquipmentSettings s = Settings(R"({"Health": [100, 150, 400], "Damage": [2, 3, 4]})");
    std::vector<ItemStat> stats = {ItemStat(RaceType::All, StatType::Health, 110),
                                   ItemStat(RaceType::Zombie, StatType::Damage, 2.5)};
    // The second number is the current rank and the third the count of ranks to climb, not the
    // target: 1 and 2 lead from rank 1 to rank 3, from the first table entry to the third.
    s.UpgradeStats(stats, 1, 2);
    EXPECT_DOUBLE_EQ(stats[0].Amount, 440);  // 110 x 400 / 100
    EXPECT_DOUBLE_EQ(stats[1].Amount, 5);    // 2.5 x 4 / 2
    const auto before = stats;
    // Two ranks up from rank 2 is rank 4, past the three entries.
    EXPECT_THROW(s.UpgradeStats(stats, 2, 2), std::out_of_range);
    // The stat without a table stands last, so an upgrade that scaled the stats one by one before
    // failing would leave the first two changed and the comparison below would show it.
    stats.push_back(ItemStat(RaceType::All, StatType::Mana, 1));
    EXPECT_THROW(s.UpgradeStats(stats, 1, 1), std::runtime_error);
    stats.pop_back();
    EXPECT_EQ(stats, before);
}

TEST_F(SettingsTest, LevelPricesSwitchToSoulsAtTheGates) {
    MinionUpgradeConfig c;
    platform::json::Read(R"({"baseLevelUpgradeCost": 10, "levelUpgradeCostGrowth": 2,
        "maxLevel": [10, 20], "levelGateCost": [100, 500]})",
                         c);
    // Level 10 is a gate and costs its fixed 100, not the 5120 of the growth formula. Level 11 is
    // back on the formula: 10 x 2^10 = 10240.
    EXPECT_DOUBLE_EQ(c.LevelUpgradeCost(10), 100);
    EXPECT_DOUBLE_EQ(c.LevelUpgradeCost(11), 10 * std::pow(2, 10));
    // The currency depends on the level being a gate, not on the minion's rank: this one is rank
    // 1, whose own cap is 10.
    EXPECT_EQ(c.LevelUpgradeCurrency(AtLevel(20)), CurrencyType::Souls);
    EXPECT_EQ(c.LevelUpgradeCurrency(AtLevel(19)), CurrencyType::Nether);
    // The cap is picked by rank: 10 for rank 1 and 20 for rank 2.
    EXPECT_TRUE(c.IsLevelUpgradeMaxed(AtLevel(10)));
    EXPECT_FALSE(c.IsLevelUpgradeMaxed(AtLevel(19, 2)));
    EXPECT_TRUE(c.IsLevelUpgradeMaxed(AtLevel(1, 3))) << "a rank past the caps counts as capped";

    // The sum of the Nether prices of levels 1 to 20 without the gates 10 and 20.
    double nether = 0;
    // The full series is 10 x (2^20 - 1) = 10485750; without 5120 for level 10 and 5242880 for
    // level 20 it leaves 5237750.
    for (int l = 1; l <= 20; ++l)
        if (l != 10 && l != 20) nether += 10 * std::pow(2, l - 1);
    const auto at21 = c.CumulatedLevelUpgradeCost(AtLevel(21));
    // Level 21 has both gates behind it: 100 + 500.
    EXPECT_DOUBLE_EQ(at21.at(CurrencyType::Souls), 600);
    EXPECT_DOUBLE_EQ(at21.at(CurrencyType::Nether), nether);
    // These levels lie around the gates: at 10 the gate is not yet paid, at 11 it is, and 30 is
    // well past the last one.
    for (int level : {2, 10, 11, 15, 21, 30}) {
        double sum = 0;
        // The price of level l is paid to leave it, so the minion's present level is not part of
        // the sum.
        for (int l = 1; l < level; ++l)
            if (c.LevelUpgradeCurrency(AtLevel(l)) == CurrencyType::Nether)
                sum += c.LevelUpgradeCost(l);
        EXPECT_NEAR(c.CumulatedLevelUpgradeCost(AtLevel(level))[CurrencyType::Nether], sum,
                    1e-6 * sum)
            << level;
    }
    // Nothing has been paid at level 1, and the result has no entries at all rather than zero
    // amounts.
    EXPECT_TRUE(c.CumulatedLevelUpgradeCost(AtLevel(1)).empty());

    // A closed formula for a geometric sum divides by growth - 1, which is 0 here. Four steps of
    // 10 must still give 40.
    c.levelUpgradeCostGrowth = 1;  // equal prices
    EXPECT_DOUBLE_EQ(c.CumulatedLevelUpgradeCost(AtLevel(5)).at(CurrencyType::Nether), 40);
}

TEST_F(SettingsTest, RankUpRequirementsEndAtTheMaximumRankAndTheTable) {
    MinionUpgradeConfig c;
    platform::json::Read(R"({"rankUpRequirements": [
        {"data": [{"Type": 1, "Rank": 1, "Amount": 2}]},
        {"data": [{"Type": 0, "Rank": 2, "Amount": 3}]}]})",
                         c);
    // The first record holds what rank 1 needs to reach rank 2. In the JSON, Type 1 reads as
    // Specific and 0 as Unspecific.
    const std::vector<RankUpRequirement> first = {{RankUpType::Specific, 1, 2}};
    const std::vector<RankUpRequirement> second = {{RankUpType::Unspecific, 2, 3}};
    // Ranks below 1 are treated as rank 1, but the maximum rank still counts: with rank 0 and
    // maximum 0 nothing is asked.
    const struct {
        const char* name;
        int rank, maxRank;
        std::vector<RankUpRequirement> expected;
    } cases[] = {
        {"rank 1", 1, 5, first},
        {"rank 2", 2, 5, second},
        {"rank 0 asks the first rank-up", 0, 5, first},
        {"a negative rank too", -1, 5, first},
        {"at the maximum rank", 2, 2, {}},
        {"rank 0 of a card that cannot rank up", 0, 0, {}},
        {"beyond the table", 3, 5, {}},
    };
    for (const auto& k : cases)
        EXPECT_EQ(c.CurrentRankUpRequirement(AtLevel(1, k.rank, k.maxRank)), k.expected) << k.name;
    EXPECT_TRUE(MinionUpgradeConfig{}.CurrentRankUpRequirement(AtLevel(1, 0, 5)).empty())
        << "rank 0 with no table at all";
    // A maximum of 2 leaves one rank-up from rank 1; with 9 the table's two records set the limit.
    EXPECT_EQ(c.RankUpRequirements(AtLevel(1, 1, 2)).size(), 1u);
    EXPECT_EQ(c.RankUpRequirements(AtLevel(1, 1, 9)).size(), 2u);
}

TEST_F(SettingsTest, DustPricesHoldToTheListAndFodderIsWorthAtLeastOne) {
    EquipmentDustConfig d;
    EXPECT_THROW(d.Cost(1), std::out_of_range) << "no prices yet";
    d.UpgradeCosts = {10, 15, 20, 25};
    // A single price holds the rank to the list: below 1 the first price applies, above 4 the
    // last.
    const std::pair<int, int> costs[] = {{1, 10}, {0, 10}, {-3, 10}, {4, 25}, {9, 25}};
    for (auto [rank, cost] : costs) EXPECT_EQ(d.Cost(rank), cost) << rank;
    // A span adds to - from prices, starting at list index from: 1 to 3 takes 15 + 20. A negative
    // start begins at the first price but keeps the count, so -1 to 1 takes 10 + 15. Prices past
    // the end add nothing, so 3 to 9 is just 25.
    const std::tuple<int, int, int> spans[] = {{1, 3, 35}, {0, 4, 70}, {3, 9, 25},
                                               {2, 2, 0},  {3, 1, 0},  {-1, 1, 25}};
    for (auto [from, to, cost] : spans) EXPECT_EQ(d.Cost(from, to), cost) << from << ".." << to;
    EXPECT_EQ(d.Value(2), 8);  // ceil(0.5 x 15)
    d.refundPercentage = 0;
    // A share of 0 would give 0, and the minimum of 1 applies.
    EXPECT_EQ(d.Value(2), 1);
}

TEST_F(SettingsTest, RecordsThatWouldBreakTheGameAreRefused) {
    struct Case {
        const char* name;
        // An empty text means that the record is accepted.
        std::string fault;
    };
    // Reading and judging are separate steps: Read fills the record, and Fault then reports on it.
    // This is why kSimple can serve the tests above although it is refused here.
    auto equipment = [](const char* json) { return Settings(json).Fault(); };
    auto upgrade = [](const char* json) {
        MinionUpgradeConfig c;
        platform::json::Read(json, c);
        return c.Fault();
    };
    auto dust = [](const char* json) {
        EquipmentDustConfig c;
        platform::json::Read(json, c);
        return c.Fault();
    };
    auto reroll = [](const char* json) {
        EquipmentReroll c;
        platform::json::Read(json, c);
        return c.Fault();
    };
    const Case refused[] = {
        {"a stat dropping to 0 after a positive base", equipment(R"({"Health": [0, 5, 0]})")},
        {"a negative base", equipment(R"({"Damage": [1, -2]})")},
        {"a negative spread", equipment(R"({"StatRange": -0.1})")},
        {"a slot type twice", equipment(kSimple)},
        {"a negative slot count",
         equipment(R"({"EquipmentSlots": [{"Rarity": "Rare", "Amount": -1}]})")},
        {"fewer gate prices than gates",
         upgrade(R"({"maxLevel": [10, 20], "levelGateCost": [5]})")},
        {"a negative growth", upgrade(R"({"levelUpgradeCostGrowth": -1.1})")},
        {"a negative price", upgrade(R"({"baseLevelUpgradeCost": -5})")},
        {"a negative dust price", dust(R"({"UpgradeCosts": [5, -1]})")},
        {"a negative refund share", dust(R"({"refundPercentage": -0.5})")},
        {"dust without prices (a missing remote value)", dust("{}")},
        {"a negative reroll price", reroll(R"({"PremiumCost": -1})")},
        {"a negative ad count", reroll(R"({"WatchAdsAmount": -2})")},
    };
    for (const Case& c : refused) EXPECT_FALSE(c.fault.empty()) << c.name;
    // Zeros are allowed before the first positive base, and empty records pass for equipment,
    // upgrades and rerolls, unlike dust, which has no usable default prices.
    const Case accepted[] = {
        {"defaults (a missing remote value)", equipment("{}")},
        {"a stat switched off at low ranks", equipment(R"({"Health": [0, 0, 5, 6]})")},
        {"default upgrade rules", upgrade("{}")},
        {"a growth of 1", upgrade(R"({"levelUpgradeCostGrowth": 1})")},
        {"default reroll", reroll("{}")},
    };
    for (const Case& c : accepted) EXPECT_EQ(c.fault, "") << c.name;
}

TEST_F(SettingsTest, ARefusedRemoteValueLeavesTheOneInUse) {
    EquipmentRerollReference asset;
    asset.Bind(R"({"remoteKey": "equipment_reroll", "data": {"WatchAdsAmount": 1},
                   "remoteData": {"WatchAdsAmount": 3, "PremiumCost": 50}})");
    // The remote data wins over the asset's own data; the two numbers are the ad count and the
    // premium price.
    EXPECT_EQ(asset.Value(), (EquipmentReroll{3, 50}));
    for (const char* bad :
         {R"({"WatchAdsAmount": 5, "PremiumCost": -1})", R"({"WatchAdsAmount": "many"})"}) {
        // The first bad value pairs a valid ad count with a bad price, so a 5 in the result would
        // mean that half of it was applied. The second fails by its type.
        asset.remoteJson = bad;
        asset.LoadConfig(false);
        EXPECT_EQ(asset.Value(), (EquipmentReroll{3, 50})) << bad;
    }
    bool logged = false;
    for (const auto& line : LogTexts())
        logged = logged || line.find("PremiumCost is not a price") != std::string::npos;
    EXPECT_TRUE(logged);
    // Earlier refusals do not block a later good value.
    asset.remoteJson = R"({"WatchAdsAmount": 4, "PremiumCost": 10})";
    asset.LoadConfig(false);
    EXPECT_EQ(asset.Value(), (EquipmentReroll{4, 10}));
}

}  // namespace
}  // namespace dusk::test
