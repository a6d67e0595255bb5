// A selection chest in the whole game: every kind it offers can be scrolled to and chosen, and
// the result popup of the one chosen minion shows the minion itself under its card, drawn from
// the minion previews, until the popup closes.
#include <gtest/gtest.h>

#include "core/patch/PatchManager.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "inventory/BagItemButton.h"
#include "inventory/BagObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/ItemObject.h"
#include "inventory/MinionCardObject.h"
#include "inventory/RewardPopupView.h"
#include "inventory/SelectionMinionCardPooledView.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

// The figure's object inside the popup. The test checks the same path for being shown and, after
// the popup closes, for being gone.
constexpr const char* kWindow = "HomeCanvas/InventoryScreen/Reward Popup/Minion Preview";

TEST_F(GameRunTest, TheOneChosenMinionStandsUnderItsCardInTheResult) {
    Start(true);
    PatchManager::PatchRewardClaimed();
    auto& db = engine::Resources::Load<ItemDatabaseObject>("Inventory/Databases/Cards");
    const ItemObject* ghost = db.Find("Ghost Card");
    ASSERT_NE(ghost, nullptr);
    // Set before the item goes into the bag, because adding it is what brings up the popup.
    Get<RewardPopupView>("HomeCanvas/InventoryScreen/Reward Popup").IsPreview = true;
    InventoryManager::MinionRewardBag()->AddItem(ghost->CreateItem(1, 1), 1, false);
    RunFor(0.5);
    ASSERT_TRUE(Active(kWindow));
    const auto& figure = Get<engine::ui::Image>(kWindow);
    EXPECT_TRUE(figure.enabled());
    // Comparing with the item's own sprite proves that the figure is this minion and not just some
    // picture.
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
    // With 12 kinds or fewer the last one could be in view from the start, and the scrolling below
    // would prove nothing.
    ASSERT_GT(item->MinionsAvailable.size(), 12u) << "more kinds than the window shows at once";
    InventoryManager::ChestsBag()->AddItem(item, 1, false);
    RunFor(0.2);
    // Each tap brings up the screen that holds the next target, so the order matters.
    Tap("HomeCanvas/Menu/ArmoryTab");
    Tap("HomeCanvas/Pages/Content/ArmoryPage/BagButton");
    Tap("HomeCanvas/InventoryScreen/Bag Screen/Tabs/ChestsTab");
    RunFor(0.3);
    TapCentre(Object("HomeCanvas/InventoryScreen/Bag Screen/Chests/List/Content").child(0));
    const std::string popup = "HomeCanvas/InventoryScreen/Minion Selection Popup/Window";
    ASSERT_TRUE(Active(popup)) << "the chest's tap opened no choice";
    RunFor(0.3);
    auto& choices = Get<engine::ui::RecyclingListView>(popup + "/ChoiceList");
    // The list counts the items, not the cells: it has fewer cells than items and reuses them
    // while scrolling.
    ASSERT_EQ(static_cast<size_t>(choices.itemCount()), item->MinionsAvailable.size());

    // 0 is the bottom of the list and 1 the top. The wait after it gives the list time to fill its
    // cells for the new position.
    Get<engine::ui::ScrollView>(popup + "/ChoiceList").SetVerticalNormalizedPosition(0);
    RunFor(0.2);
    // Finds the cell that shows an item now, with items numbered from 0: of 13 kinds the last is
    // 12. It gives null for an item without a cell.
    engine::SceneObject* last = choices.RowFor(choices.itemCount() - 1);
    ASSERT_NE(last, nullptr) << "the last choice is shown once scrolled to";
    TapCentre(*last);
    SaveShot("selection_scrolled.png");
    const auto* cell = last->GetComponent<SelectionMinionCardPooledView>();
    ASSERT_NE(cell, nullptr);
    // Keeps the slot itself, not the cell: the cell will show other cards after the next scroll,
    // while the slot still names the chosen one at the end.
    const std::shared_ptr<BagSlot> card = cell->Slot();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(dynamic_cast<const MinionCardObject*>(
                  InventoryManager::CardsDatabase()->GetItem(card->Item->Index)),
              nullptr);
    ASSERT_TRUE(last->GetComponent<engine::ui::Toggle>()->isOn());

    // Back at the top the chosen cell is reused for other cards: none of them shows as chosen,
    // and the choice stays with the card.
    Get<engine::ui::ScrollView>(popup + "/ChoiceList").SetVerticalNormalizedPosition(1);
    RunFor(0.2);
    for (const auto& row : choices.rows()) {
        // The pool can hold empty places and cells that show no item at the moment. Their toggles
        // say nothing about a card, so they are skipped.
        if (!row || choices.IndexOf(*row) < 0) continue;
        EXPECT_FALSE(row->GetComponent<engine::ui::Toggle>()->isOn())
            << "row " << choices.IndexOf(*row) << " shows a card that was not chosen";
    }
    Get<engine::ui::ScrollView>(popup + "/ChoiceList").SetVerticalNormalizedPosition(0);
    RunFor(0.2);
    // Looked up afresh, since the last card may now be in a different cell from the one that was
    // tapped.
    engine::SceneObject* again = choices.RowFor(choices.itemCount() - 1);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->GetComponent<engine::ui::Toggle>()->isOn()) << "the card shows chosen again";
    // Summoned with the chosen card's cell out of sight.
    Get<engine::ui::ScrollView>(popup + "/ChoiceList").SetVerticalNormalizedPosition(1);
    RunFor(0.2);
    // The button has to stay usable although no visible cell is chosen, so the choice cannot live
    // in a cell's toggle.
    ASSERT_TRUE(Get<engine::ui::Button>(popup + "/Buttons/Summon").interactable);
    Tap(popup + "/Buttons/Summon");
    RunFor(0.3);
    // Has to hold before front() is called, which is undefined on an empty container.
    ASSERT_GT(InventoryManager::MinionRewardBag()->Count(), 0);
    const auto reward = InventoryManager::MinionRewardBag()->Items().front();
    EXPECT_EQ(reward->Index, card->Item->Index) << "the last kind offered was chosen";
}

}  // namespace
}  // namespace dusk::test
