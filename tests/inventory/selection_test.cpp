// The selection chest's popup: which minions it offers, when its summon can be pressed, and a
// summon that uses up the chest before it grants the card.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "inventory/ItemFaces.h"
#include "inventory/MinionCardButton.h"
#include "inventory/MinionSelectionPopupView.h"
#include "tests/inventory/InventoryFixture.h"

namespace dusk::test {
namespace {

// Checks the popup that lets the player pick one minion from a chest, from the offer to the
// granted card. SetUp starts the inventory, stores two chests that list three minions and opens
// the popup on them; the offers are then in the selection bag, and one toggle tile is built for
// each. The tests switch a toggle, run a frame so that the popup updates its button, press summon,
// and compare the chest and reward bags.
class SelectionTest : public InventoryTest {
  protected:
    void SetUp() override {
        InventoryTest::SetUp();
        for (auto& d : assets.cards->Items) d->ID.clear();
        inventory = &Start();
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Selection");
        // The object stays inactive while its fields are wired and SetData runs; Show comes last.
        o.SetActive(false);
        group = &o.AddComponent<engine::ui::ToggleGroup>();
        popup = &o.AddComponent<MinionSelectionPopupView>();
        popup->ToggleGroup = group;
        popup->SummonButton = &o.CreateChild("Summon").AddComponent<engine::ui::Button>();
        popup->SummonButtonText = &o.CreateChild("Text").AddComponent<engine::ui::Label>();
        chest = assets.chests->Find("Choice")->CreateItem(12, 3);
        chest->MinionsAvailable = {GeneratorType::Zombie, GeneratorType::Ghost,
                                   GeneratorType::Drinker};
        // Two chests, so that a summon which uses up one still leaves a slot for Chests() to read.
        inventory->chestsBag->AddItem(chest, 2, false);
        popup->SetData(inventory->chestsBag->GetBagSlot(chest->ID), inventory->chestsBag.get());
        popup->Show();
        // One choice tile per offered card, in the popup's group.
        for (const auto& slot : inventory->selectionBag->SlotList()) {
            // The tiles follow the bag's order, so toggles[0] is the Drinker and toggles[1] the
            // Ghost.
            engine::SceneObject& tile = o.CreateChild("Choice");
            ItemTileLayout::Card(tile);
            auto& toggle = tile.AddComponent<engine::ui::Toggle>();
            toggle.SetGroup(group);
            tile.AddComponent<MinionCardButton>().Slot = slot;
            toggles.push_back(&toggle);
        }
        RunFrames(1);
    }
    int Chests() const { return inventory->chestsBag->GetBagSlot(chest->ID)->Amount; }

    InventoryManager* inventory = nullptr;
    engine::ui::ToggleGroup* group = nullptr;
    MinionSelectionPopupView* popup = nullptr;
    std::shared_ptr<Item> chest;
    std::vector<engine::ui::Toggle*> toggles;
};

TEST_F(SelectionTest, OnlyMinionsThatReachTheChestsRankAreOffered) {
    std::vector<GeneratorType> offered;
    for (const auto& card : inventory->selectionBag->Items()) {
        // The item's index leads to its card definition; the cast to a reference throws if that
        // definition is no minion card.
        offered.push_back(dynamic_cast<const MinionCardObject&>(*assets.cards->GetItem(card->Index))
                              .GeneratorType);
        EXPECT_EQ(card->Rank, 12);
        EXPECT_EQ(card->Level, 3);
    }
    // The bag sorts the rarest first.
    EXPECT_EQ(offered, (std::vector<GeneratorType>{GeneratorType::Drinker, GeneratorType::Ghost}))
        << "a Zombie stops at rank 10";
    EXPECT_FALSE(popup->SummonButton->interactable) << "nothing chosen";
    EXPECT_EQ(popup->SummonButtonText->text, "Summon");
}

TEST_F(SelectionTest, ASummonUsesUpOneChestAndGrantsTheChosenCard) {
    toggles[0]->SetIsOn(true);
    RunFrames(1);
    EXPECT_TRUE(popup->SummonButton->interactable);
    popup->PressedSummon();
    EXPECT_EQ(Chests(), 1);
    ASSERT_EQ(inventory->minionRewardBag->Count(), 1);
    const auto& card = *inventory->minionRewardBag->SlotList()[0]->Item;
    EXPECT_EQ(card.Index, assets.cards->Find("Drinker")->Index);
    EXPECT_EQ(card.Rank, 12);
    EXPECT_FALSE(popup->isActive());
    EXPECT_EQ(inventory->selectionBag->Count(), 0) << "emptied when hidden";
}

TEST_F(SelectionTest, AFullCardBagKeepsTheChest) {
    // The size shrinks to the number of cards held, so no place is free for a summoned one.
    inventory->cardsBag->SetSize(inventory->cardsBag->Count());
    toggles[1]->SetIsOn(true);
    RunFrames(1);
    EXPECT_EQ(popup->SummonButtonText->text, "Bag Full");
    popup->PressedSummon();
    // Both chests remain: the press spends nothing when the card could not be stored.
    EXPECT_EQ(Chests(), 2);
    EXPECT_EQ(inventory->minionRewardBag->Count(), 0);
}

}  // namespace
}  // namespace dusk::test
