// A headless picture of the inventory's item views: a recycling list of card cells (rarity
// colours, rank pips, race marks, new-item badges) beside a fragment, a chest and a misc tile,
// the bag size label and a currency label. Written to $DUSK_SHOT_DIR (or the temporary folder)
// as inventory_lists.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/fx/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollView.h"
#include "inventory/BagSizeLabel.h"
#include "inventory/ChestButton.h"
#include "inventory/InventoryPooledDataProvider.h"
#include "inventory/ItemNotificationView.h"
#include "inventory/ItemTilePrefabs.h"
#include "inventory/MinionCardPooledView.h"
#include "inventory/MinionFragmentButton.h"
#include "inventory/MiscBagCurrencyLabel.h"
#include "inventory/MiscButton.h"
#include "inventory/RecyclingScrollList.h"
#include "tests/inventory/InventoryFixture.h"
#include "tests/support/Screenshot.h"
#include "ui/LayoutHelpers.h"

namespace dusk::test {
namespace {

using engine::SceneObject;

// Builds the inventory's item views in a headless display, checks a few counts and texts, and
// saves the picture. The test first gives the fixture's item definitions their sprite names,
// registers the tile prefabs and fills the cards bag; then come the camera, the canvas and the
// objects that read this data. The list, the tiles and the two labels are put together on inactive
// objects and switched on once their bag, database or slot is set. The list is then filled through
// its provider, three frames run, and the checks read the finished components.
class ListsScreenshot : public InventoryTest {
  protected:
    void Frames(int n) { ::dusk::test::RunDisplayFrames(*display, n); }
    static engine::ui::Label& Text(SceneObject& parent, const char* name, engine::Vec2 pos) {
        SceneObject& o = LayoutHelpers::Child(parent, name, {0.5f, 0.5f}, pos, {220, 40});
        auto& label = o.AddComponent<engine::ui::Label>();
        label.fontSize = 26;
        label.alignment = engine::TextAlign::Center;
        return label;
    }
    template <class T>
    T& Tile(SceneObject& parent, const char* prefab, engine::Vec2 pos) {
        SceneObject& o = engine::Prefabs::Instantiate(ItemTilePrefabs::Name(prefab), &parent);
        // The tile stays inactive until the caller has set Database and Slot; the test switches
        // the three tiles on together.
        o.SetActive(false);
        LayoutHelpers::Place(o, {0.5f, 0.5f}, pos, {110, 140});
        return *o.GetComponent<T>();
    }
    std::unique_ptr<engine::Display> display = engine::MakeHeadlessDisplay(1.0 / 60.0);
};

TEST_F(ListsScreenshot, CardListBesideTilesAndLabels) {
    InventoryManager& m = Start();
    for (const char* name : {"Zombie", "Skeleton", "Ghost", "Wraith", "Drinker"})
        assets.cards->Find(name)->ItemSprite = name;
    assets.fragments->Find("Ghost")->ItemSprite = "Ghost";
    assets.chests->Find("Bone")->ItemSprite = "Chest";
    assets.misc->Find("Potion")->ItemSprite = "Potion";
    ItemTilePrefabs::RegisterAll();
    // A card cell with its new-item badge in the corner.
    engine::Prefabs::Register("Tests/BadgedCard", [](SceneObject& root) {
        ItemTileLayout::Card(root);
        root.AddComponent<engine::ui::Image>().color = engine::Color::Clear();
        auto& cell = root.AddComponent<MinionCardPooledView>();
        cell.OnValidate();
        cell.Database = InventoryManager::CardsDatabase();
        cell.MinionBase =
            &engine::Resources::Load<MinionBaseValuesReference>("battle/MinionBaseValues");
        SceneObject& badge = LayoutHelpers::Child(root, "Badge", {0.5f, 0.5f}, {46, 60}, {22, 22});
        badge.AddComponent<engine::ui::Image>().color = engine::Color::FromBytes(232, 52, 70);
        auto& view = root.AddComponent<ItemNotificationView>();
        // The cell reaches its badge in two steps, through this view and then its notification, so
        // both pointers have to stay within the same cell.
        view.notification = &badge;
        cell.notificationView = &view;
    });
    // The list is expected to hold as many entries as this table has rows, so no two rows may
    // share a slot. Ghost and Zombie appear twice, but with different ranks: 5 and 10, 1 and 6.
    const std::vector<std::pair<const char*, int>> cards = {
        {"Drinker", 11}, {"Wraith", 7},  {"Ghost", 5},  {"Skeleton", 3},
        {"Zombie", 1},   {"Generic", 2}, {"Ghost", 10}, {"Zombie", 6}};
    for (auto [name, rank] : cards) {
        auto item = assets.cards->Find(name)->CreateItem(rank, rank * 3);
        m.cardsBag->AddItem(item, 1, false);
        // Generic 2, Ghost 10 and Zombie 6 are marked as seen; the five odd ranks stay as created.
        if (rank % 2 == 0) item->Seen = true;
    }

    engine::Scenes::Active()
        ->CreateObject("Camera")
        .AddComponent<engine::Camera>()
        .backgroundColor = engine::Color::FromBytes(24, 16, 36);
    SceneObject& canvas =
        LayoutHelpers::AddCanvas(engine::Scenes::Active()->CreateObject("Inventory"), 0);
    engine::ui::RectOf(canvas).Stretch();
    SceneObject& view = LayoutHelpers::Child(canvas, "Cards", {0, 0.5f}, {100, 0}, {160, 900});
    view.SetActive(false);
    view.AddComponent<engine::ui::Image>().color = engine::Color::FromBytes(36, 26, 52);
    view.AddComponent<engine::ui::RectMask>();
    auto& scroll = view.AddComponent<engine::ui::ScrollView>();
    scroll.horizontal = false;
    SceneObject& content = view.CreateChild("Content");
    scroll.content = &engine::ui::RectOf(content);
    auto& recycling = view.AddComponent<engine::ui::RecyclingListView>();
    recycling.rowPrefab = "Tests/BadgedCard";
    // At 150 a row the view's height of 900 has room for six rows, while eight cards need 1200, so
    // part of the list lies outside the mask.
    recycling.rowHeight = 150;
    auto& list = view.AddComponent<RecyclingScrollList>();
    auto& provider = view.AddComponent<InventoryPooledDataProvider>();
    // Setting the field is enough while the view is inactive: the provider subscribes to the bag
    // when it is enabled.
    provider.Bag = m.cardsBag;
    provider.ScrollList = &list;
    provider.SetMinionBase(
        &engine::Resources::Load<MinionBaseValuesReference>("battle/MinionBaseValues"));
    view.SetActive(true);
    // Enabling the provider does not mark its data dirty, so without this call the list would stay
    // empty until the bag changes.
    provider.UpdateData();

    SceneObject& side = LayoutHelpers::Child(canvas, "Tiles", {1, 0.5f}, {-170, 0}, {300, 900});
    auto frag = assets.fragments->Find("Ghost")->CreateItem(2, 1);
    auto& fragment = Tile<MinionFragmentButton>(side, "MinionFragmentButton", {0, 330});
    fragment.Database = assets.fragments.get();
    fragment.MinionBase = provider.Filter().MinionBase;
    // The slot is made by hand and lies in no bag. Its amount of 12 comes back as the first number
    // of "12/10" below.
    fragment.Slot = std::make_shared<BagSlot>(frag->ID, frag, 12);
    auto chestItem = assets.chests->Find("Bone")->CreateItem(4, 1);
    chestItem->Rank = 4;
    auto& chest = Tile<ChestButton>(side, "ChestButton", {0, 160});
    chest.Database = assets.chests.get();
    chest.Slot = std::make_shared<BagSlot>(chestItem->ID, chestItem, 3);
    auto potion = assets.misc->Find("Potion")->CreateItem(1, 1);
    auto& misc = Tile<MiscButton>(side, "MiscButton", {0, -10});
    misc.Database = assets.misc.get();
    misc.Slot = std::make_shared<BagSlot>(potion->ID, potion, 5);
    // The casts give the braced list one element type; three different pointer types would not
    // form a list the loop can run over.
    for (BagItemButton* t :
         {static_cast<BagItemButton*>(&fragment), static_cast<BagItemButton*>(&chest),
          static_cast<BagItemButton*>(&misc)})
        t->object().SetActive(true);

    SceneObject& size = Text(side, "BagSize", {0, -150}).object();
    size.SetActive(false);
    size.AddComponent<BagSizeLabel>().Bag = m.cardsBag;
    size.SetActive(true);
    // Paid before the label is switched on, so the amount is there when the label first looks.
    InventoryManager::AddCurrency(CurrencyType::Hearts, 1500);
    SceneObject& hearts = Text(side, "Hearts", {0, -200}).object();
    hearts.SetActive(false);
    auto& heartsLabel = hearts.AddComponent<MiscBagCurrencyLabel>();
    heartsLabel.Type = CurrencyType::Hearts;
    heartsLabel.Format = true;
    hearts.SetActive(true);
    Frames(3);

    // Entries counts the data rows, not the cells on screen, so eight are expected although six
    // fit the view.
    EXPECT_EQ(list.Entries().size(), cards.size());
    EXPECT_EQ(size.GetComponent<engine::ui::Label>()->text,
              std::to_string(m.cardsBag->Count()) + "/" + std::to_string(m.cardsBag->Size()));
    EXPECT_EQ(fragment.AmountText->text, "12/10");
    EXPECT_EQ(misc.Hours->text, "2 hours");
    ::dusk::test::SaveShot(*display, "inventory_lists.png", 10000);
}

}  // namespace
}  // namespace dusk::test
