// Configuration assets: defaults for missing keys, key matching, refused remote values, the
// unit families' JSON forms and the editor's completion command.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/config/BattleSettings.h"
#include "core/config/BattleSettingsConfiguration.h"
#include "core/config/CatalogConfiguration.h"
#include "core/config/KingdomsConfiguration.h"
#include "core/config/ReinforcementsConfiguration.h"
#include "core/units/MinionConfigsReference.h"
#include "core/units/RankModifiersReference.h"
#include "economy/ReliquaryBoostConfigReference.h"
#include "inventory/MinionBaseValuesReference.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using ConfigAssetTest = EngineTest;

// An empty JSON object is a valid document. The literal numbers pin the defaults themselves, which
// the final comparison alone would not notice changing.
TEST_F(ConfigAssetTest, MissingKeysGiveTheDefaults) {
    BattleSettingsConfiguration asset;
    ASSERT_TRUE(asset.ApplyRemote("{}"));
    const BattleSettings& s = asset.Value();
    EXPECT_EQ(s.EnemySpawnCap, 25);
    EXPECT_FLOAT_EQ(s.BaseCritChance, 0.05f);
    EXPECT_FLOAT_EQ(s.BaseCritDamage, 0.5f);
    EXPECT_EQ(s.MaxEnergy, 10);
    EXPECT_EQ(s.DefaultEnemyCap, 50);
    EXPECT_EQ(s.BatSpawnCount, 3);
    EXPECT_EQ(s.AutoNextDelay, 5);
    EXPECT_FLOAT_EQ(s.SpeedRolloffDistance, 25.0f);
    EXPECT_FLOAT_EQ(s.SpeedRolloffValue, 0.25f);
    EXPECT_FLOAT_EQ(s.EnemyNecromancerDistance, 3.0f);
    // Covers the fields not listed above as well.
    EXPECT_EQ(s, BattleSettings{});
}

// A key that differs only in case finds its field. A key that merely contains a field's name does
// not, so ManaCapacity keeps 50 and the 99 is ignored without refusing the document.
TEST_F(ConfigAssetTest, KeysMatchExactlyThenRegardlessOfCase) {
    BattleSettingsConfiguration asset;
    ASSERT_TRUE(asset.ApplyRemote(R"({"enemySpawnCap": 40, "necromancerManaCapacity": 99})"));
    EXPECT_EQ(asset.Value().EnemySpawnCap, 40);
    EXPECT_FLOAT_EQ(asset.Value().ManaCapacity, 50.0f);
}

TEST_F(ConfigAssetTest, BreakingValuesAreRefusedAndThePreviousStays) {
    // Six numbers outside their range, one value of the wrong type and one text that is not JSON.
    // Zero is already too low for MaxEnergy and SpeedRolloffDistance; the other numbers are
    // negative.
    const char* refused[] = {
        R"({"MaxEnergy": 0})",          R"({"SpeedRolloffDistance": 0})",
        R"({"EnemySpawnCap": -1})",     R"({"BatSpawnCount": -3})",
        R"({"AutoNextDelay": -1})",     R"({"DefaultEnemyCap": -5})",
        R"({"EnemySpawnCap": "many"})", R"(not json)",
    };
    BattleSettingsConfiguration asset;
    // 30 differs from the default of 25, so the loop can tell keeping the previous value from
    // falling back to the defaults.
    ASSERT_TRUE(asset.ApplyRemote(R"({"EnemySpawnCap": 30})"));
    for (const char* json : refused) {
        EXPECT_FALSE(asset.ApplyRemote(json)) << json;
        EXPECT_EQ(asset.Value().EnemySpawnCap, 30) << json;
    }
    EXPECT_FALSE(LogTexts().empty());

    RankModifiersReference ranks;
    // Ranks start at 1: the same entry is refused with rank 0 and accepted with rank 1.
    EXPECT_FALSE(ranks.ApplyRemote(R"({"ranks": [{"rank": 0, "modifier": 1.5, "levelCap": 3}]})"));
    EXPECT_TRUE(ranks.ApplyRemote(R"({"ranks": [{"rank": 1, "modifier": 1.5, "levelCap": 3}],
                               "maxRanks": [{"rarity": "Epic", "max": 9}]})"));
    EXPECT_EQ(ranks.Value().MaxRank(ItemRarity::Epic), 9);
    ReinforcementsConfiguration reinforcements;
    // Accepted first, so the refusal on the next line is down to the negative minimum and not to
    // the missing keys.
    EXPECT_TRUE(reinforcements.ApplyRemote("{}"));
    EXPECT_FALSE(reinforcements.ApplyRemote(R"({"ReinforcementTimerMin": -1})"));
}

// Kinds are matched by name on reading and written back by name. An entry may hold nothing but its
// Type, and a kind without an entry is looked up as null, so callers must check.
TEST_F(ConfigAssetTest, UnitConfigsReadKindsByName) {
    MinionConfigsReference asset;
    ASSERT_TRUE(asset.ApplyRemote(R"({"values": [
        {"Type": "SkeletonWarrior", "BaseDamage": 12, "SpawnCap": [2, 3], "ManaCost": 5,
         "ReleaseDate": {"Day": 2, "Month": 3, "Year": 2030}},
        {"Type": "Ghost"}]})"));
    const MinionConfig* warrior = asset.UnitConfig(GeneratorType::SkeletonWarrior);
    ASSERT_NE(warrior, nullptr);
    EXPECT_DOUBLE_EQ(warrior->BaseDamage, 12);
    EXPECT_EQ(warrior->SpawnCap, (std::vector<int32_t>{2, 3}));
    ASSERT_TRUE(warrior->ReleaseDate.has_value());
    EXPECT_EQ(warrior->ReleaseDate->Year, 2030);
    EXPECT_FALSE(asset.UnitConfig(GeneratorType::Ghost)->ReleaseDate.has_value());
    EXPECT_EQ(asset.UnitConfig(GeneratorType::Zombie), nullptr);
    EXPECT_THAT(platform::json::Write(*warrior), ::testing::HasSubstr("\"SkeletonWarrior\""));
    // One negative number inside a list is enough to refuse the whole document.
    EXPECT_FALSE(asset.ApplyRemote(R"({"values": [{"Type": "Ghost", "SpawnCap": [-1]}]})"));
}

// Default fills the list with the kinds it lacks and sorts it. The lookup by kind is not rebuilt:
// Zombie is in the list afterwards, yet UnitBase still misses it.
TEST_F(ConfigAssetTest, DefaultCompletesTheListInNumericOrder) {
    MinionBaseValuesReference bases;
    bases.Bind(R"({"data": {"values": [{"type": 3, "baseDamage": 4}]}})");
    bases.Default();
    ASSERT_EQ(bases.Values().size(), 25u);
    EXPECT_EQ(bases.Values()[0].Type(), GeneratorType::Ghost);
    EXPECT_EQ(bases.Values()[1].Type(), GeneratorType::Zombie);
    EXPECT_EQ(bases.Values()[1].baseMoveSpeed, 50);
    // None gets an entry too, with twelve kinds ahead of it, so an index into this list is not the
    // kind's number.
    EXPECT_EQ(bases.Values()[12].Type(), GeneratorType::None);
    // A second call finds the list complete and adds no duplicates.
    bases.Default();
    EXPECT_EQ(bases.Values().size(), 25u);
    EXPECT_EQ(bases.UnitBase(GeneratorType::Zombie), nullptr);  // until loaded again
    EXPECT_NE(bases.UnitBase(GeneratorType::Ghost), nullptr);
}

TEST_F(ConfigAssetTest, CatalogAndKingdomLookups) {
    CatalogConfiguration catalog;
    // Lookups work before anything is applied; an unknown ID counts as 0.
    EXPECT_EQ(catalog.Value().Value("a"), 0);
    ASSERT_TRUE(
        catalog.ApplyRemote(R"({"Bundles": [{"ID": "a", "Value": 3}, {"ID": "a", "Value": 9}]})"));
    // With a duplicate ID the first entry wins, 3 and not 9. IDs are case-sensitive, unlike the
    // keys of the JSON itself.
    EXPECT_EQ(catalog.Value().Value("a"), 3);
    EXPECT_EQ(catalog.Value().Value("A"), 0);
    KingdomsConfiguration kingdoms;
    ASSERT_TRUE(kingdoms.ApplyRemote(R"({"title": ["One", "Two"]})"));
    // Titles are counted from zero, so 1 is the second. An index one past the end is answered and
    // does not throw.
    EXPECT_EQ(kingdoms.Value().Title(1), "Two");
    EXPECT_EQ(kingdoms.Value().Title(2), "");
    ReliquaryBoostConfigReference boost;
    // Unlike the catalog, this asset has no usable default: reading it before a value is applied
    // throws.
    EXPECT_THROW(boost.Config(), std::logic_error);
    ASSERT_TRUE(boost.ApplyRemote(R"({"bosterWithCharges": {"charges": 4, "duration": 60}})"));
    EXPECT_EQ(boost.Config().charges, 4);
}

}  // namespace
}  // namespace dusk::test
