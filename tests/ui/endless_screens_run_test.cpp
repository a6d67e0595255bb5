// The endless popup in the running game: opened by the endless button on the campaign page, a
// slot opening the chest popup, both closing again by their close buttons, with pictures
// endless_popup.png and endless_chest.png in $DUSK_SHOT_DIR (or the temporary folder).
#include <gtest/gtest.h>

#include <memory>

#include "campaign/EndlessManager.h"
#include "campaign/endless/EndlessChestPopupView.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

constexpr const char* kEndless = "HomeCanvas/HomePopups/EndlessPopup/Window";
constexpr const char* kChest = "HomeCanvas/HomePopups/EndlessChestPopup/Window";

class EndlessScreensRun : public GameRunTest {};

TEST_F(EndlessScreensRun, TheEndlessButtonOpensThePopupWhoseSlotOpensTheChest) {
    Start(true);
    ASSERT_NE(EndlessManager::Instance(), nullptr);
    auto waiting = std::make_shared<EndlessReward>();
    waiting->Reward.type = RewardType::Item;
    waiting->Reward.itemType = ItemType::Chest;
    waiting->Reward.itemIndex = 0;
    waiting->UnlockDuration = 90;
    waiting->CostBase = 40;
    EndlessManager::Rewards() = {waiting};
    ASSERT_TRUE(RunUntil([] { return DateTimeManager::IsReady(); }, 600));

    Play("tap-object HomeCanvas/Pages/Content/CampaignPage/EndlessButton");
    ASSERT_TRUE(Object(kEndless).activeInTree());
    RunFor(0.5);
    engine::SceneObject& slots = Object(std::string(kEndless) + "/Rewards");
    ASSERT_EQ(slots.childCount(), 4u);
    Shot("endless_popup.png");

    Play("tap-object " + slots.child(0).Path());
    ASSERT_TRUE(Object(kChest).activeInTree());
    EXPECT_EQ(EndlessChestPopupView::Instance()->reward(), waiting);
    EXPECT_TRUE(Object(std::string(kChest) + "/Start").activeSelf());
    Shot("endless_chest.png");
    Play(std::string("tap-object ") + kChest + "/Start");
    EXPECT_TRUE(waiting->Started());
    Play(std::string("tap-object ") + kChest + "/Close");
    EXPECT_FALSE(Object(kChest).activeInTree());
    Play(std::string("tap-object ") + kEndless + "/Close");
    EXPECT_FALSE(Object(kEndless).activeInTree());
}

}  // namespace
}  // namespace dusk::test
