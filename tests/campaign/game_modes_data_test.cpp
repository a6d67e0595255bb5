// The authored game modes: the tomb ladder (levels 1..n without gaps, enemies the battle can
// build, rewards that can be paid), the endless configuration and its reward chests, the
// summon weights, the blood rite amounts, and every value the remote checks would refuse.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "campaign/EndlessManager.h"
#include "campaign/bloodrite/BloodRiteConfig.h"
#include "campaign/tombs/TombsManager.h"
#include "core/units/EnemyBaseValuesReference.h"
#include "engine/Resources.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/summon/GachaSettings.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using engine::Resources;

// Loads the shipped game mode assets and checks that the rest of the game can use what they hold.
// The two helpers follow a reference out of one asset into another: an enemy type into the
// battle's base values, a chest index into the chest database. The tests add the settings' own
// ValidationError, where an empty text means accepted, and limits set here. Nothing is written, so
// the order of the tests doesn't matter.
class GameModesData : public EngineTest {
  protected:
    static bool Buildable(EnemyType type) {
        return Resources::Load<EnemyBaseValuesReference>("battle/EnemyBaseValues").TypeExists(type);
    }
    // The chest a reward names exists in the chests database.
    static bool ChestExists(const RewardConfig& r) {
        const auto& chests = Resources::Load<ItemDatabaseObject>("Inventory/Databases/Chests");
        // The range is checked before the slot is read, and the slot itself may still be empty,
        // which also counts as no chest.
        return r.itemIndex >= 0 && static_cast<size_t>(r.itemIndex) < chests.Items.size() &&
               chests.Items[static_cast<size_t>(r.itemIndex)];
    }
};

TEST_F(GameModesData, TheTombLadderRunsWithoutGaps) {
    const TombsManager* tombs = TombsManager::Instance();
    ASSERT_NE(tombs, nullptr);
    const auto ladder = tombs->TombDefinitions();
    ASSERT_GE(ladder.size(), 30u);
    for (size_t i = 0; i < ladder.size(); ++i) {
        const TombDefinition& t = ladder[i];
        // A gap, a repeat or swapped levels would make a lookup by level return another tomb.
        EXPECT_EQ(t.level, static_cast<int>(i) + 1) << "looked up at index level - 1";
        EXPECT_FALSE(t.enemies.empty()) << t.level;
        for (const auto& e : t.enemies) EXPECT_TRUE(Buildable(e.type)) << t.level;
        EXPECT_NE(t.reward.type, RewardType::None) << t.level;
        EXPECT_NE(t.reward.itemType, ItemType::Skin) << t.level;
        // Only item rewards name a chest, so the index of other kinds isn't looked up.
        if (t.reward.type == RewardType::Item) {
            EXPECT_TRUE(ChestExists(t.reward)) << t.level;
        }
    }
    EXPECT_EQ(ValidationError(tombs->Settings()), "");
    for (const TombsRemote* block : tombs->config.tombs) {
        EXPECT_FALSE(block->remoteKey.empty());
        EXPECT_EQ(ValidationError(block->Value()), "");
    }
}

TEST_F(GameModesData, EndlessWavesCanBeBuiltAndEndAndPayChests) {
    ASSERT_NE(EndlessManager::Instance(), nullptr);
    const EndlessModeReference& s = EndlessManager::Settings();
    EXPECT_EQ(ValidationError(s), "");
    for (const EnemySpawn& e : s.EnemySpawns) EXPECT_TRUE(Buildable(e.Type));
    ASSERT_FALSE(s.Rewards.List.empty());
    for (const RewardDetails& d : s.Rewards.List) {
        EXPECT_EQ(d.Reward.type, RewardType::Item);
        EXPECT_EQ(d.Reward.itemType, ItemType::Chest);
        EXPECT_TRUE(ChestExists(d.Reward));
        EXPECT_GT(d.UnlockTimeInMinutes, 0);
        EXPECT_GE(d.Cost, 0);
    }
    // An ad takes this many minutes off a chest's wait, so at 0 watching one would change nothing.
    EXPECT_GT(s.Rewards.AdTimeInMinutes, 0);
}

TEST_F(GameModesData, SummonWeightsAreSharesOfOne) {
    const auto& ref = Resources::Load<GachaSettingsReference>("Config/GachaSettingsReference");
    // The remote block has to meet the same rules as the local data.
    for (const GachaSettings* s : {&ref.data, &ref.remoteData}) {
        EXPECT_EQ(ValidationError(*s), "");
        ASSERT_EQ(s->SummonRates.size(), 4u) << "Uncommon to Legendary";
        // The start value 0.0 makes accumulate add in double; with a plain 0 the running sum would
        // be cut to a whole number at each step.
        EXPECT_NEAR(std::accumulate(s->SummonRates.begin(), s->SummonRates.end(), 0.0), 1.0, 1e-6);
    }
    EXPECT_FALSE(ref.remoteKey.empty());
}

TEST_F(GameModesData, EachKingdomsBloodRitePays) {
    for (const char* name : {"Campaign/BloodRiteConfigK1", "Campaign/BloodRiteConfigK2"}) {
        const auto& ref = Resources::Load<BloodRiteConfigReference>(name);
        EXPECT_GT(ref.Value().bloodPerStage, 0) << name;
        EXPECT_FALSE(ref.remoteKey.empty()) << name;
    }
}

}  // namespace
}  // namespace dusk::test
