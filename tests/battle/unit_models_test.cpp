// Unit models: the stat formula, rank tables, factories, configs and minion numbers.
#include <regex>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/flow/EnemyFactory.h"
#include "core/settings/SettingsManager.h"
#include "economy/TalentManager.h"
#include "engine/Resources.h"
#include "inventory/EquipmentModifiers.h"
#include "tests/battle/UnitModelFixture.h"

namespace dusk::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// The bought talent stats, with the grimoire unlocked so that units see them.
void SetTalents(std::vector<TalentStat> stats) {
    // Both setters write shared singletons, and the stats list is replaced whole, not added to.
    // Passing an empty list therefore clears what an earlier call left behind.
    SettingsManager::SetGrimoireUnlocked(true);
    TalentManager::Instance()->stats = std::move(stats);
}

TEST(UnitHelperTest, StatFormulaTable) {
    struct Case {
        double base, modifier, growth, level;
        int rank;
        double expected;
    };
    // The rank factor is the modifier raised to rank - 1. In the first row that is 1.5^2 = 2.25,
    // times 10 and 1.01^10 (about 1.1046), which gives 24.854. At rank 1 the exponent is 0, so the
    // 2.0 of the last row has no effect.
    const Case cases[] = {
        {10, 1.5, 1.01, 10, 3, 24.8539978217521},  // the worked example
        {10, 1.0, 1.01, 1, 1, 10.1},               // rank 1, level 1: one growth step
        {10, 1.5, 1.01, 0, 3, 22.5},               // level 0: base times the rank factor
        {7, 2.0, 1.0, 50, 1, 7},                   // rank 1 has no rank factor
    };
    for (const Case& c : cases)
        EXPECT_NEAR(UnitHelper::Stat(c.base, c.modifier, c.growth, c.level, c.rank), c.expected,
                    1e-12)
            << c.base << " " << c.level << " " << c.rank;
}

TEST_F(UnitModelTest, RankForLevelWalksTheCaps) {
    // A cap belongs to the rank it closes: level 10 is still rank 1 and level 11 opens rank 2. The
    // last rank has no upper end, so level 500 stays at 3.
    const std::pair<int, int> cases[] = {{1, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}, {500, 3}};
    for (auto [level, rank] : cases) EXPECT_EQ(minions.ranks.Rank(level), rank) << level;
    // The fallbacks differ. An empty table still answers rank 1, which leaves the rank factor at
    // 1, while MaxRank can answer 0, as it does here for Epic.
    EXPECT_EQ(RankModifiers{}.Rank(5), 1);
    EXPECT_EQ(minions.ranks.MaxRank(ItemRarity::Rare), 7);
    EXPECT_EQ(minions.ranks.MaxRank(ItemRarity::Epic), 0);
}

TEST_F(UnitModelTest, ModifierOutsideTheTableIsOneAndLogged) {
    EXPECT_DOUBLE_EQ(minions.ranks.Modifier(2), 1.5);
    // The table covers ranks 1 to 3. A rank on either side of it gets the neutral 1.0, which stays
    // 1 whatever power the stat formula raises it to, so the unit is left unscaled and nothing
    // throws.
    EXPECT_DOUBLE_EQ(minions.ranks.Modifier(4), 1.0);
    EXPECT_DOUBLE_EQ(minions.ranks.Modifier(0), 1.0);
    EXPECT_THAT(LogTexts(), Contains("RankModifiers rank(4) out of bounds(1,3)"));
}

TEST_F(UnitModelTest, ForcedRankVersusLevelRank) {
    struct Case {
        bool forced;
        int rank, level, expectRank;
        double expectDamage;
    };
    // Level 15 lies in 11 to 20, so it is rank 2 and deals 10 * 1.161 * 1.5, about 17.41. A forced
    // rank ignores the level's own rank: level 99 at rank 1 keeps its growth, about 26.78, but
    // loses the factor of 4.
    const Case cases[] = {
        {false, 0, 15, 2, 10 * std::pow(1.01, 15) * 1.5},
        {false, 0, 99, 3, 10 * std::pow(1.01, 99) * 4.0},
        {true, 1, 99, 1, 10 * std::pow(1.01, 99)},
        {true, 3, 1, 3, 10 * 1.01 * 4.0},
        {true, 9, 2, 9, 10 * std::pow(1.01, 2)},  // beyond the table: modifier 1
    };
    EnemyFactory factory(enemies);
    for (const Case& c : cases) {
        Enemy e = c.forced ? factory.Unit(EnemyDefinition(EnemyType::Infantry, c.rank, c.level))
                           : factory.Unit(EnemyDefinition(EnemyType::Infantry, c.level));
        EXPECT_EQ(e.Rank(), c.expectRank) << c.level;
        EXPECT_EQ(e.Level(), c.level);
        EXPECT_NEAR(e.Damage(), c.expectDamage, 1e-9) << c.level;
        // Health takes the same growth and rank factor as damage, so the ratio of the two bases,
        // 5, holds at every level. Move speed is not scaled at all.
        EXPECT_NEAR(e.Health(), c.expectDamage * 5, 1e-9);
        EXPECT_DOUBLE_EQ(e.MoveSpeed(), 50);
        EXPECT_EQ(e.Preview(), "enemy_infantry");
    }
}

TEST_F(UnitModelTest, ConfigOverridesOnlyWhatItSets) {
    EnemyConfig config(EnemyType::Infantry);
    config.BaseMoveSpeed = 75;
    config.ReleaseDate = DateFormat{1, 1, 9999};
    // The braces copy the config into the list, so its fields have to be set before this line.
    // Later changes to the local would not reach the factory.
    enemies.configs.values = {config};
    EnemyFactory factory(enemies);
    // With the fixture's caps these levels fall in ranks 1, 2 and 3, so the override is seen to
    // hold at each rank.
    for (int level : {1, 15, 40}) {
        Enemy e = factory.Unit(EnemyDefinition(EnemyType::Infantry, level));
        EXPECT_DOUBLE_EQ(e.MoveSpeed(), 75);
        EXPECT_DOUBLE_EQ(e.baseDamage, 10);  // 0 in the config leaves the base
        EXPECT_EQ(e.DisplayName(), "Infantry");
        EXPECT_FALSE(e.Released());
    }
    // The far-off release date is what held the enemy back. Without configs an enemy can still be
    // built and counts as released. A new factory is made after the switch, so it does not matter
    // when a factory reads its configs.
    enemies.withConfigs = false;
    EXPECT_TRUE(EnemyFactory(enemies).Unit(EnemyDefinition(EnemyType::Infantry, 1)).Released());
}

TEST_F(UnitModelTest, DisplayNameSpacesTheMemberName) {
    EXPECT_EQ(SpacedTypeName(GeneratorType::SkeletonWarrior), "Skeleton Warrior");
    EXPECT_EQ(SpacedTypeName(EnemyType::EliteInfantryYellow), "Elite Infantry Yellow");
    MinionBase named(GeneratorType::GraveWolf);
    EXPECT_EQ(named.DisplayName(), "Grave Wolf");
    named.displayName = "Fang";
    EXPECT_EQ(named.DisplayName(), "Fang");
}

// The spacing once did a regex replace on every call; the remembered names must be that text.
std::string RegexSpaced(std::string_view name) {
    // The pattern is compiled once. It puts a space only between a lowercase ASCII letter and a
    // capital right after it, so "aBcD" becomes "a Bc D", while "HTTPServer" and "Ab1Cd" stay
    // whole.
    static const std::regex split("([a-z])([A-Z])");
    return std::regex_replace(std::string(name), split, "$1 $2");
}

TEST(SpacedNameTest, SpacingGivesTheRegexText) {
    // The literal with the escapes is broken before its last A because A is a hex digit and would
    // otherwise be read as part of the escape. It checks that bytes outside ASCII do not count as
    // lowercase letters.
    for (std::string_view name : {"", "A", "a", "aB", "AB", "ab", "aBcD", "aBC", "abC", "Ab1Cd",
                                  "HTTPServer", "xYz", "EliteInfantryYellow", "a_B", "zA",
                                  "\xc3\xa9"
                                  "A",
                                  "aBaBaB", "Ba"})
        EXPECT_EQ(SpaceWords(name), RegexSpaced(name)) << name;
}

template <class E>
void ExpectEveryMemberSpacedAsBefore() {
    // The list of members comes from the enum's description at compile time, so a newly described
    // member is checked without a change here.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([](auto e) {
        EXPECT_EQ(SpacedTypeName(e.value),
                  RegexSpaced(boost::describe::enum_to_string(e.value, "")))
            << e.name;
    });
}

TEST(SpacedNameTest, EveryMemberOfBothKindsAndNoneForAnUnknownValue) {
    ExpectEveryMemberSpacedAsBefore<GeneratorType>();
    ExpectEveryMemberSpacedAsBefore<EnemyType>();
    EXPECT_EQ(SpacedTypeName(static_cast<EnemyType>(-12345)), "");
    // Units are made on the kingdom's workers: the first calls may come at once.
    std::vector<std::string> seen(4);
    // The results vector has its full size before the first thread starts, so the captured
    // references stay valid. Each thread writes only its own slot, and the slots are read after
    // the joins.
    std::vector<std::thread> threads;
    for (auto& s : seen)
        threads.emplace_back([&s] { s = SpacedTypeName(GeneratorType::SkeletonWarrior); });
    for (auto& t : threads) t.join();
    for (const auto& s : seen) EXPECT_EQ(s, "Skeleton Warrior");
}

TEST_F(UnitModelTest, MissingBaseRecordWarnsAndFails) {
    EnemyFactory factory(enemies);
    EXPECT_THROW(
        {
            try {
                factory.Unit(EnemyDefinition(EnemyType::Takon, 1));
            } catch (const std::invalid_argument& e) {
                // The message is checked inside, then the exception is thrown again so that the
                // outer EXPECT_THROW can still check its type.
                EXPECT_STREQ(e.what(), "baseValues");
                throw;
            }
        },
        std::invalid_argument);
    EXPECT_THAT(LogTexts(),
                Contains("[UnitBaseValues.UnitBase]: value not found for type (Takon)"));
}

TEST_F(UnitModelTest, ConfigLookupFollowsAppendsAndRefusesDuplicates) {
    UnitConfigs<EnemyType, EnemyConfig> configs;
    EXPECT_EQ(configs.UnitConfig(EnemyType::Archer), nullptr);
    configs.values.push_back(EnemyConfig(EnemyType::Archer));
    ASSERT_NE(configs.UnitConfig(EnemyType::Archer), nullptr);
    // The list still holds one entry, so a lookup that noticed changes by size alone would go on
    // finding the Archer.
    configs.values = {EnemyConfig(EnemyType::Mage)};  // same size, other kind
    EXPECT_EQ(configs.UnitConfig(EnemyType::Archer), nullptr);
    EXPECT_NE(configs.UnitConfig(EnemyType::Mage), nullptr);
    configs.values.push_back(EnemyConfig(EnemyType::Mage));
    // The list is a plain container and accepts the second Mage. The duplicate is refused at the
    // next lookup, which throws and picks neither entry.
    EXPECT_THROW(configs.UnitConfig(EnemyType::Mage), std::invalid_argument);
}

TEST_F(UnitModelTest, BaseValuesLookupIsBuiltOnLoadOnly) {
    enemies.values.values.push_back(EnemyBase(EnemyType::Archer));
    // Unlike the configs, a base record appended by hand stays invisible until OnAfterDeserialize
    // rebuilds the lookup. A test that adds records has to call it.
    EXPECT_EQ(enemies.values.UnitBase(EnemyType::Archer), nullptr);
    enemies.values.OnAfterDeserialize();
    EXPECT_NE(enemies.values.UnitBase(EnemyType::Archer), nullptr);
}

TEST_F(UnitModelTest, MinionTakesConfigCardAndRankTable) {
    MinionConfig config(GeneratorType::Zombie);
    config.ManaCost = 6;
    minions.configs.values = {config};
    MinionFactory factory(minions);
    // The arguments are kind, rank, level. Rank 2 is forced here, since level 5 alone would give
    // rank 1, so damage is 10 * 1.051 * 1.5, about 15.77.
    Minion m = factory.Unit(MinionDefinition(GeneratorType::Zombie, 2, 5));
    EXPECT_EQ(m.ManaCost(), 6);
    EXPECT_EQ(m.Rarity(), ItemRarity::Rare);
    EXPECT_EQ(m.MaxRank(), 7);
    EXPECT_EQ(m.ID(), "card_zombie");
    EXPECT_EQ(m.Race(), RaceType::Zombie);
    EXPECT_NEAR(m.Damage(), 10 * std::pow(1.01, 5) * 1.5, 1e-9);

    minions.withConfigs = false;
    // A minion cannot do without its config, whereas an enemy can: building one without configs
    // throws.
    EXPECT_THROW(MinionFactory(minions).Unit(MinionDefinition(GeneratorType::Zombie, 1, 1)),
                 std::invalid_argument);
}

TEST_F(UnitModelTest, CapacityByRankAndTalents) {
    struct Case {
        std::vector<int32_t> caps;
        int rank;
        double talent;
        int expected;
    };
    // The rank is the index into the caps, held to the last entry: rank 3 reads 5, rank 9 also
    // reads 5, and a single 6 serves every rank. An empty list gives 1. The talent is rounded half
    // to even before it is added: 2.5 becomes 2 and gives 3 + 2 = 5, while 3.5 becomes 4 and gives
    // 3 + 4 = 7.
    const Case cases[] = {
        {{3, 3, 4, 5}, 1, 0, 3},
        {{3, 3, 4, 5}, 3, 0, 5},
        {{3, 3, 4, 5}, 9, 0, 5},
        {{6}, 3, 0, 6},
        {{}, 2, 0, 1},
        {{3, 3, 4, 5}, 1, 2.5, 5},
        {{3, 3, 4, 5}, 1, 3.5, 7},
    };
    for (const Case& c : cases) {
        // Editing the loaded record in place needs no rebuild of the lookup, unlike adding a
        // record.
        minions.values.values[0].spawnCap = c.caps;
        std::vector<TalentStat> talents;
        if (c.talent != 0) {
            TalentStat t;
            t.Type = StatType::Capacity;
            t.Amount = c.talent;
            talents.push_back(t);
        }
        // This also runs for rows without a talent, where the empty list removes the talent of the
        // row before.
        SetTalents(talents);
        Minion m = MinionFactory(minions).Unit(MinionDefinition(GeneratorType::Zombie, c.rank, 1));
        EXPECT_EQ(m.Capacity(), c.expected) << c.rank << " " << c.talent;
    }
}

TEST_F(UnitModelTest, TalentAndEquipmentNumbers) {
    TalentStat flat;
    flat.Type = StatType::Damage;
    flat.Amount = 5;
    flat.Race = RaceType::Zombie;
    TalentStat percent;
    percent.Type = StatType::DamagePercent;
    percent.Amount = 0.5;
    percent.Minion = GeneratorType::Skeleton;  // another minion: not counted
    SetTalents({flat, percent});
    // The reference matters: the bonus has to land in the shared resource that units read, not in
    // a copy.
    auto& equipment = engine::Resources::Load<battle::EquipmentModifiers>(
        battle::EquipmentModifiers::ResourceName());
    ItemStat bonus;
    bonus.Type = StatType::DamagePercent;
    bonus.Amount = 1.0;
    equipment.stats = {bonus};

    // Without growth the level drops out and the sums are plain: 10 + 5 = 15 damage from the
    // Zombie talent, doubled to 30 by the 100% equipment bonus. Power goes from 345 to 390, since
    // equipment changes only the damage term here.
    minions.growth = 1.0;
    Minion m = MinionFactory(minions).Unit(MinionDefinition(GeneratorType::Zombie, 1, 3));
    EXPECT_DOUBLE_EQ(m.Damage(), 15);
    EXPECT_DOUBLE_EQ(m.DamageWithEquipment(), 30);
    EXPECT_DOUBLE_EQ(m.Health(), 100);
    EXPECT_DOUBLE_EQ(m.Power(), (100 + 15) * 3.0);
    EXPECT_DOUBLE_EQ(m.PowerWithEquipment(), (100 + 30) * 3.0);
}

}  // namespace
}  // namespace dusk::test
