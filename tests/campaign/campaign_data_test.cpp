// The authored campaign: two kingdoms of 45 stages under the scheme's keys, each stage with a
// title and its English term, waves, spawn rules and a chest of the chests database; progress
// assets that fit the definitions; one reward rule per difficulty; and stages that build.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "engine/Resources.h"
#include "platform/localization/Localization.h"
#include "tests/campaign/CampaignFixture.h"

namespace dusk::test {
namespace {

using D = StageDifficulty;

// Fetches the manager once for the tests below, which then index kingdoms 0 and 1 without checking
// again.
class CampaignData : public KingdomTest {
  protected:
    void SetUp() override {
        KingdomTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with a null
        // manager or too few kingdoms.
        ASSERT_NE(CampaignManager::Instance(), nullptr);
        m = CampaignManager::Instance();
        ASSERT_EQ(m->kingdoms.size(), 2u);
    }
    CampaignManager* m = nullptr;
};

TEST_F(CampaignData, KeysFollowTheScheme) {
    for (int k = 0; k < 2; ++k) {
        const Kingdom& kingdom = CampaignManager::GetKingdom(k);
        EXPECT_EQ(kingdom.kingdomId, k);
        ASSERT_EQ(kingdom.definition.stageConfigs.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            const StagesReference* half = kingdom.definition.stageConfigs[static_cast<size_t>(i)];
            EXPECT_EQ(half->remoteKey, CampaignManager::RemoteKeyStageDefinitions(k, i));
            EXPECT_FALSE(half->useTasks) << "a fetch must be parsed before the repopulation";
        }
        // Addresses are compared, not contents: the definition must point at the very object that
        // loading by path returns. With two equal copies, a remote value applied to one would not
        // reach the other.
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(
                kingdom.definition.stageConfigs[static_cast<size_t>(i)],
                &engine::Resources::Load<StagesReference>(CampaignManager::KingdomStagePath(k, i)));
        // Each difficulty is checked for three links: the remote key of its enemies, the kingdom
        // written in its progress, and the identity of both loaded assets.
        ASSERT_EQ(kingdom.difficulties.size(), 5u);
        for (const KingdomDifficulty& d : kingdom.difficulties) {
            ASSERT_NE(d.enemyConfigsReference, nullptr);
            EXPECT_EQ(d.enemyConfigsReference->remoteKey,
                      CampaignManager::RemoteKeyDifficultyEnemies(k, d.difficulty));
            EXPECT_EQ(d.Progress().kingdomID, k);
            EXPECT_EQ(d.enemyConfigsReference,
                      &engine::Resources::Load<EnemyConfigsReference>(
                          CampaignManager::KingdomDifficultyEnemiesPath(k, d.difficulty)));
            EXPECT_EQ(d.kingdomProgressReference,
                      &engine::Resources::Load<KingdomDifficultyProgressReference>(
                          CampaignManager::KingdomDifficultyProgressPath(k, d.difficulty)));
        }
    }
}

TEST_F(CampaignData, StagesAreComplete) {
    const auto chests =
        nlohmann::json::parse(engine::Resources::ReadText("Inventory/Databases/Chests.json"));
    const size_t chestCount = chests["Items"].size();
    for (int k = 0; k < 2; ++k) {
        // Works on the joined list, so a gap or a repeated index at the seam between the two
        // halves shows up in the index check below.
        const std::vector<StageDefinition> stages =
            CampaignManager::GetKingdom(k).definition.Stages();
        ASSERT_EQ(stages.size(), 45u);
        for (size_t i = 0; i < stages.size(); ++i) {
            const StageDefinition& s = stages[i];
            // Adds the stage title to a failure's message, since the checks in the loop look the
            // same for all 45 stages.
            SCOPED_TRACE(s.title);
            EXPECT_EQ(s.index, static_cast<int32_t>(i));
            EXPECT_GT(s.waveCount, 0);
            EXPECT_FALSE(s.enemies.empty());
            // A stage without chests ends the test here, as the loop after it would pass over an
            // empty list without checking anything.
            ASSERT_FALSE(s.chests.empty());
            // The cast also catches negative indices: -1 becomes the largest size_t and fails the
            // upper bound.
            for (int32_t c : s.chests) EXPECT_LT(static_cast<size_t>(c), chestCount);
            // Terms are looked up by the title with its whitespace taken out, so a title "Old
            // Gate" needs the term "LevelNames/OldGate". Renaming a stage therefore calls for a
            // matching term.
            EXPECT_TRUE(platform::Localization::HasTerm(
                "LevelNames/" + std::regex_replace(s.title, std::regex("\\s"), "")));
        }
    }
}

TEST_F(CampaignData, ProgressAssetsFitTheDefinitions) {
    for (int k = 0; k < 2; ++k) {
        Kingdom& kingdom = CampaignManager::GetKingdom(k);
        for (const KingdomDifficulty& d : kingdom.difficulties) {
            // Validate changes the progress it is called on, so it runs on a copy. If the copy
            // still equals the asset, the asset had nothing to fit: its lists already match the
            // stages and chests of the definition.
            KingdomDifficultyProgress fitted = d.Progress();
            fitted.Validate(kingdom.definition);
            EXPECT_EQ(fitted, d.Progress())
                << "kingdom " << k << " difficulty " << static_cast<int>(d.difficulty);
        }
    }
}

TEST_F(CampaignData, OneRewardRulePerDifficulty) {
    // Asks for the first stage's rewards, so each difficulty needs a rule in both kingdoms' tables
    // that grants something from stage 0 on.
    for (int d = 0; d < Kingdom::kDifficulties; ++d)
        for (int k = 0; k < 2; ++k)
            EXPECT_FALSE(m->StageRewards(k, static_cast<D>(d), 0).empty()) << k << " " << d;
}

TEST_F(CampaignData, EveryStageBuildsOnEveryDifficulty) {
    for (int k = 0; k < 2; ++k)
        for (int d = 0; d < Kingdom::kDifficulties; ++d) {
            m->SelectKingdomAndDifficulty(k, static_cast<D>(d));
            // The selection only starts the population; the stages are counted after its tasks
            // have been finished here.
            pool.FinishAll();
            EXPECT_EQ(CampaignManager::GetKingdom(k).stages.size(), 45u) << k << " " << d;
        }
}

}  // namespace
}  // namespace dusk::test
