// The result popup of one chosen minion, in the whole game: the minion itself stands under its
// card, drawn from the minion previews, and goes when the popup closes.
#include <gtest/gtest.h>

#include "core/patch/PatchManager.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "inventory/BagObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/ItemObject.h"
#include "inventory/RewardPopupView.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

constexpr const char* kWindow = "HomeCanvas/InventoryScreen/Reward Popup/Minion Preview";

TEST_F(GameRunTest, TheOneChosenMinionStandsUnderItsCardInTheResult) {
    Start(true);
    PatchManager::PatchRewardClaimed();
    auto& db = engine::Resources::Load<ItemDatabaseObject>("Inventory/Databases/Cards");
    const ItemObject* ghost = db.Find("Ghost Card");
    ASSERT_NE(ghost, nullptr);
    Get<RewardPopupView>("HomeCanvas/InventoryScreen/Reward Popup").IsPreview = true;
    InventoryManager::MinionRewardBag()->AddItem(ghost->CreateItem(1, 1), 1, false);
    RunFor(0.5);
    ASSERT_TRUE(Active(kWindow));
    const auto& figure = Get<engine::ui::Image>(kWindow);
    EXPECT_TRUE(figure.enabled());
    EXPECT_EQ(figure.sprite(), ghost->ItemSprite);
    SaveShot("reward_single_minion.png");

    RunFor(3);  // until it may close
    Tap("HomeCanvas/InventoryScreen/Reward Popup");
    RunFor(0.5);
    EXPECT_FALSE(Active(kWindow)) << "the figure goes with the popup";
}

}  // namespace
}  // namespace dusk::test
