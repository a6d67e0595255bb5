#include "scenes/ArmoryScreen.h"

#include <algorithm>
#include <string>

#include "abilities/preview/AbilityPreviewList.h"
#include "core/components/DestroyWhenDisabled.h"
#include "core/components/FloatingText.h"
#include "core/text/Label_i2L.h"
#include "core/units/RankModifiersReference.h"
#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "inventory/ArmoryMinionCardPooledView.h"
#include "inventory/ArmoryNecromancerView.h"
#include "inventory/ArmoryUpgradeView.h"
#include "inventory/ArmoryView.h"
#include "inventory/BagObject.h"
#include "inventory/BagSizeLabel.h"
#include "inventory/BagView.h"
#include "inventory/CardsBagUpgradeButton.h"
#include "inventory/FodderMinionCardButton.h"
#include "inventory/FodderMinionCardView.h"
#include "inventory/FodderSelectionPopupView.h"
#include "inventory/InventoryManager.h"
#include "inventory/InventoryPooledDataProvider.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/ItemFaces.h"
#include "inventory/ItemTilePrefabs.h"
#include "inventory/LevelUpButton.h"
#include "inventory/MinionBaseValuesReference.h"
#include "inventory/MinionCardObject.h"
#include "inventory/MinionFodderPopupView.h"
#include "inventory/ProcessQuickUpgrade.h"
#include "inventory/QuickUpgradeButton.h"
#include "inventory/QuickUpgradeManager.h"
#include "inventory/QuickUpgradeMinionResultButton.h"
#include "inventory/QuickUpgradeNotificationView.h"
#include "inventory/QuickUpgradePooledDataProvider.h"
#include "inventory/QuickUpgradePooledView.h"
#include "inventory/QuickUpgradePopupView.h"
#include "inventory/QuickUpgradeView.h"
#include "inventory/RankUpPopupView.h"
#include "inventory/RecyclingScrollList.h"
#include "inventory/UpgradeMinionResultButton.h"
#include "inventory/UpgradeNecromancerResultButton.h"
#include "inventory/UpgradeNecromancerResultView.h"
#include "scenes/AbilityPreviewScreen.h"
#include "scenes/EquipmentScreen.h"
#include "scenes/InventoryScreens.h"
#include "ui/Background.h"
#include "ui/DialogLayout.h"
#include "ui/LayoutHelpers.h"
#include "ui/MinionPreviewController.h"
#include "ui/MinionPreviewWindow.h"
#include "ui/ResetScrollRect.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::TextAlign;
using engine::Vec2;
namespace ui = engine::ui;

constexpr Color kPanel = Color::FromBytes(52, 34, 78);
constexpr Color kPanelLight = Color::FromBytes(84, 56, 124);
constexpr Color kWindow = Color::FromBytes(34, 22, 52);
constexpr Color kBadge = Color::FromBytes(232, 52, 70);
constexpr int kSortingOrder = 400;  // over the pages, under the home popups and dialogs
constexpr int kCardRowHeight = 150;
constexpr const char* kRankPathRow = "Armory/RankPathRow";
constexpr const char* kUpgradeResult = "Armory/UpgradeResult";
constexpr const char* kFodderRow = "Armory/FodderRow";
constexpr const char* kNecromancerResult = "Armory/NecromancerResult";
constexpr const char* kNecromancerFodderBag = "Inventory/Bags/ArmoryNecromancerFodderBag";
constexpr const char* kChosenFodder = "Armory/ChosenFodder";
constexpr const char* kServedResult = "Armory/ServedResult";

// The inventory's cards bag; while the scene is being built, before the inventory has taken its
// assets, the same asset by name.
BagObject* CardsBag() {
    if (BagObject* bag = InventoryManager::CardsBag()) return bag;
    return &engine::Resources::Load<BagObject>("Inventory/Bags/CardsBag");
}

ui::Label& Text(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                float fontSize, TextAlign align = TextAlign::Center) {
    SceneObject& o = LayoutHelpers::Child(parent, name, anchor, pos, size);
    ui::Label& label = DialogLayout::AddLabel(o, "", fontSize);
    label.alignment = align;
    label.wordWrap = false;
    return label;
}

ui::Label& Term(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                float fontSize, const std::string& sheet, const std::string& key) {
    ui::Label& label = Text(parent, name, anchor, pos, size, fontSize);
    auto& i2l = label.object().AddComponent<Label_i2L>();
    i2l.label = &label;
    i2l.sheet = sheet;
    i2l.key = key;
    return label;
}

ui::Button& Button(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                   Color color = kPanelLight) {
    SceneObject& o = LayoutHelpers::Child(parent, name, anchor, pos, size);
    o.AddComponent<ui::Image>().color = color;
    return o.AddComponent<ui::Button>();
}

// A red dot with a count, the first child of a badge object.
QuickUpgradeNotificationView& Badge(SceneObject& parent, Vec2 anchor, Vec2 pos, int rank) {
    SceneObject& holder = LayoutHelpers::Child(parent, "Badge", anchor, pos, {34, 34});
    SceneObject& dot = LayoutHelpers::Child(holder, "Dot", {0.5f, 0.5f}, {0, 0}, {34, 34});
    auto& image = dot.AddComponent<ui::Image>();
    image.color = kBadge;
    image.raycastTarget = false;
    Text(dot, "Count", {0.5f, 0.5f}, {0, 0}, {34, 30}, 20);
    dot.SetActive(false);
    auto& view = holder.AddComponent<QuickUpgradeNotificationView>();
    view.Rank = rank;
    return view;
}

// Five rows of five rank pips.
SceneObject& RankPips(SceneObject& parent, Vec2 pos) {
    SceneObject& ranks = LayoutHelpers::Child(parent, "Ranks", {0.5f, 1}, pos, {150, 26});
    for (int r = 0; r < ItemTileLayout::kRankRows; ++r) {
        SceneObject& row = LayoutHelpers::Child(ranks, "Row" + std::to_string(r + 1), {0.5f, 0.5f},
                                                {0, 0}, {150, 26});
        for (int p = 0; p < 5; ++p) {
            SceneObject& pip = LayoutHelpers::Child(row, "Pip" + std::to_string(p + 1),
                                                    {0.5f, 0.5f}, {-60.f + 30.f * p, 0}, {24, 24});
            auto& image = pip.AddComponent<ui::Image>();
            image.SetSprite("Star");
            image.color = Color::FromBytes(255, 214, 90);
        }
    }
    return ranks;
}

// The "with equipment" switch under the stats; it starts off.
ui::Toggle& EquipmentToggle(SceneObject& stats) {
    ui::Button& equipment = Button(stats, "Equipment", {0.5f, 1}, {0, -160}, {220, 44}, kPanel);
    auto& toggle = equipment.object().AddComponent<ui::Toggle>();
    SceneObject& on =
        LayoutHelpers::Child(equipment.object(), "On", {0.5f, 0.5f}, {0, 0}, {216, 40});
    on.AddComponent<ui::Image>().color = Color::FromBytes(120, 90, 180, 160);
    toggle.graphic = on.GetComponent<ui::Image>();
    toggle.SetIsOnWithoutNotify(false);
    Term(equipment.object(), "Caption", {0.5f, 0.5f}, {0, 0}, {210, 40}, 20, "Armory",
         "WithEquipment");
    return toggle;
}

// A vertical recycling list filling `view`, its rows built from `rowPrefab`.
RecyclingScrollList& List(SceneObject& view, const std::string& rowPrefab, float rowHeight) {
    view.AddComponent<ui::Image>().color = Color::FromBytes(36, 26, 52);
    view.AddComponent<ui::RectMask>();
    auto& scroll = view.AddComponent<ui::ScrollView>();
    scroll.horizontal = false;
    SceneObject& content = view.CreateChild("Content");
    scroll.content = &ui::RectOf(content);
    auto& recycling = view.AddComponent<ui::RecyclingListView>();
    recycling.rowPrefab = rowPrefab;
    recycling.rowHeight = rowHeight;
    return view.AddComponent<RecyclingScrollList>();
}

// A centred row of cards.
SceneObject& CardStrip(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 pos,
                       Vec2 size) {
    SceneObject& strip = LayoutHelpers::Child(parent, name, anchor, pos, size);
    auto& layout = strip.AddComponent<ui::HorizontalLayoutGroup>();
    layout.spacing = 8;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    layout.childAlignment = ui::ChildAlignment::Center;
    return strip;
}

// A card marked while it is in the necromancer's fodder; `Card` says what a tap does.
template <class Card>
void FodderCard(SceneObject& root) {
    SceneObject& card = ItemTileLayout::Card(root);
    SceneObject& mark = LayoutHelpers::Child(card, "Selected", {0.5f, 0.5f}, {0, 0}, {104, 134});
    auto& image = mark.AddComponent<ui::Image>();
    image.color = Color::FromBytes(120, 230, 120, 110);
    image.raycastTarget = false;
    root.AddComponent<ui::Image>().color = Color::Clear();
    root.AddComponent<ui::Button>();
    auto& tile = root.AddComponent<Card>();
    tile.OnValidate();
    tile.Database = &engine::Resources::Load<ItemDatabaseObject>("Inventory/Databases/Cards");
    tile.MinionBase =
        &engine::Resources::Load<MinionBaseValuesReference>("battle/MinionBaseValues");
    tile.FodderBag = &engine::Resources::Load<BagObject>(kNecromancerFodderBag);
}

void RegisterPrefabs() {
    // A card of the collection: the card and the minion's level beside it.
    engine::Prefabs::Register(ArmoryScreen::kCardRow, [](SceneObject& root) {
        engine::Prefabs::Instantiate(ItemTilePrefabs::Name("ArmoryMinionCardPooledView"), &root);
        SceneObject& card = root.child(0);
        LayoutHelpers::Place(card, {0.5f, 0.5f}, {0, 0}, {110, 140});
        // The row is the cell: its component sits on the row object the list binds.
        auto* cell = card.GetComponent<ArmoryMinionCardPooledView>();
        auto& own = root.AddComponent<ArmoryMinionCardPooledView>();
        own.Database = cell->Database;
        own.MinionBase = cell->MinionBase;
        own.Fill(card);
        engine::Engine::DestroyNow(*cell);
        card.GetComponent<ui::Button>()->onClick.Add(&own,
                                                     &ArmoryMinionCardPooledView::PressedButton);
    });
    // The result card of the upgrade view with its power gain.
    engine::Prefabs::Register(kUpgradeResult, [](SceneObject& root) {
        SceneObject& card =
            engine::Prefabs::Instantiate(ItemTilePrefabs::Name("UpgradeMinionResultButton"), &root);
        LayoutHelpers::Place(card, {0.5f, 0.5f}, {0, 0}, {110, 140});
        card.GetComponent<UpgradeMinionResultButton>()->rankModifiers =
            &engine::Resources::Load<RankModifiersReference>("battle/RankModifiers");
        ui::RectOf(root).sizeDelta = {110, 140};
    });
    // One step of the rank path: requirements, an arrow, the card it gives.
    engine::Prefabs::Register(kRankPathRow, [](SceneObject& root) {
        ui::RectOf(root).sizeDelta = {440, 160};
        CardStrip(root, "Requirements", {0.5f, 0.5f}, {-110, 0}, {220, 150});
        CardStrip(root, "Result", {0.5f, 0.5f}, {130, 0}, {120, 150});
        Text(root, "Arrow", {0.5f, 0.5f}, {30, 0}, {60, 40}, 30).text = ">";
    });
    // A quick-upgrade row: the fodder it takes and the card it gives.
    engine::Prefabs::Register(ArmoryScreen::kQuickUpgradeRow, [](SceneObject& root) {
        auto& row = root.AddComponent<QuickUpgradePooledView>();
        row.Requirements = &CardStrip(root, "Requirements", {0.5f, 0.5f}, {-90, 0}, {240, 150});
        SceneObject& result = CardStrip(root, "Result", {0.5f, 0.5f}, {130, 0}, {120, 150});
        Text(result, "Arrow", {0.5f, 0.5f}, {0, 0}, {30, 40}, 30).text = ">";
        row.Result = &result;
    });
    // The necromancer's next rank: its pips and its power gain.
    engine::Prefabs::Register(kNecromancerResult, [](SceneObject& root) {
        ui::RectOf(root).sizeDelta = {110, 140};
        root.AddComponent<ui::Image>().color = Color::FromBytes(52, 38, 74);
        root.AddComponent<UpgradeNecromancerResultButton>();
        SceneObject& figure =
            LayoutHelpers::Child(root, "Portrait", {0.5f, 0.5f}, {0, 10}, {80, 80});
        figure.AddComponent<ui::Image>().SetSprite("Necromancer");
        auto& result = root.AddComponent<UpgradeNecromancerResultView>();
        result.Ranks = &RankPips(root, {0, -118});
        LayoutHelpers::Place(*result.Ranks, {0.5f, 0}, {0, 14}, {100, 20});
        result.Power = &Text(root, "Power", {0.5f, 0}, {0, -16}, {120, 26}, 20);
        result.rankModifiers =
            &engine::Resources::Load<RankModifiersReference>("battle/RankModifiers");
    });
    // A card of the fodder popup's list, and one of its strip of chosen cards: tapped in or out
    // of the necromancer's fodder.
    engine::Prefabs::Register(kFodderRow,
                              [](SceneObject& root) { FodderCard<FodderMinionCardView>(root); });
    engine::Prefabs::Register(kChosenFodder,
                              [](SceneObject& root) { FodderCard<FodderMinionCardButton>(root); });
    // The card the fodder selection serves, at its next rank; it goes with the popup, so the
    // next opening shows only its own card.
    engine::Prefabs::Register(kServedResult, [](SceneObject& root) {
        ui::RectOf(root).sizeDelta = {110, 140};
        ItemTileLayout::Card(root);
        root.AddComponent<ui::Image>().color = Color::Clear();
        auto& card = root.AddComponent<QuickUpgradeMinionResultButton>();
        card.OnValidate();
        card.Database = &engine::Resources::Load<ItemDatabaseObject>("Inventory/Databases/Cards");
        card.MinionBase =
            &engine::Resources::Load<MinionBaseValuesReference>("battle/MinionBaseValues");
        root.AddComponent<DestroyWhenDisabled>();
    });
    engine::Prefabs::Register(ArmoryScreen::kFloatingText, [](SceneObject& root) {
        ui::RectOf(root).sizeDelta = {240, 50};
        DialogLayout::AddLabel(root, "", 36);
        // Rises and fades for a second, then goes.
        auto& floating = root.AddComponent<FloatingText>();
        floating.duration = 1;
        floating.height = 40;
        // A text still rising when the armory closes goes with it: reopened, it shows none.
        root.AddComponent<DestroyWhenDisabled>();
    });
}

// The collection: every card of the bag in a scrolling list, over the pages (a list inside
// the page swiper would take its swipes).
SceneObject& BuildCollection(SceneObject& layer, ArmoryView& armory) {
    SceneObject& root = layer.CreateChild("ArmoryCards");
    root.SetActive(false);
    ui::RectOf(root).Stretch();
    root.AddComponent<ui::Image>().color = Color::FromBytes(24, 16, 36);
    ui::Button& back = Button(root, "Back", {0, 1}, {70, -50}, {110, 56});
    back.onClick.AddLambda([r = engine::Ref<SceneObject>(&root)] {
        if (r) r->SetActive(false);
    });
    Term(back.object(), "Caption", {0.5f, 0.5f}, {0, 0}, {100, 50}, 22, "Armory", "Back");
    Term(root, "Title", {0.5f, 1}, {0, -50}, {260, 50}, 30, "Armory", "Cards");
    SceneObject& size = LayoutHelpers::Child(root, "BagSize", {1, 1}, {-70, -50}, {120, 40});
    DialogLayout::AddLabel(size, "", 24);
    size.SetActive(false);
    size.AddComponent<BagSizeLabel>().Bag = CardsBag();
    size.SetActive(true);

    SceneObject& cards = LayoutHelpers::Child(root, "Cards", {0.5f, 0.5f}, {0, -40}, {200, 800});
    cards.SetActive(false);
    RecyclingScrollList& list = List(cards, ArmoryScreen::kCardRow, kCardRowHeight);
    // Opened again, the collection starts from its first cards.
    cards.AddComponent<ResetScrollRect>();
    auto& provider = cards.AddComponent<InventoryPooledDataProvider>();
    provider.SetBag(CardsBag());
    provider.SetMinionBase(
        &engine::Resources::Load<MinionBaseValuesReference>("battle/MinionBaseValues"));
    provider.ScrollList = &list;
    cards.SetActive(true);
    armory.UpgradeView->InventoryPooledDataProvider = &provider;
    return root;
}

// The bag and quick-upgrade buttons on the minion panel, and the button to the collection.
void BuildMinionPanel(SceneObject& panel, SceneObject& collection, QuickUpgradePopupView& quick) {
    if (SceneObject* picture = panel.Find("Bag")) picture->SetActive(false);
    // The player's minions: the first two rows of the cards bag, each opening its upgrade; the
    // whole collection scrolls behind the button beside the quick upgrade.
    constexpr Vec2 kShown{460, 290};
    SceneObject& minions = LayoutHelpers::Child(panel, "Minions", {0.5f, 0.5f}, {0, 30}, kShown);
    minions.AddComponent<ui::RectMask>();
    BagView& owned = InventoryScreens::AddBagGrid(minions, "Grid", {0, 0}, kShown,
                                                  "ArmoryMinionCardButton", CardsBag(), 4);
    owned.SetSkipPlaceholders(true);
    // Tiles only for the rows the mask shows: more would cost memory and frame time per card.
    if (const auto* grid = owned.GetComponent<ui::GridLayoutGroup>()) {
        const float row = grid->cellSize.y + grid->spacing.y;
        const int rows = std::max(1, static_cast<int>((kShown.y + grid->spacing.y) / row));
        owned.maxTiles = rows * std::max(1, grid->constraintCount);
    }
    ui::Button& open = Button(panel, "Collection", {1, 1}, {-110, -40}, {190, 56}, kPanel);
    open.onClick.AddLambda([c = engine::Ref<SceneObject>(&collection)] {
        if (c) c->SetActive(true);
    });
    SceneObject& icon = LayoutHelpers::Child(open.object(), "Icon", {0, 0.5f}, {30, 0}, {44, 44});
    auto& image = icon.AddComponent<ui::Image>();
    image.SetSprite("Bag");
    image.preserveAspect = true;
    image.raycastTarget = false;
    Term(open.object(), "Caption", {0.5f, 0.5f}, {22, 0}, {130, 40}, 22, "Armory", "Cards");

    if (SceneObject* upgrade = panel.Find("UpgradeInventory"))
        upgrade->AddComponent<CardsBagUpgradeButton>();

    // The quick upgrade: its button opens one chip per rank, each with its own count.
    ui::Button& button = Button(panel, "QuickUpgrade", {0, 1}, {120, -40}, {210, 56});
    SceneObject& b = button.object();
    auto& qb = b.AddComponent<QuickUpgradeButton>();
    qb.button = &button;
    qb.Text =
        &Term(b, "Text", {0.5f, 0.5f}, {0, 0}, {200, 50}, 22, "Armory", "QuickUpgrade").object();
    qb.Processing =
        &Term(b, "Processing", {0.5f, 0.5f}, {0, 0}, {200, 50}, 22, "Armory", "Processing")
             .object();
    qb.FloatingText = ArmoryScreen::kFloatingText;
    Badge(b, {1, 1}, {-4, -4}, 0);

    SceneObject& chips = LayoutHelpers::Child(panel, "RankChips", {0.5f, 1}, {0, -190}, {470, 220});
    chips.AddComponent<ui::Image>().color = kWindow;
    auto& grid = chips.AddComponent<ui::GridLayoutGroup>();
    grid.cellSize = {84, 60};
    grid.spacing = {8, 10};
    grid.childAlignment = ui::ChildAlignment::Center;
    for (int rank : QuickUpgradeManager{}.processedRanks) {
        SceneObject& chip = chips.CreateChild("Rank" + std::to_string(rank));
        chip.AddComponent<ui::Image>().color = kPanelLight;
        chip.AddComponent<ui::Button>().onClick.AddLambda(
            [q = engine::Ref<QuickUpgradePopupView>(&quick), c = engine::Ref<SceneObject>(&chips),
             rank] {
                if (c) c->SetActive(false);
                if (q) q->Enable(rank);
            });
        Text(chip, "Rank", {0.5f, 0.5f}, {0, 0}, {80, 50}, 22).text = "R" + std::to_string(rank);
        Badge(chip, {1, 1}, {-6, -6}, rank);
    }
    chips.SetActive(false);
    button.onClick.AddLambda([c = engine::Ref<SceneObject>(&chips)] {
        if (c && QuickUpgradeManager::IsReady()) c->SetActive(!c->activeSelf());
    });
}

// What the minion and necromancer upgrade views both show: the stats (the second one names
// `second`), the level-up button, the step's requirement and result areas and the rank-max label.
template <class View>
void BuildDetails(SceneObject& root, View& view, ArmoryView& armory, LevelUpType type,
                  engine::Ref<ui::Label>& second, const char* secondName) {
    SceneObject& stats = LayoutHelpers::Child(root, "Stats", {0.5f, 1}, {0, -370}, {380, 200});
    view.Power = &Text(stats, "Power", {0.5f, 1}, {0, -20}, {380, 40}, 28);
    view.Mana = &Text(stats, "Mana", {0, 1}, {95, -70}, {190, 36}, 22);
    second = &Text(stats, secondName, {1, 1}, {-95, -70}, {190, 36}, 22);
    view.Health = &Text(stats, "Health", {0, 1}, {95, -110}, {190, 36}, 22);
    view.Damage = &Text(stats, "Damage", {1, 1}, {-95, -110}, {190, 36}, 22);
    view.Equipment = &EquipmentToggle(stats);
    SceneObject& levelUpObject =
        LayoutHelpers::Child(root, "LevelUp", {0.5f, 1}, {0, -610}, {300, 80});
    levelUpObject.AddComponent<ui::Image>().color = kPanelLight;
    // A tap levels up once, a hold repeats. It comes before the button, which would otherwise
    // take the presses.
    auto& repeat = levelUpObject.AddComponent<LevelUpButton>();
    ui::Button& levelUp = levelUpObject.AddComponent<ui::Button>();
    view.LevelUp = &levelUp;
    view.LevelUpText = &Text(levelUp.object(), "Text", {0.5f, 0.5f}, {0, 0}, {290, 76}, 24);
    repeat.Type = type;
    repeat.button = &levelUp;
    repeat.armoryView = &armory;
    SceneObject& notice =
        LayoutHelpers::Child(levelUp.object(), "RankUpNotification", {1, 1}, {-6, -6}, {26, 26});
    notice.AddComponent<ui::Image>().color = kBadge;
    view.RankUpNotification = &notice;
    view.Requirements = &CardStrip(root, "Requirements", {0.5f, 0}, {-100, 230}, {240, 150});
    view.Result = &CardStrip(root, "Result", {0.5f, 0}, {120, 230}, {120, 150});
    view.RankMax = &Term(root, "RankMax", {0.5f, 0}, {0, 230}, {300, 50}, 30, "Armory", "RankMax");
}

// The upgrade view: a full-screen panel over the home screen.
ArmoryUpgradeView& BuildUpgradeView(SceneObject& canvas, ArmoryView& armory) {
    SceneObject& root = canvas.CreateChild("ArmoryUpgradeView");
    root.SetActive(false);
    ui::RectOf(root).Stretch();
    root.AddComponent<ui::Image>().color = Color::FromBytes(24, 16, 36);
    root.AddComponent<ProcessQuickUpgrade>();
    auto& view = root.AddComponent<ArmoryUpgradeView>();
    armory.UpgradeView = &view;
    // The step's requirement cards and the chosen fodder: bags of their own, never saved.
    view.upgradeBag = &engine::Resources::Load<BagObject>("Inventory/Bags/ArmoryUpgradeBag");
    view.fodderBag = &engine::Resources::Load<BagObject>("Inventory/Bags/ArmoryFodderBag");

    ui::Button& back = Button(root, "Back", {0, 1}, {70, -50}, {110, 56});
    back.onClick.AddLambda([r = engine::Ref<SceneObject>(&root)] {
        if (r) r->SetActive(false);
    });
    Term(back.object(), "Caption", {0.5f, 0.5f}, {0, 0}, {100, 50}, 22, "Armory", "Back");

    // Preview: name, level, race, ranks, lock, browse.
    view.Name = &Text(root, "Name", {0.5f, 1}, {0, -60}, {320, 50}, 34);
    view.Level = &Text(root, "Level", {0.5f, 1}, {0, -105}, {320, 36}, 24);
    SceneObject& types = LayoutHelpers::Child(root, "Types", {0.5f, 1}, {-190, -105}, {36, 36});
    types.AddComponent<ui::Image>().color = Color::Clear();
    view.Types = &types;
    engine::Ref<SceneObject>* races[] = {&view.Zombie, &view.Skeletal, &view.Ethereal,
                                         &view.Vampiric};
    const char* raceNames[] = {"Zombie", "Skeletal", "Ethereal", "Vampiric"};
    for (int i = 0; i < 4; ++i) {
        SceneObject& mark =
            LayoutHelpers::Child(types, raceNames[i], {0.5f, 0.5f}, {0, 0}, {32, 32});
        mark.AddComponent<ui::Image>().SetSprite(std::string("Race_") + raceNames[i]);
        *races[i] = &mark;
    }
    view.Ranks = &RankPips(root, {0, -145});
    // The minion itself, between the browse arrows.
    ArmoryScreen::AddMinionPreview(root, "MinionPreview", {0.5f, 1}, {0, -215}, {110, 110});
    view.Previous = &Button(root, "Previous", {0, 1}, {50, -230}, {70, 90});
    Text(view.Previous->object(), "Arrow", {0.5f, 0.5f}, {0, 0}, {60, 60}, 40).text = "<";
    view.Next = &Button(root, "Next", {1, 1}, {-50, -230}, {70, 90});
    Text(view.Next->object(), "Arrow", {0.5f, 0.5f}, {0, 0}, {60, 60}, 40).text = ">";
    ui::Button& lock = Button(root, "Lock", {1, 1}, {-70, -50}, {110, 56}, kPanel);
    auto& lockToggle = lock.object().AddComponent<ui::Toggle>();
    SceneObject& mark = LayoutHelpers::Child(lock.object(), "On", {0.5f, 0.5f}, {0, 0}, {106, 52});
    mark.AddComponent<ui::Image>().color = Color::FromBytes(200, 80, 80, 140);
    lockToggle.graphic = mark.GetComponent<ui::Image>();
    Term(lock.object(), "Caption", {0.5f, 0.5f}, {0, 0}, {100, 50}, 22, "Armory", "Lock");
    view.Lock = &lockToggle;

    // Stats, the level-up button (the armory hands its presses to the view), the step's fodder
    // and result.
    BuildDetails(root, view, armory, LevelUpType::Minion, view.Capacity, "Capacity");
    view.UpgradeMinionResultTemplate = kUpgradeResult;
    ui::Button& rankUp = Button(root, "RankUp", {0.5f, 0}, {-80, 100}, {220, 70});
    view.RankUp = &rankUp;
    view.RankUpText = &Text(rankUp.object(), "Text", {0.5f, 0.5f}, {0, 0}, {210, 60}, 24);
    ui::Button& path = Button(root, "RankPath", {0.5f, 0}, {130, 100}, {170, 70}, kPanel);
    Term(path.object(), "Caption", {0.5f, 0.5f}, {0, 0}, {160, 60}, 22, "Armory", "RankPath");
    // The minion's abilities between its stats and the level-up; their popup covers the view.
    view.AbilityPreview =
        &AbilityPreviewScreen::BuildRow(root, "AbilityPreview", {0.5f, 1}, {0, -520}, root);

    return view;
}

// The necromancer's upgrade: a full-screen panel opened from the necromancer's page, and the
// popup in which the player picks its fodder.
void BuildNecromancer(SceneObject& layer, ArmoryView& armory, SceneObject* page) {
    SceneObject& root = layer.CreateChild("ArmoryNecromancerView");
    root.SetActive(false);
    ui::RectOf(root).Stretch();
    root.AddComponent<ui::Image>().color = Color::FromBytes(24, 16, 36);
    auto& view = root.AddComponent<ArmoryNecromancerView>();
    armory.NecromancerView = &view;
    view.upgradeBag =
        &engine::Resources::Load<BagObject>("Inventory/Bags/ArmoryNecromancerUpgradeBag");
    view.fodderBag = &engine::Resources::Load<BagObject>(kNecromancerFodderBag);
    ui::Button& back = Button(root, "Back", {0, 1}, {70, -50}, {110, 56});
    back.onClick.AddLambda([r = engine::Ref<SceneObject>(&root)] {
        if (r) r->SetActive(false);
    });
    Term(back.object(), "Caption", {0.5f, 0.5f}, {0, 0}, {100, 50}, 22, "Armory", "Back");
    Term(root, "Name", {0.5f, 1}, {0, -60}, {320, 50}, 34, "Menu", "ArmoryNecromancer");
    view.Level = &Text(root, "Level", {0.5f, 1}, {0, -105}, {320, 36}, 24);
    view.Ranks = &RankPips(root, {0, -145});
    BuildDetails(root, view, armory, LevelUpType::Necromancer, view.ManaRegen, "ManaRegen");
    view.UpgradeMinionResultTemplate = kNecromancerResult;
    ui::Button& rankUp = Button(root, "RankUp", {0.5f, 0}, {0, 100}, {240, 70});
    view.RankUp = &rankUp;
    Term(rankUp.object(), "Text", {0.5f, 0.5f}, {0, 0}, {230, 60}, 24, "Common", "Upgrade");

    // The fodder popup lists the cards of the step's rank; Cancel gives them all back.
    SceneObject& window = DialogLayout::Build(root, "MinionFodderPopup", "", "", true);
    LayoutHelpers::Place(window, {0.5f, 0.5f}, {0, 0}, {500, 760});
    auto& popup = window.AddComponent<MinionFodderPopupView>();
    popup.bagObject = view.fodderBag;
    armory.MinionFodderPopupView = &popup;
    Term(window, "Title", {0.5f, 1}, {0, -40}, {400, 50}, 30, "Armory", "Fodder");
    DialogLayout::AddCloseButton(window);
    // The cards chosen so far; a tap on one gives it back.
    SceneObject& chosen = LayoutHelpers::Child(window, "Chosen", {0.5f, 1}, {0, -140}, {460, 150});
    chosen.SetActive(false);
    chosen.AddComponent<ui::RectMask>();
    auto& strip = chosen.AddComponent<ui::GridLayoutGroup>();
    strip.cellSize = {104, 140};
    strip.spacing = {8, 8};
    strip.constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    strip.constraintCount = 4;
    strip.childAlignment = ui::ChildAlignment::Center;
    auto& chosenView = chosen.AddComponent<BagView>();
    chosenView.ItemTemplate = kChosenFodder;
    chosenView.SetBag(view.fodderBag.get());
    chosen.SetActive(true);
    SceneObject& rows = LayoutHelpers::Child(window, "Cards", {0.5f, 0.5f}, {0, -50}, {200, 420});
    RecyclingScrollList& list = List(rows, kFodderRow, kCardRowHeight);
    if (InventoryPooledDataProvider* fodder = armory.MinionFodderDataProvider.get())
        fodder->ScrollList = &list;
    ui::Button& done = DialogLayout::AddButton(window, "Done", "", 0);
    Term(done.object(), "Caption", {0.5f, 0.5f}, {0, 0}, {200, 50}, 24, "Button", "Okay");
    done.onClick.AddLambda([p = engine::Ref<MinionFodderPopupView>(&popup)] {
        if (p) p->Hide();
    });

    if (!page) return;
    ui::Button& open = Button(*page, "Upgrade", {1, 1}, {-80, -36}, {140, 52});
    Term(open.object(), "Caption", {0.5f, 0.5f}, {0, 0}, {130, 48}, 22, "Common", "Upgrade");
    open.onClick.AddLambda([r = engine::Ref<SceneObject>(&root)] {
        if (r) r->SetActive(true);
    });
}

// The rank path of the shown card, over the upgrade view.
void BuildRankPath(SceneObject& upgradeView, ArmoryUpgradeView& view) {
    SceneObject& window = DialogLayout::Build(upgradeView, "RankPathPopup", "", "", true);
    LayoutHelpers::Place(window, {0.5f, 0.5f}, {0, 0}, {500, 860});
    auto& popup = window.AddComponent<RankUpPopupView>();
    popup.armoryUpgrade = &view;
    popup.CombinationTemplate = kRankPathRow;
    popup.UpgradeMinionResultTemplate = ItemTilePrefabs::Name("MinionCardButton");
    popup.Name = &Text(window, "Name", {0.5f, 1}, {0, -40}, {360, 44}, 30);
    popup.Level = &Text(window, "Level", {0.5f, 1}, {0, -80}, {360, 32}, 22);
    DialogLayout::AddCloseButton(window);
    SceneObject& list = LayoutHelpers::Child(window, "Steps", {0.5f, 0.5f}, {0, -50}, {470, 720});
    list.AddComponent<ui::Image>().color = Color::FromBytes(36, 26, 52);
    list.AddComponent<ui::RectMask>();
    auto& scroll = list.AddComponent<ui::ScrollView>();
    scroll.horizontal = false;
    SceneObject& content = list.CreateChild("Content");
    ui::RectTransform& crt = ui::RectOf(content);
    crt.anchorMin = {0, 1};
    crt.anchorMax = {1, 1};
    crt.pivot = {0.5f, 1};
    auto& column = content.AddComponent<ui::VerticalLayoutGroup>();
    column.spacing = 6;
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    column.childAlignment = ui::ChildAlignment::Top;
    content.AddComponent<ui::ContentSizeFitter>().verticalFit = ui::FitMode::PreferredSize;
    scroll.content = &crt;
    popup.Requirements = &content;
    Button(upgradeView.Find("RankPath") ? *upgradeView.Find("RankPath") : upgradeView, "Open",
           {0.5f, 0.5f}, {0, 0}, {170, 70}, Color::Clear())
        .onClick.AddLambda([p = engine::Ref<RankUpPopupView>(&popup)] {
            if (p) p->Show();
        });
}

// The cards a quick-upgrade row would consume; its requirement cards fill and open it. Built after
// the dialog, so it is drawn over it.
FodderSelectionPopupView& BuildFodderSelectionPopup(SceneObject& layer) {
    SceneObject& window = DialogLayout::Build(layer, "FodderSelectionPopup", "", "", true);
    LayoutHelpers::Place(window, {0.5f, 0.5f}, {0, 0}, {480, 700});
    Term(window, "Title", {0.5f, 1}, {0, -40}, {400, 50}, 28, "Armory", "Fodder");
    DialogLayout::AddCloseButton(window);
    // The card these cards serve: what it takes and what it becomes.
    SceneObject& served = LayoutHelpers::Child(window, "Served", {0.5f, 1}, {0, -160}, {440, 160});
    auto& row = served.AddComponent<QuickUpgradeView>();
    row.UpgradeMinionCardTemplate = ItemTilePrefabs::Name("MinionCardButton");
    row.UpgradeMinionResultTemplate = kServedResult;
    row.Requirements = &CardStrip(served, "Requirements", {0.5f, 0.5f}, {-90, 0}, {240, 150});
    SceneObject& result = CardStrip(served, "Result", {0.5f, 0.5f}, {130, 0}, {120, 150});
    Text(result, "Arrow", {0.5f, 0.5f}, {0, 0}, {30, 40}, 30).text = ">";
    row.Result = &result;
    // The provider sits on the popup's object, where the requirement cards look for it.
    InventoryScreens::AddBagList(window, "List", {0.5f, 0.5f}, {0, -110}, {200, 440},
                                 "FodderSelectionMinionCardView", nullptr, &window);
    return window.AddComponent<FodderSelectionPopupView>();
}

// The quick-upgrade dialog of one rank.
QuickUpgradePopupView& BuildQuickUpgradePopup(SceneObject& layer) {
    SceneObject& window = DialogLayout::Build(layer, "QuickUpgradePopup", "", "", true);
    LayoutHelpers::Place(window, {0.5f, 0.5f}, {0, 0}, {500, 760});
    Term(window, "Title", {0.5f, 1}, {0, -40}, {400, 50}, 30, "Armory", "QuickUpgrade");
    DialogLayout::AddCloseButton(window);
    SceneObject& rows = LayoutHelpers::Child(window, "Rows", {0.5f, 0.5f}, {0, 20}, {470, 560});
    RecyclingScrollList& list = List(rows, ArmoryScreen::kQuickUpgradeRow, 170);
    auto& provider = window.AddComponent<QuickUpgradePooledDataProvider>();
    provider.ScrollList = &list;
    auto& popup = window.AddComponent<QuickUpgradePopupView>();
    popup.UpgradeButton = &DialogLayout::AddButton(window, "Upgrade", "", 0);
    Term(popup.UpgradeButton->object(), "Caption", {0.5f, 0.5f}, {0, 0}, {200, 50}, 24, "Common",
         "Upgrade");
    popup.FodderSelectionPopupView = &BuildFodderSelectionPopup(layer);
    return popup;
}

// The minion previews: one figure per minion kind of the cards, on a rig that hides itself; the
// views that show a minion draw the rig's shown figure in their windows.
void BuildMinionPreviews(engine::Scene& scene) {
    SceneObject& rig = scene.CreateObject("MinionPreviewController");
    rig.SetActive(false);  // set up before it is created
    auto& controller = rig.AddComponent<MinionPreviewController>();
    const auto& cards = engine::Resources::Load<ItemDatabaseObject>("Inventory/Databases/Cards");
    for (const auto& entry : cards.Items) {
        const auto* card = dynamic_cast<const MinionCardObject*>(entry.get());
        if (!card || card->GeneratorType == GeneratorType::None) continue;
        bool known = false;
        for (const auto& p : controller.minionPreviews) known |= p.Type == card->GeneratorType;
        if (known) continue;
        SceneObject& figure =
            rig.CreateChild("Preview" + std::to_string(static_cast<int>(card->GeneratorType)));
        auto& image = figure.AddComponent<ui::Image>();
        image.SetSprite(card->ItemSprite);
        image.preserveAspect = true;
        figure.SetActive(false);
        controller.minionPreviews.push_back({card->GeneratorType, &figure});
    }
    rig.SetActive(true);
}

}  // namespace

void ArmoryScreen::AddMinionPreview(SceneObject& parent, const std::string& name, Vec2 anchor,
                                    Vec2 pos, Vec2 size) {
    SceneObject& window = LayoutHelpers::Child(parent, name, anchor, pos, size);
    auto& image = window.AddComponent<ui::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    image.SetEnabled(false);
    window.AddComponent<MinionPreviewWindow>().image = &image;
}

RecyclingScrollList& ArmoryScreen::List(SceneObject& view, const std::string& rowPrefab,
                                        float rowHeight) {
    return dusk::List(view, rowPrefab, rowHeight);
}

ArmoryView& ArmoryScreen::Build(engine::Scene& scene, SceneObject& canvas) {
    RegisterPrefabs();
    scene.CreateObject("QuickUpgradeManager").AddComponent<QuickUpgradeManager>();
    BuildMinionPreviews(scene);

    SceneObject& layer = LayoutHelpers::AddCanvas(canvas.CreateChild("Armory"), kSortingOrder);
    ui::RectOf(layer).Stretch();
    auto& armory = layer.AddComponent<ArmoryView>();
    // A minion's fodder: the first card of the step's rank and minion, never a locked one.
    auto& fodder = layer.AddComponent<InventoryPooledDataProvider>();
    fodder.SetBag(CardsBag());
    fodder.SetIgnoreLocked(true);
    fodder.SetMinionBase(
        &engine::Resources::Load<MinionBaseValuesReference>("battle/MinionBaseValues"));
    fodder.ReverseSorting = true;  // the lowest level first
    armory.MinionFodderDataProvider = &fodder;

    SceneObject& collection = layer.CreateChild("Collection");
    ui::RectOf(collection).Stretch();
    ArmoryUpgradeView& view = BuildUpgradeView(layer, armory);
    SceneObject& cards = BuildCollection(collection, armory);
    BuildRankPath(view.object(), view);
    BuildNecromancer(layer, armory, canvas.Find("Pages/Content/ArmoryPage/NecromancerPanel"));
    EquipmentScreen::Build(layer, armory, canvas.Find("Pages/Content/ArmoryPage/NecromancerPanel"));
    QuickUpgradePopupView& quick = BuildQuickUpgradePopup(layer);
    if (SceneObject* panel = canvas.Find("Pages/Content/ArmoryPage/MinionPanel"))
        BuildMinionPanel(*panel, cards, quick);
    return armory;
}

}  // namespace dusk
