// The campaign map's claim-all button, pressed by mouse in the whole game: every waiting chest of
// the shown kingdom is claimed and opened, and the next start keeps the claims (picture
// campaign_claim_all.png in $DUSK_SHOT_DIR or the temporary folder).
#include <gtest/gtest.h>

#include <string>

#include "campaign/CampaignManager.h"
#include "core/patch/PatchManager.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

const std::string kClaimAll = "HomeCanvas/Pages/Content/CampaignPage/CampaignMapK1/Map/ClaimAll";

class ClaimAllRun : public GameRunTest {
  protected:
    static bool Populated() { return CampaignManager::GetKingdom(0).stages.size() == 45; }
    static StageProgress& StageAt(int i) {
        return CampaignManager::GetKingdom(0).Progress(StageDifficulty::Normal).progress.at(i);
    }
    static bool AllClaimed(int stages) {
        for (int i = 0; i < stages; ++i)
            for (bool claimed : StageAt(i).rewardsClaimed)
                if (!claimed) return false;
        return true;
    }
};

TEST_F(ClaimAllRun, TheMapsButtonClaimsEveryWaitingChestAndTheClaimsAreKept) {
    Start(true);
    PatchManager::PatchRewardClaimed();  // the thanks for updating would cover the map
    ASSERT_TRUE(RunUntil(Populated));
    Play("tap-object HomeCanvas/Menu/CampaignTab");
    // Stages 1 to 3 won, each chest waiting; the map lays itself out again.
    for (int i = 0; i < 3; ++i) {
        StageProgress& p = StageAt(i);
        p.state = StageState::Completed;
        ASSERT_FALSE(p.rewardsClaimed.empty());
        for (auto&& claimed : p.rewardsClaimed) claimed = false;
    }
    StageAt(3).state = StageState::Unlocked;
    CampaignManager::Get().Save();
    CampaignManager::KingdomChanged.Raise();
    RunFor(0.5);
    ASSERT_TRUE(Object(kClaimAll).activeInTree());
    Shot("campaign_claim_all.png");
    Play("tap-object " + kClaimAll);
    RunFor(1);
    EXPECT_TRUE(AllClaimed(3)) << "every waiting chest of the kingdom";

    engine::Engine::Get().Reset();
    Start(false);
    ASSERT_TRUE(RunUntil(Populated));
    EXPECT_TRUE(AllClaimed(3)) << "on disk";
}

}  // namespace
}  // namespace dusk::test
