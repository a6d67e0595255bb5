// Tiles and cells that act on their screen: requirement cards and fodder pickers, the inventory
// screen's chest, fragment and misc items, the armory's cards and the one-of-many choosers.
#include <gtest/gtest.h>

#include "core/text/NumberFilter.h"
#include "core/units/RankModifiersReference.h"
#include "engine/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "inventory/ArmoryMinionCardButton.h"
#include "inventory/ArmoryMinionCardPooledView.h"
#include "inventory/ArmoryUpgradeView.h"
#include "inventory/ArmoryView.h"
#include "inventory/BagChestButton.h"
#include "inventory/BagMinionFragmentPooledView.h"
#include "inventory/BagMiscButton.h"
#include "inventory/BagMiscPooledView.h"
#include "inventory/BagView.h"
#include "inventory/FodderMinionCardButton.h"
#include "inventory/FodderMinionCardView.h"
#include "inventory/FodderSelectionMinionCardButton.h"
#include "inventory/FodderSelectionMinionCardView.h"
#include "inventory/InventoryPooledData.h"
#include "inventory/InventoryPooledDataProvider.h"
#include "inventory/ItemTilePrefabs.h"
#include "inventory/MinionFodderPopupView.h"
#include "inventory/PreviewMinionChestButton.h"
#include "inventory/QuickUpgradeManager.h"
#include "inventory/QuickUpgradeMinionCardButton.h"
#include "inventory/QuickUpgradeMinionResultButton.h"
#include "inventory/QuickUpgradePooledView.h"
#include "inventory/QuickUpgradePopupView.h"
#include "inventory/SelectionMinionCardPooledView.h"
#include "inventory/UpgradeMinionCardButton.h"
#include "inventory/UpgradeMinionResultButton.h"
#include "tests/inventory/ListsFixture.h"
#include "ui/StyleGuide.h"

namespace dusk::test {
namespace {

// Tests tiles and pooled cells together with the screen, popup and bags they act on. The fixture
// starts the inventory and makes an inactive screen; each test builds tiles below it, fills their
// slots and references, and only then activates the screen. Presses and toggles change bags, slots
// or popups, and where a display or count is refreshed by the frame, a RunFrames call stands
// between the action and the check. Tiles get their slot directly, while pooled cells get it
// through SetData.
class TileMembersTest : public InventoryTest {
  protected:
    void SetUp() override {
        InventoryTest::SetUp();
        Start();
        screen = &engine::Scenes::Active()->CreateObject("Screen");
        screen->SetActive(false);
    }
    // A tile of kind T under the screen (or `parent`); active with it.
    template <class T>
    T& Tile(engine::SceneObject& (*layout)(engine::SceneObject&),
            engine::SceneObject* parent = nullptr) {
        T& t = MakeTile<T>(layout, parent ? parent : screen);
        // This sets only the tile's own flag; below an inactive screen the tile stays inactive,
        // which leaves the test time to fill its fields.
        t.object().SetActive(true);
        return t;
    }
    template <class P>
    P& Popup(const char* name) {
        engine::SceneObject& o = screen->CreateChild(name);
        // A popup keeps its own flag off even when the screen is activated, so a popup found
        // active later was opened by a press or by the test itself.
        o.SetActive(false);
        return o.AddComponent<P>();
    }
    static std::shared_ptr<BagSlot> SlotOf(std::shared_ptr<Item> item, int amount = 1) {
        // The slot takes the item's ID as it is now, so a test that changes an ID does so before
        // this call.
        return std::make_shared<BagSlot>(item->ID, item, amount);
    }
    std::shared_ptr<Item> Card(const char* name, int rank) {
        return assets.cards->Find(name)->CreateItem(rank, 1);
    }
    engine::SceneObject* screen = nullptr;
};

TEST_F(TileMembersTest, AFullRequirementCardTakesNoMoreFodderButGivesItBack) {
    BagObject& fodder = assets.NewBag("Fodder", assets.cards.get());
    // The bag is made by the test and belongs to no scene object, so it is enabled by hand.
    fodder.OnEnable();
    auto& armory = screen->AddComponent<ArmoryView>();
    auto& popup = Popup<MinionFodderPopupView>("FodderPopup");
    // Needs two zombie cards of rank 3.
    auto& requirement = Tile<UpgradeMinionCardButton>(&ItemTileLayout::Card);
    requirement.Database = assets.cards.get();
    requirement.FodderBag = &fodder;
    requirement.Slot = SlotOf(Card("Zombie", 3), 2);
    // The picks lie under the popup, and its Source names the requirement card that they serve.
    popup.Source = &requirement;
    engine::SceneObject& list = popup.object();
    std::vector<FodderMinionCardButton*> picks;
    for (auto item : {Card("Zombie", 3), Card("Zombie", 3), Card("Zombie", 3), Card("Zombie", 2)}) {
        // Cards made from one definition share an ID, and the bag could not tell them apart. The
        // suffixes run from 0 to 3.
        item->ID += std::to_string(picks.size());  // distinct cards
        auto& pick = Tile<FodderMinionCardButton>(&ItemTileLayout::Card, &list);
        pick.Database = assets.cards.get();
        pick.FodderBag = &fodder;
        pick.Slot = SlotOf(item);
        picks.push_back(&pick);
    }
    screen->SetActive(true);
    // The screen alone is not enough, since the popup's own flag is still off.
    list.SetActive(true);
    RunFrames(1);
    picks[3]->PressedButton();  // of another rank: chosen, but it does not count
    picks[0]->PressedButton();
    // The requirement counts the bag again during a frame, so the next press sees the new count
    // only after one.
    RunFrames(1);
    // The bag holds two cards, but the pick of rank 2 does not match the needed rank 3.
    EXPECT_EQ(requirement.count, 1);
    EXPECT_FALSE(requirement.IsMaxed());
    picks[1]->PressedButton();
    RunFrames(1);
    EXPECT_EQ(requirement.count, 2);
    EXPECT_TRUE(requirement.IsMaxed());
    picks[2]->PressedButton();
    EXPECT_FALSE(fodder.ContainsItem(*picks[2]->Slot->Item)) << "full: not added";
    picks[1]->PressedButton();
    EXPECT_FALSE(fodder.ContainsItem(*picks[1]->Slot->Item))
        << "a chosen card comes out, full or not";
    // The necromancer's requirement cards open the fodder popup for themselves.
    armory.MinionFodderPopupView = &popup;
    armory.MinionFodderDataProvider = &screen->AddComponent<InventoryPooledDataProvider>();
    // Cleared so that the check below proves that the press set it.
    popup.Source = nullptr;
    requirement.IsNecromancer = true;
    // Before this the card was an ordinary requirement card; the flag set above is what makes its
    // press open the popup.
    requirement.TriggerButtonPress();
    EXPECT_EQ(popup.Source.get(), &requirement);
}

TEST_F(TileMembersTest, AFodderCellFollowsTheSameRule) {
    BagObject& fodder = assets.NewBag("Fodder", assets.cards.get());
    fodder.OnEnable();
    auto& popup = Popup<MinionFodderPopupView>("FodderPopup");
    auto& requirement = Tile<UpgradeMinionCardButton>(&ItemTileLayout::Card);
    requirement.Database = assets.cards.get();
    requirement.FodderBag = &fodder;
    // One Ghost of rank 1 is enough, so a single other card fills the requirement.
    requirement.Slot = SlotOf(Card("Ghost", 1), 1);
    popup.Source = &requirement;
    auto& cell = Tile<FodderMinionCardView>(&ItemTileLayout::Card, &popup.object());
    cell.FodderBag = &fodder;
    // The mark is a plain object whose own active flag shows whether the cell's card is chosen.
    engine::SceneObject& mark = cell.object().Find("Card")->CreateChild("Selected");
    cell.Selected = &mark;
    screen->SetActive(true);
    popup.object().SetActive(true);
    auto other = Card("Ghost", 1);
    // The cell's own card keeps the usual ID, so the bag can hold this one without the cell
    // counting as chosen.
    other->ID = "another ghost";
    fodder.AddItem(other, 1, false);
    RunFrames(1);
    // The refused press below means nothing unless the requirement is full, so the test stops here
    // if it is not.
    ASSERT_TRUE(requirement.IsMaxed());
    auto mine = Card("Ghost", 1);
    cell.SetData(std::make_shared<InventoryPooledData>(SlotOf(mine)));
    cell.PressedButton();
    RunFrames(1);
    EXPECT_FALSE(fodder.ContainsItem(*mine));
    EXPECT_FALSE(mark.activeSelf());
    // Taking the other card out and running a frame makes room again, and the same press that was
    // refused now adds the card.
    fodder.RemoveItem(other, 1, false);
    RunFrames(1);
    cell.PressedButton();
    RunFrames(1);
    EXPECT_TRUE(fodder.ContainsItem(*mine));
    EXPECT_TRUE(mark.activeSelf());
}

TEST_F(TileMembersTest, TheInventoryScreensItemsOpenTheirPopups) {
    auto& view = screen->AddComponent<InventoryView>();
    view.ChestPopupView = &Popup<ChestPopupView>("Chest");
    view.MinionSelectionPopupView = &Popup<MinionSelectionPopupView>("Selection");
    view.SummonPopupView = &Popup<SummonPopupView>("Summon");
    view.ConsumablePopupView = &Popup<ConsumablePopupView>("Consumable");
    view.InfoPopupView = &Popup<InventoryInfoPopupView>("Info");
    auto& chest = Tile<BagChestButton>(&ItemTileLayout::Chest);
    auto& misc = Tile<BagMiscButton>(&ItemTileLayout::Misc);
    auto& miscCell = Tile<BagMiscPooledView>(&ItemTileLayout::Misc);
    auto& fragCell = Tile<BagMinionFragmentPooledView>(&ItemTileLayout::Fragment);
    screen->SetActive(true);
    // Each call makes a new item and slot, so the tile and the cell do not share one.
    auto misc0 = [&](const char* name) {
        return SlotOf(assets.misc->Find(name)->CreateItem(1, 1));
    };

    // The kind of chest decides which popup opens: this one offers a choice of minions, and the
    // Bone chest below opens the plain chest popup.
    chest.Slot = SlotOf(assets.chests->Find("Choice")->CreateItem(1, 1));
    chest.PressedButton();
    EXPECT_TRUE(view.MinionSelectionPopupView->isActive());
    // The slot was made by the test and lies in no bag; the popup still gets the inventory's chest
    // bag.
    EXPECT_EQ(view.MinionSelectionPopupView->Bag.get(), InventoryManager::ChestsBag());
    chest.Slot = SlotOf(assets.chests->Find("Bone")->CreateItem(1, 1));
    chest.PressedButton();
    EXPECT_TRUE(view.ChestPopupView->isActive());
    // Pointers are compared, so the popup must hold this very slot and not an equal one.
    EXPECT_EQ(view.ChestPopupView->Slot, chest.Slot);

    misc.Slot = misc0("Hearts");  // not consumable: a tile does nothing more
    // The tile is pressed first, while the info popup is still closed; after the cell's press the
    // check could no longer tell them apart.
    misc.PressedButton();
    EXPECT_FALSE(view.InfoPopupView->isActive());
    miscCell.SetData(std::make_shared<InventoryPooledData>(misc0("Hearts")));
    miscCell.PressedButton();
    EXPECT_TRUE(view.InfoPopupView->isActive()) << "a cell shows held currencies";
    // The same cell gets new data, as happens when a pooled cell is reused, and must act on the
    // Potion rather than the Hearts.
    miscCell.SetData(std::make_shared<InventoryPooledData>(misc0("Potion")));
    miscCell.PressedButton();
    EXPECT_TRUE(view.ConsumablePopupView->isActive());
    EXPECT_EQ(view.ConsumablePopupView->Bag.get(), InventoryManager::MiscBag());

    // The slot holds 12 fragments, and the popup gets the slot itself with that amount.
    auto frag = SlotOf(assets.fragments->Find("Ghost")->CreateItem(1, 1), 12);
    fragCell.SetData(std::make_shared<InventoryPooledData>(frag));
    fragCell.PressedButton();
    EXPECT_TRUE(view.SummonPopupView->isActive());
    EXPECT_EQ(view.SummonPopupView->Slot, frag);
    EXPECT_TRUE(frag->Item->Seen) << "a press marks the item seen";
}

TEST_F(TileMembersTest, AMiscCellWithoutCurrenciesDoesNothing) {
    auto& view = screen->AddComponent<InventoryView>();
    view.InfoPopupView = &Popup<InventoryInfoPopupView>("Info");
    // The currencies belong to the definition, not the item, so they are emptied there. The cast
    // relies on Dust being a MiscObject.
    static_cast<MiscObject*>(assets.misc->Find("Dust"))->Currencies.clear();
    auto& cell = Tile<BagMiscPooledView>(&ItemTileLayout::Misc);
    screen->SetActive(true);
    auto item = assets.misc->Find("Dust")->CreateItem(1, 1);
    cell.SetData(std::make_shared<InventoryPooledData>(SlotOf(item)));
    cell.PressedButton();
    EXPECT_FALSE(view.InfoPopupView->isActive());
}

TEST_F(TileMembersTest, ArmoryCardsOpenTheUpgradeViewWithTheirBag) {
    auto& armory = screen->AddComponent<ArmoryView>();
    engine::SceneObject& upgrade = screen->CreateChild("Upgrade");
    // Closed at first, so that the active flag checked below comes from the cell's press.
    upgrade.SetActive(false);
    auto& view = upgrade.AddComponent<ArmoryUpgradeView>();
    armory.UpgradeView = &view;
    auto& provider = screen->AddComponent<InventoryPooledDataProvider>();
    // The list's bag and the strip's bag differ on purpose: a card that took its bag from the
    // wrong place would give the view the other one.
    provider.SetBag(InventoryManager::CardsBag());
    auto& cell = Tile<ArmoryMinionCardPooledView>(&ItemTileLayout::Card);
    engine::SceneObject& strip = screen->CreateChild("Strip");
    strip.AddComponent<BagView>().Bag = InventoryManager::TeamBag();
    // The tile is built below the strip, whose bag view supplies the bag.
    auto& tile = Tile<ArmoryMinionCardButton>(&ItemTileLayout::Card, &strip);
    screen->SetActive(true);
    auto item = Card("Wraith", 2);
    cell.SetData(std::make_shared<InventoryPooledData>(SlotOf(item)));
    cell.PressedButton();
    EXPECT_EQ(view.Item(), item) << "a cell gives the list's bag";
    EXPECT_EQ(view.Bag(), InventoryManager::CardsBag());
    EXPECT_TRUE(upgrade.activeSelf());
    // The view is still open on the first card; a second press replaces both item and bag.
    tile.Slot = SlotOf(Card("Ghost", 1));
    tile.PressedButton();
    EXPECT_EQ(view.Item(), tile.Slot->Item) << "a tile gives its bag view's bag";
    EXPECT_EQ(view.Bag(), InventoryManager::TeamBag());
}

TEST_F(TileMembersTest, AQuickUpgradeRowTakesPartOnlyWhenItsRequirementsAreReady) {
    BagObject& fodder = assets.NewBag("Reserved", assets.cards.get());
    fodder.OnEnable();
    // The row's card is rank 3; its ID is the key under which its reserved fodder is found.
    auto rowCard = Card("Ghost", 3);
    // The scan of the (empty) cards bag ends first; the reserved fodder is then the test's.
    auto& manager =
        engine::Scenes::Active()->CreateObject("QuickUpgrade").AddComponent<QuickUpgradeManager>();
    RunFrames(2);
    ASSERT_TRUE(QuickUpgradeManager::IsReady());
    // The manager gets the address of the test's bag, so cards added later show up in the row
    // without a new entry.
    manager.fodder[rowCard->ID] = &fodder;
    auto& popup = Popup<QuickUpgradePopupView>("QuickUpgrade");
    auto& selection = Popup<FodderSelectionPopupView>("FodderSelection");
    auto& provider = selection.object().AddComponent<InventoryPooledDataProvider>();
    popup.FodderSelectionPopupView = &selection;
    engine::SceneObject& rowObject = popup.object().CreateChild("Row");
    auto& row = rowObject.AddComponent<QuickUpgradePooledView>();
    // The row starts enabled; only the missing fodder keeps its toggle off at first.
    auto entry = std::make_shared<QuickUpgradePooledData>(rowCard, true);
    row.SetData(entry);
    row.Requirements = &rowObject.CreateChild("Requirements");
    auto& requirement =
        Tile<QuickUpgradeMinionCardButton>(&ItemTileLayout::Card, row.Requirements.get());
    auto& amount = requirement.object().CreateChild("Amount").AddComponent<engine::ui::Label>();
    requirement.Amount = &amount;
    requirement.Slot = SlotOf(Card("Ghost", 3), 2);
    engine::SceneObject& resultObject = rowObject.CreateChild("Result");
    // The toggle goes on the object before the result button. The test never sets the button's
    // Toggle field, yet reads it below.
    resultObject.AddComponent<engine::ui::Toggle>();
    resultObject.SetActive(false);
    ItemTileLayout::Card(resultObject);
    auto& result = resultObject.AddComponent<QuickUpgradeMinionResultButton>();
    result.Slot = SlotOf(Card("Ghost", 4));
    screen->SetActive(true);
    popup.object().SetActive(true);
    resultObject.SetActive(true);
    fodder.AddItem(Card("Ghost", 3), 1, false);
    fodder.AddItem(Card("Ghost", 2), 1, false);  // of another rank
    RunFrames(1);
    // The label shows matching cards against the two needed; the rank 2 card is left out.
    EXPECT_EQ(amount.text, "1/2");
    EXPECT_FALSE(requirement.IsReady);
    EXPECT_FALSE(result.Toggle->isOn());
    result.PressedButton();
    EXPECT_FALSE(result.Toggle->isOn()) << "not ready: the press does nothing";

    auto another = Card("Ghost", 3);
    // An ID of its own makes this a second card beside the Ghost of rank 3 already reserved.
    another->ID = "another ghost";
    fodder.AddItem(another, 1, false);
    RunFrames(1);
    EXPECT_EQ(amount.text, "2/2");
    EXPECT_TRUE(result.Toggle->isOn()) << "ready, and the row is enabled";
    result.PressedButton();
    // The press changes the row's entry at once; the toggle follows in the next frame, so its
    // check comes after RunFrames.
    EXPECT_FALSE(entry->Enabled);
    RunFrames(1);
    EXPECT_FALSE(result.Toggle->isOn());

    // Pressing the requirement gives the selection list this row's reserved bag and marks the list
    // for a redraw before it is looked at.
    requirement.PressedButton();
    EXPECT_EQ(provider.GetBag(), &fodder);
    EXPECT_TRUE(provider._isDataDirty);
    EXPECT_TRUE(selection.isActive());
}

TEST_F(TileMembersTest, FodderSelectionTogglesReserveOrReleaseAndSave) {
    // The argument is generic, so its type is known only when the lambda is used, and the call
    // needs the word template to be read as one.
    auto makeToggle = [](auto& t) -> engine::ui::Toggle& {
        return t.object().template AddComponent<engine::ui::Toggle>();
    };
    auto& tile = Tile<FodderSelectionMinionCardButton>(&ItemTileLayout::Card);
    // The cell is built without being switched on, so that its toggle exists before it becomes
    // active; the tile is switched on at once but waits for the screen.
    auto& cell = MakeTile<FodderSelectionMinionCardView>(&ItemTileLayout::Card, screen);
    makeToggle(cell);
    cell.object().SetActive(true);
    engine::ui::Toggle& tileToggle = makeToggle(tile);
    tile.toggle = &tileToggle;
    // An amount of 1 means reserved and 0 released; the slot itself stays in both cases.
    auto reserved = SlotOf(Card("Zombie", 2), 1), released = SlotOf(Card("Ghost", 1), 0);
    tile.Slot = reserved;
    screen->SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(tileToggle.isOn());
    // Empties the save queue, so that the inventory key found there below can only come from the
    // toggle.
    DataManager::DiscardQueue();
    tileToggle.SetIsOn(false);
    EXPECT_EQ(reserved->Amount, 0);
    EXPECT_TRUE(DataManager::Queue().contains(InventoryManager::StaticKey));

    // Setting data draws the toggle at once. If drawing counted as a press, it would write an
    // amount and ask for a save.
    cell.SetData(std::make_shared<InventoryPooledData>(released));
    EXPECT_FALSE(cell.toggle->isOn());
    EXPECT_EQ(released->Amount, 0) << "drawing raises no change";
    cell.toggle->SetIsOn(true);
    EXPECT_EQ(released->Amount, 1);
}

TEST_F(TileMembersTest, ResultAndPreviewCardsAddTheirLines) {
    auto& result = Tile<UpgradeMinionResultButton>(&ItemTileLayout::Card);
    auto& power = result.object().CreateChild("Power").AddComponent<engine::ui::Label>();
    // The label already exists when OnValidate runs; no field is set for it here, so the card has
    // to find it among its children.
    result.OnValidate();
    // The real table is loaded, and the expected text is worked out from it, so a change to its
    // numbers does not break the test.
    auto& table = engine::Resources::Load<RankModifiersReference>("battle/RankModifiers");
    result.rankModifiers = &table;
    result.Database = assets.cards.get();
    result.Slot = SlotOf(Card("Ghost", 4));
    auto& preview = Tile<PreviewMinionChestButton>(&ItemTileLayout::Card);
    auto& amount = preview.object().CreateChild("Amount").AddComponent<engine::ui::Label>();
    preview.OnValidate();
    preview.Database = assets.cards.get();
    // The chest's rarity is set apart from the slot's card so that the two would give different
    // frame colours.
    preview.Rarity = ItemRarity::Legendary;
    preview.Slot = SlotOf(Card("Zombie", 1), 3);  // an uncommon card
    screen->SetActive(true);
    RunFrames(1);
    // The line shows the gain over 1: a modifier of 1.25 would count as 0.25 before it is written
    // as a percentage.
    EXPECT_EQ(power.text, "+" + NumberFilter::Percent(table.Value().SingleModifier(4) - 1, false) +
                              " " + StyleGuide::StatIconString(StatType::Power, 100));
    EXPECT_EQ(amount.text, "x3");
    EXPECT_EQ(preview.Frame->color, RarityColors{}.Legendary)
        << "the chest's rarity, not the card's";
}

TEST_F(TileMembersTest, TheNecromancersRequirementCardShowsTheChosenFodder) {
    BagObject& fodder = assets.NewBag("Fodder", assets.cards.get());
    fodder.OnEnable();
    auto& requirement = Tile<UpgradeMinionCardButton>(&ItemTileLayout::Card);
    requirement.Database = assets.cards.get();
    requirement.FodderBag = &fodder;
    requirement.IsNecromancer = true;
    // The requirement starts with a generic card of rank 2, which stands for a card not chosen
    // yet.
    requirement.Slot = SlotOf(Card("Generic", 2), 1);
    screen->SetActive(true);
    // The Wraith is another kind of card but has the needed rank 2, so it counts.
    fodder.AddItem(Card("Wraith", 2), 1, false);
    RunFrames(1);
    // The item in the requirement's own slot is replaced, not just its picture.
    EXPECT_EQ(requirement.Slot->Item->Index, assets.cards->Find("Wraith")->Index);
    EXPECT_EQ(requirement.count, 1);
    // An emptied bag must undo the replacement, or the card would go on showing fodder that is no
    // longer chosen.
    fodder.Clear();
    RunFrames(1);
    EXPECT_EQ(requirement.Slot->Item->Index, 0) << "back to the generic card";
}

TEST_F(TileMembersTest, OneSelectionCellIsOnAndACellShownAgainStartsOff) {
    auto& popup = Popup<MinionSelectionPopupView>("Selection");
    // The cells are never given this group by the test; they have to join the one on the popup
    // above them.
    popup.object().AddComponent<engine::ui::ToggleGroup>();
    std::vector<SelectionMinionCardPooledView*> cells;
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject& o = popup.object().CreateChild("Cell");
        ItemTileLayout::Card(o);
        o.AddComponent<engine::ui::Image>();
        // The toggle is added before the view, which the test then expects to have it in its
        // toggle field.
        o.AddComponent<engine::ui::Toggle>();
        cells.push_back(&o.AddComponent<SelectionMinionCardPooledView>());
    }
    screen->SetActive(true);
    popup.object().SetActive(true);
    // Switching on the second toggle must switch off the first, as the group allows one choice.
    cells[0]->toggle->SetIsOn(true);
    cells[1]->toggle->SetIsOn(true);
    EXPECT_FALSE(cells[0]->toggle->isOn());
    EXPECT_TRUE(cells[1]->toggle->isOn());
    // Hiding and showing the cell stands for its reuse by the list: the next minion shown in it
    // must not look chosen.
    cells[1]->object().SetActive(false);
    cells[1]->object().SetActive(true);
    EXPECT_FALSE(cells[1]->toggle->isOn());
}

// The marks follow the toggles in the UI pass, which the test runs by hand.
TEST_F(TileMembersTest, TheChosenSelectionTileAloneShowsItsMark) {
    // The prefabs must be registered before Instantiate can find one by name.
    ItemTilePrefabs::RegisterAll();
    auto& popup = Popup<MinionSelectionPopupView>("Selection");
    popup.object().AddComponent<engine::ui::ToggleGroup>();
    std::vector<engine::SceneObject*> tiles;
    for (int i = 0; i < 3; ++i)
        tiles.push_back(&engine::Prefabs::Instantiate(
            ItemTilePrefabs::Name("SelectionMinionCardButton"), &popup.object()));
    screen->SetActive(true);
    popup.object().SetActive(true);
    RunFrames(1);
    auto mark = [&](int i) {
        // Applies the toggle's present state to its mark before reading the image, because no UI
        // pass does so here.
        tiles[static_cast<size_t>(i)]->GetComponent<engine::ui::Toggle>()->ApplyState();
        const auto* image =
            tiles[static_cast<size_t>(i)]->Find("Card/Chosen")->GetComponent<engine::ui::Image>();
        return image->enabled();
    };
    // The marks start hidden, so the visible one at the end must come from the toggles set below.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(mark(i)) << "nothing chosen yet: tile " << i;
    tiles[1]->GetComponent<engine::ui::Toggle>()->SetIsOn(true);
    tiles[2]->GetComponent<engine::ui::Toggle>()->SetIsOn(true);
    EXPECT_FALSE(mark(0));
    EXPECT_FALSE(mark(1)) << "the group moved the choice on";
    EXPECT_TRUE(mark(2));
}

}  // namespace
}  // namespace dusk::test
