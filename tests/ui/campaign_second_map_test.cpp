// The campaign page holds no second kingdom's map while the first kingdom is current: the map
// is made the first time the second kingdom becomes current, shows then, and from there on
// follows the kingdom like the first one (made once, hidden while the first is current).
#include <gtest/gtest.h>

#include <string>

#include "campaign/CampaignManager.h"
#include "campaign/map/MapController.h"
#include "core/patch/PatchManager.h"
#include "engine/SceneObject.h"
#include "scenes/KingdomSelectionScreen.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

const std::string kCampaign = "HomeCanvas/Pages/Content/CampaignPage";

class CampaignSecondMap : public GameRunTest {
  protected:
    void SetUp() override {
        GameRunTest::SetUp();
        Start(true);
        PatchManager::PatchRewardClaimed();
        ASSERT_TRUE(RunUntil([] { return CampaignManager::GetKingdom(0).stages.size() == 45; }));
        Play("tap-object HomeCanvas/Menu/CampaignTab");
    }
    static engine::SceneObject& Holder(int kingdom) {
        return Object(kCampaign + "/CampaignMapK" + std::to_string(kingdom + 1));
    }
    static bool Shown(int kingdom) {
        engine::SceneObject* map = engine::InputScript::FindPath(
            kCampaign + "/CampaignMapK" + std::to_string(kingdom + 1) + "/Map");
        return map && map->activeInTree();
    }
};

TEST_F(CampaignSecondMap, IsMadeWhenItsKingdomFirstBecomesCurrentAndFollowsItAfter) {
    EXPECT_EQ(Holder(1).childCount(), 0u) << "no second map while the first kingdom is current";
    EXPECT_TRUE(Shown(0));

    KingdomSelectionScreen::Command({"progress", "0", "Hard", "0"});  // opens the second kingdom
    RunFor(0.5);
    CampaignManager::Instance()->SelectKingdom(1);
    ASSERT_TRUE(RunUntil([] { return CampaignManager::GetKingdom(1).stages.size() == 45; }));
    RunFor(0.2);
    ASSERT_EQ(Holder(1).childCount(), 1u);
    const auto& map = Get<MapController>(kCampaign + "/CampaignMapK2/Map");
    EXPECT_EQ(map.kingdomIndex, 1);
    EXPECT_EQ(map.battleStages.size(), 45u);
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(0));

    CampaignManager::Instance()->SelectKingdom(0);
    RunFor(0.5);
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(0));
    CampaignManager::Instance()->SelectKingdom(1);
    RunFor(0.5);
    EXPECT_EQ(Holder(1).childCount(), 1u) << "made once";
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(0));
}

}  // namespace
}  // namespace dusk::test
