// Headless pictures of the inventory's screens as the game builds them, over a prepared test
// inventory: the summon page, the result popup in both forms, the odds list, the coffin
// popup, the bag screen and the chest, fragment summon, consumable and info popups. Written to
// $DUSK_SHOT_DIR (or the temporary folder) as inventory_<screen>.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/fx/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Toggle.h"
#include "inventory/ChestPopupView.h"
#include "inventory/ConsumablePopupView.h"
#include "inventory/GachaView.h"
#include "inventory/InventoryInfoPopupView.h"
#include "inventory/InventoryView.h"
#include "inventory/ItemTilePrefabs.h"
#include "inventory/MinionSelectionPopupView.h"
#include "inventory/OddsPopupView.h"
#include "inventory/RewardPopupView.h"
#include "inventory/SummonPopupView.h"
#include "inventory/summon/GachaManager.h"
#include "scenes/InventoryScreens.h"
#include "tests/inventory/InventoryFixture.h"
#include "tests/support/Screenshot.h"
#include "ui/LayoutHelpers.h"

namespace dusk::test {
namespace {

using engine::SceneObject;

// Drives one prepared inventory and one headless display through the screens in turn, so a popup
// left open would still be on the canvas in the pictures taken after it.
class ScreensScreenshot : public InventoryTest {
  protected:
    // Advances the game by n display frames of 1/60 s, so 70 frames are a little over a second.
    void Frames(int n) { ::dusk::test::RunDisplayFrames(*display, n); }
    void Shot(const char* name) {
        ::dusk::test::SaveShot(*display, std::string("inventory_") + name + ".png", 5000);
    }
    // Creates the item from its database entry, adds it to the bag and returns the slot that holds
    // it, which the popups take as their data. The name must exist in the database, since the
    // result of Find is used unchecked.
    std::shared_ptr<BagSlot> Put(BagObject& bag, ItemDatabaseObject& db, const char* name,
                                 int amount) {
        auto item = db.Find(name)->CreateItem(1, 1);
        bag.AddItem(item, amount, false);
        // Matched by ID and not by pointer, so a slot holding another instance of the same item is
        // found too. An empty slot has no Item and is skipped.
        for (const auto& slot : bag.SlotList())
            if (slot->Item && slot->Item->ID == item->ID) return slot;
        return nullptr;
    }
    // Built with the fixture, before the test body runs.
    std::unique_ptr<engine::Display> display = engine::MakeHeadlessDisplay(1.0 / 60.0);
};

// A single pass in which order matters: each popup gets its data before Show, then a few frames to
// build and lay itself out before its picture, and is hidden before the next one opens.
TEST_F(ScreensScreenshot, EveryScreenOfTheInventory) {
    ItemTilePrefabs::RegisterAll();
    // The settings are filled in by the callback. A summon requirement of 10 in each place is what
    // makes the later summon take 25 scrolls down to 15.
    InventoryManager& m = Start([](TestInventory& t) {
        t.object().name = "InventoryManager";
        t.remoteBags = R"({"cards": {"size": 50}, "fragments": {"size": 30,
            "summonRequirements": [10, 10, 10, 10, 10], "summonRates": [1, 0, 0, 0]}})";
    });
    // The slots are kept because the popups are opened on them and the amounts are checked again
    // at the end.
    auto chest = Put(*m.chestsBag, *assets.chests, "Bone", 3);
    auto scrolls = Put(*m.fragmentsBag, *assets.fragments, "Zombie", 25);
    auto potion = Put(*m.miscBag, *assets.misc, "Potion", 3);
    auto hearts = Put(*m.miscBag, *assets.misc, "Hearts", 120);
    for (const char* card : {"Zombie", "Ghost", "Wraith"}) Put(*m.cardsBag, *assets.cards, card, 1);

    engine::Scenes::Active()
        ->CreateObject("Camera")
        .AddComponent<engine::Camera>()
        .backgroundColor = engine::Color::FromBytes(24, 16, 36);
    // The Home/Pages/Content/GachaPage tree is made by hand before Build runs, because the summon
    // page is expected to be fitted into it.
    SceneObject& canvas =
        LayoutHelpers::AddCanvas(engine::Scenes::Active()->CreateObject("Home"), 0);
    engine::ui::RectOf(canvas).Stretch();
    SceneObject& pages = canvas.CreateChild("Pages");
    engine::ui::RectOf(pages).Stretch();
    SceneObject& content = pages.CreateChild("Content");
    engine::ui::RectOf(content).Stretch();
    SceneObject& page = content.CreateChild("GachaPage");
    engine::ui::RectOf(page).Stretch();
    InventoryView& view = InventoryScreens::Build(canvas);
    // Build must also have handed its view to the manager, and the lines below check that it put a
    // GachaView on the prepared page.
    ASSERT_EQ(m.inventoryView.get(), &view);
    GachaView* gacha = page.GetComponent<GachaView>();
    ASSERT_NE(gacha, nullptr);
    Frames(5);
    Shot("summon_page");

    // The odds entry is looked up one frame after the request, and then the bag screen is opened
    // over the page.
    GachaView::PopulateOddsBag(RaceType::All);
    Frames(1);
    ASSERT_NE(page.Find("Entries/Odds"), nullptr);
    view.Screen->SetActive(true);
    Frames(3);
    Shot("bag_screen");
    view.Screen->SetActive(false);

    view.ChestPopupView->SetData(chest, m.chestsBag.get(), nullptr);
    view.ChestPopupView->Show();
    Frames(3);
    Shot("chest_popup");
    view.ChestOddsPopupView->Show();
    Frames(3);
    Shot("chest_odds");
    view.ChestOddsPopupView->Hide();
    // Opening the chest brings up the list form of the result popup. The chest popup is hidden
    // after the picture, and 70 more frames pass before the result is closed.
    view.ChestPopupView->PressedOpen();
    Frames(20);
    Shot("result_list");
    view.ChestPopupView->Hide();
    Frames(70);
    view.RewardPopupView->Hide();
    Frames(2);

    view.SummonPopupView->SetData(scrolls, m.fragmentsBag.get());
    view.SummonPopupView->Show();
    Frames(3);
    Shot("summon_popup");
    // The same result popup is used again, this time in its single form, so the chest's result had
    // to be hidden first.
    view.SummonPopupView->PressedSummon();
    Frames(5);
    Shot("result_single");
    Frames(70);
    view.RewardPopupView->Hide();
    Frames(2);

    view.ConsumablePopupView->SetData(potion, m.miscBag.get());
    view.ConsumablePopupView->Show();
    Frames(3);
    Shot("consumable_popup");
    view.ConsumablePopupView->Hide();

    view.InfoPopupView->SetData(hearts, m.miscBag.get());
    view.InfoPopupView->Show();
    Frames(3);
    Shot("info_popup");
    EXPECT_EQ(scrolls->Amount, 25 - 10) << "one summon of ten scrolls";
    view.InfoPopupView->Hide();

    // A selection chest: its choices as tiles, the chosen one comes out as a single preview.
    auto choice = Put(*m.chestsBag, *assets.chests, "Choice", 2);
    // The choices are set on the item before SetData, and these two entries are the two tiles
    // counted below.
    choice->Item->MinionsAvailable = {GeneratorType::Zombie, GeneratorType::Ghost};
    MinionSelectionPopupView& selection = *view.MinionSelectionPopupView;
    selection.SetData(choice, m.chestsBag.get());
    selection.Show();
    Frames(3);
    SceneObject* list = selection.object().Find("ChoiceList");
    ASSERT_NE(list, nullptr);
    auto* choices = list->GetComponent<engine::ui::RecyclingListView>();
    ASSERT_NE(choices, nullptr);
    ASSERT_EQ(choices->itemCount(), 2);
    EXPECT_FALSE(selection.SummonButton->interactable) << "nothing chosen yet";
    // Rows are numbered from zero, so this is the second tile. The row is checked first because it
    // is used through a pointer.
    ASSERT_NE(choices->RowFor(1), nullptr);
    choices->RowFor(1)->GetComponent<engine::ui::Toggle>()->SetIsOn(true);
    Frames(2);
    EXPECT_TRUE(selection.SummonButton->interactable);
    Shot("selection_popup");
    selection.PressedSummon();
    // Read straight after the press with no frame in between, so the preview form must be set by
    // the press itself.
    EXPECT_TRUE(view.RewardPopupView->IsPreview);
    Frames(5);
    Shot("selection_result");
    EXPECT_EQ(choice->Amount, 1) << "one chest used up";
    EXPECT_EQ(m.minionRewardBag->Count(), 1);
}

}  // namespace
}  // namespace dusk::test
