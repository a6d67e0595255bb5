// The campaign through the whole game, headless: a fresh data folder loads the campaign and
// populates the first kingdom, the campaign context gets stage 0's built waves, victories and a
// chest claim reach "campaign.save", and a second start finds them.
#include <gtest/gtest.h>

#include <string>

#include "battle/flow/BattleContext.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/CampaignBattleContextAsset.h"
#include "campaign/CampaignManager.h"
#include "core/startup/SceneTransitioner.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/DataFolder.h"
#include "platform/Nrbf.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

using battle::BattleManager;

class CampaignRunTest : public GameRunTest {
  protected:
    static int Lines(const std::string& text) {
        int n = 0;
        for (const auto& line : engine::Log::Recent())
            n += line.text.find(text) != std::string::npos;
        return n;
    }
    static bool Populated() { return CampaignManager::GetKingdom(0).stages.size() == 45; }
};

TEST_F(CampaignRunTest, VictoriesAndAClaimAreKeptOverARestart) {
    Start(true);
    ASSERT_TRUE(RunUntil(Populated));
    EXPECT_GE(Lines("CampaignManager: loaded, kingdom 0 on Normal"), 1);
    EXPECT_GE(Lines("CampaignManager: kingdom 0 populated (45 stages)"), 1);
    EXPECT_EQ(CampaignManager::StagesCleared(), 1) << "the tutorial battle is the first stage";

    // The road of EnterCampaign(0): the context's waves are the built stage's.
    auto& context = *BattleManager::Instance()->campaignContext;
    context.SelectStage(0);
    EXPECT_EQ(context.Waves().size(), CampaignManager::Stage(0).waves.size());
    ASSERT_FALSE(context.Waves().empty());
    EXPECT_EQ(context.Waves()[0].enemies.size(), CampaignManager::Stage(0).waves[0].enemies.size());

    for (int stage : {1, 2}) {
        BattleManager::EnterCampaign(stage);
        RunFor(0.5);
        BattleManager::Victory();
        SceneTransitioner::LoadScene(kMainScene, false);
        RunFor(0.5);
    }
    CampaignManager::ClaimChest(1, 0);
    RunFor(3);  // the save pump writes
    const auto saved = platform::nrbf::Read<platform::Object>(
                           platform::ReadFileBytes(dir / "Saves" / CampaignManager::StaticKey))
                           .Share<NewCampaignSaveFile>();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->progress[0].progress[2].state, StageState::Completed);

    engine::Engine::Get().Reset();
    Start(false);
    ASSERT_TRUE(RunUntil(Populated));
    EXPECT_EQ(CampaignManager::StagesCleared(), 3);
    EXPECT_TRUE(CampaignManager::Progress().progress[1].rewardsClaimed[0]);
    EXPECT_EQ(CampaignManager::CurrentStageIndex(), 3);
}

}  // namespace
}  // namespace dusk::test
