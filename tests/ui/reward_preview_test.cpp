// A selection chest in the whole game: every kind it offers can be scrolled to and chosen, and
// the result popup of the one chosen minion shows the minion itself under its card, drawn from
// the minion previews, until the popup closes.
#include <gtest/gtest.h>

#include "core/patch/PatchManager.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "inventory/BagItemButton.h"
#include "inventory/BagObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/ItemObject.h"
#include "inventory/MinionCardObject.h"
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

TEST_F(GameRunTest, ASelectionChestsLastChoiceIsScrolledToAndChosen) {
    Start(true);
    PatchManager::PatchRewardClaimed();
    const ItemObject* chest = InventoryManager::ChestsDatabase()->Find("Selection Chest");
    ASSERT_NE(chest, nullptr);
    auto item = chest->CreateItem(1, 1);
    ASSERT_GT(item->MinionsAvailable.size(), 12u) << "more kinds than the window shows at once";
    InventoryManager::ChestsBag()->AddItem(item, 1, false);
    RunFor(0.2);
    Tap("HomeCanvas/Menu/ArmoryTab");
    Tap("HomeCanvas/Pages/Content/ArmoryPage/BagButton");
    Tap("HomeCanvas/InventoryScreen/Bag Screen/Tabs/ChestsTab");
    RunFor(0.3);
    TapCentre(Object("HomeCanvas/InventoryScreen/Bag Screen/Chests/List/Content").child(0));
    const std::string popup = "HomeCanvas/InventoryScreen/Minion Selection Popup/Window";
    ASSERT_TRUE(Active(popup)) << "the chest's tap opened no choice";
    RunFor(0.3);
    engine::SceneObject& choices = Object(popup + "/ChoiceList/Choices");
    ASSERT_EQ(choices.childCount(), item->MinionsAvailable.size());

    Get<engine::ui::ScrollView>(popup + "/ChoiceList").SetVerticalNormalizedPosition(0);
    RunFor(0.2);
    engine::SceneObject& last = choices.child(choices.childCount() - 1);
    TapCentre(last);
    SaveShot("selection_scrolled.png");
    const auto* card = last.GetComponent<BagItemButton>();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->Slot, nullptr);
    const auto* kind = dynamic_cast<const MinionCardObject*>(
        InventoryManager::CardsDatabase()->GetItem(card->Slot->Item->Index));
    ASSERT_NE(kind, nullptr);
    Tap(popup + "/Buttons/Summon");
    RunFor(0.3);
    ASSERT_GT(InventoryManager::MinionRewardBag()->Count(), 0);
    const auto reward = InventoryManager::MinionRewardBag()->Items().front();
    EXPECT_EQ(reward->Index, card->Slot->Item->Index) << "the last kind offered was chosen";
}

}  // namespace
}  // namespace dusk::test
