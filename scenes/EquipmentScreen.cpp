/*
 * Builds the armory's equipment interface: the list of owned pieces, the view of one piece with
 * its reroll and upgrade sections, and the four worn slots. Build registers the row prefabs,
 * creates the list and the view, links the view to the armory and, if a panel is given, adds the
 * slots and a button that opens the list. Lists are a chain of a bag, a data provider and a
 * recycling scroll list that names its row prefab. The components do the work at run time; this
 * code hands them their parts, so child names and prefab names have to match.
 */
#include "scenes/EquipmentScreen.h"

#include <array>
#include <string>

#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerEventRelay.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "inventory/ArmoryEquipmentPooledView.h"
#include "inventory/ArmoryView.h"
#include "inventory/BagObject.h"
#include "inventory/EquipmentDustButton.h"
#include "inventory/EquipmentUpgradeView.h"
#include "inventory/EquipmentView.h"
#include "inventory/EquippedEquipmentButton.h"
#include "inventory/FodderEquipmentPooledView.h"
#include "inventory/InventoryManager.h"
#include "inventory/InventoryPooledDataProvider.h"
#include "inventory/ItemFaces.h"
#include "inventory/ItemTilePrefabs.h"
#include "inventory/PreviewEquipmentButton.h"
#include "inventory/RecyclingScrollList.h"
#include "platform/localization/Localization.h"
#include "scenes/AdButtonSigns.h"
#include "scenes/ArmoryScreen.h"
#include "ui/DialogLayout.h"
#include "ui/LayoutHelpers.h"
#include "ui/RaceTypeController.h"
#include "ui/StyleGuide.h"

namespace dusk {

namespace {

// A stat's race mark: one icon per race under "Race", the stat's shown by its controller.
void AddRaceMark(engine::SceneObject& row) {
    engine::SceneObject& mark = LayoutHelpers::Child(row, "Race", {0, 0.5f}, {12, 0}, {22, 22});
    auto& races = mark.AddComponent<RaceTypeController>();
    // The five icons lie on top of each other in one 22 by 22 mark. Each is stored with its race
    // in raceDetails, which is how the controller knows which to show; a race missing from this
    // list has no icon.
    for (RaceType race : {RaceType::Necromancer, RaceType::Zombie, RaceType::Skeletal,
                          RaceType::Ethereal, RaceType::Vampiric}) {
        engine::SceneObject& icon = LayoutHelpers::Child(mark, StyleGuide::RaceSprite(race),
                                                         {0.5f, 0.5f}, {0, 0}, {22, 22});
        icon.AddComponent<engine::ui::Image>().SetSprite(StyleGuide::RaceSprite(race));
        races.raceDetails.push_back({race, &icon});
    }
}

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
namespace ui = engine::ui;

constexpr Color kPanel = Color::FromBytes(52, 34, 78);
constexpr Color kPanelLight = Color::FromBytes(84, 56, 124);
constexpr float kRowHeight = 146;

// The inventory's bags; while the scene is being built, before the inventory has taken its
// assets, the same assets by name.
BagObject* EquipmentBag() {
    if (BagObject* bag = InventoryManager::EquipmentBag()) return bag;
    return &engine::Resources::Load<BagObject>("Inventory/Bags/EquipmentBag");
}
BagObject* EquippedBag() {
    if (BagObject* bag = InventoryManager::EquippedBag()) return bag;
    return &engine::Resources::Load<BagObject>("Inventory/Bags/EquippedBag");
}

// The translation is looked up once, while the screen is being built, and returned as a plain
// string. The fallback is used when the term has no translation.
std::string Term(const char* term, const char* fallback) {
    return platform::Localization::GetTranslation(term).value_or(fallback);
}

// A single-line label that ignores pointer input, so a tap on the text reaches the button or tile
// beneath it.
ui::Label& Text(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                float fontSize, const std::string& text = "") {
    SceneObject& o = LayoutHelpers::Child(parent, name, anchor, pos, size);
    ui::Label& label = DialogLayout::AddLabel(o, text, fontSize);
    label.wordWrap = false;
    label.raycastTarget = false;
    return label;
}

// An image for the tap area with a caption inset by 8 and 6 units. The caption child must stay
// named "Text", because BuildView finds the labels of the reroll buttons by that name.
ui::Button& Button(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                   const std::string& caption, Color color = kPanelLight) {
    SceneObject& o = LayoutHelpers::Child(parent, name, anchor, pos, size);
    o.AddComponent<ui::Image>().color = color;
    auto& button = o.AddComponent<ui::Button>();
    Text(o, "Text", {0.5f, 0.5f}, {0, 0}, {size.x - 8, size.y - 6}, 20, caption);
    return button;
}

// A column that stacks its rows from the top.
SceneObject& Column(SceneObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
    // Rows keep their own width and height here, since forced expansion is off; they gather at the
    // top with 2 units between them.
    SceneObject& o = LayoutHelpers::Child(parent, name, {0.5f, 1}, pos, size);
    auto& layout = o.AddComponent<ui::VerticalLayoutGroup>();
    layout.spacing = 2;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    layout.childAlignment = ui::ChildAlignment::Top;
    return o;
}

// Shared body of the list rows. Row is the pooled view to attach, and `layout` builds the tile
// face under the root and returns it. The 104 by 134 face leaves a margin of 3 units on each side
// of the 110 by 140 row.
template <class Row>
Row& EquipmentRow(SceneObject& root, SceneObject& (*layout)(SceneObject&)) {
    ui::RectOf(root).sizeDelta = {110, 140};
    SceneObject& face = layout(root);
    LayoutHelpers::Place(face, {0.5f, 0.5f}, {0, 0}, {104, 134});
    root.AddComponent<ui::Image>().color = Color::Clear();  // takes the taps
    root.AddComponent<ui::Button>();
    auto& row = root.AddComponent<Row>();
    // Set before OnValidate, so that the call already sees the flag.
    row.TypeEnabled = true;
    row.OnValidate();
    return row;
}

// The usual equipment face with a translucent green sheet named "Selected" over its full area. The
// sheet takes no pointer input, so the row under it still receives the tap that selects or
// deselects the piece.
SceneObject& FodderFace(SceneObject& root) {
    SceneObject& face = ItemTileLayout::Equipment(root);
    SceneObject& mark = LayoutHelpers::Child(face, "Selected", {0.5f, 0.5f}, {0, 0}, {104, 134});
    auto& image = mark.AddComponent<ui::Image>();
    image.color = Color::FromBytes(120, 230, 120, 110);
    image.raycastTarget = false;
    return face;
}

void RegisterPrefabs() {
    // The tiles this screen builds at once (a screen built on its own has none yet).
    if (!engine::Prefabs::Exists(ItemTilePrefabs::Name("EquippedEquipmentButton")))
        ItemTilePrefabs::RegisterAll();
    engine::Prefabs::Register(EquipmentScreen::kEquipmentRow, [](SceneObject& root) {
        EquipmentRow<ArmoryEquipmentPooledView>(root, &ItemTileLayout::Equipment);
    });
    engine::Prefabs::Register(EquipmentScreen::kFodderRow, [](SceneObject& root) {
        // The row is given the fodder bag under the same asset name that BuildUpgrade uses for the
        // upgrade view, so a selection made in the list and the upgrade refer to the same bag.
        EquipmentRow<FodderEquipmentPooledView>(root, &FodderFace).FodderBag =
            &engine::Resources::Load<BagObject>(EquipmentScreen::kFodderBag);
    });
    engine::Prefabs::Register(EquipmentScreen::kStatRow, [](SceneObject& root) {
        ui::RectOf(root).sizeDelta = {300, 28};
        // The label is 24 units narrower than the row and shifted 12 to the right, which leaves
        // the left edge free for the race mark.
        Text(root, "Label", {0.5f, 0.5f}, {12, 0}, {276, 28}, 20).alignment =
            engine::TextAlign::Left;
        AddRaceMark(root);
    });
    // A stat of the reroll with its lock: on keeps the stat through a Blood reroll.
    engine::Prefabs::Register(EquipmentScreen::kRerollRow, [](SceneObject& root) {
        ui::RectOf(root).sizeDelta = {420, 30};
        Text(root, "Label", {0.5f, 0.5f}, {-20, 0}, {340, 30}, 20).alignment =
            engine::TextAlign::Left;
        AddRaceMark(root);
        SceneObject& lock = LayoutHelpers::Child(root, "Lock", {1, 0.5f}, {-22, 0}, {36, 28});
        lock.AddComponent<ui::Image>().color = kPanel;
        auto& toggle = lock.AddComponent<ui::Toggle>();
        SceneObject& on = LayoutHelpers::Child(lock, "On", {0.5f, 0.5f}, {0, 0}, {26, 24});
        auto& mark = on.AddComponent<ui::Image>();
        mark.SetSprite("Lock");
        mark.raycastTarget = false;
        mark.SetEnabled(false);  // every stat starts unlocked
        // The toggle controls this image through its graphic field. Only the image component is
        // disabled above, not its object, so the toggle can bring it back.
        toggle.graphic = &mark;
    });
}

// Places a preview tile inside a fixed holder, so the tile can be centred regardless of where the
// holder sits. The prefab must already be registered and carry a PreviewEquipmentButton, as the
// result is dereferenced without a check.
PreviewEquipmentButton& Tile(SceneObject& parent, const char* name, Vec2 pos) {
    SceneObject& holder = LayoutHelpers::Child(parent, name, {0.5f, 1}, pos, {110, 140});
    SceneObject& t =
        engine::Prefabs::Instantiate(ItemTilePrefabs::Name("PreviewEquipmentButton"), &holder);
    LayoutHelpers::Place(t, {0.5f, 0.5f}, {0, 0}, {104, 134});
    return *t.GetComponent<PreviewEquipmentButton>();
}

// The owned dust poured in: minus, what is left, plus; a press steps, a hold runs.
EquipmentDustButton& DustControl(SceneObject& parent, Vec2 pos) {
    SceneObject& o = LayoutHelpers::Child(parent, "Dust", {0.5f, 1}, pos, {230, 50});
    auto& dust = o.AddComponent<EquipmentDustButton>();
    dust.movedThreshHold = 24;
    // Builds one of the two step buttons. The method to call comes in as a member pointer, so
    // minus and plus differ only in name, position, sign and that pointer.
    auto step = [&](const char* name, float x, const char* sign,
                    void (EquipmentDustButton::*press)()) {
        SceneObject& b = LayoutHelpers::Child(o, name, {0.5f, 0.5f}, {x, 0}, {50, 46});
        b.AddComponent<ui::Image>().color = kPanelLight;
        Text(b, "Sign", {0.5f, 0.5f}, {0, 0}, {46, 44}, 30, sign);
        auto& relay = b.AddComponent<ui::PointerEventRelay>();
        // Reacts to the press itself rather than to a completed click, which lets the first step
        // happen as soon as the finger is down. The callback holds a Ref and checks it, so it does
        // nothing once the dust component is gone.
        relay.AddEntry(ui::PointerEventType::PointerDown)
            .callback.AddLambda(
                [d = engine::Ref<EquipmentDustButton>(&dust), press](ui::PointerEventData&) {
                    if (d) (d.get()->*press)();
                });
        return &b;
    };
    // Only the minus button is kept by the component; the object returned for plus is not needed.
    dust.minusButton = step("Minus", -88, "-", &EquipmentDustButton::Decrease);
    step("Plus", 88, "+", &EquipmentDustButton::Increase);
    SceneObject& icon = LayoutHelpers::Child(o, "Icon", {0.5f, 0.5f}, {-34, 0}, {30, 30});
    auto& image = icon.AddComponent<ui::Image>();
    image.SetSprite("Currency_Dust");
    image.raycastTarget = false;
    dust.amountText = &Text(o, "Amount", {0.5f, 0.5f}, {14, 0}, {70, 40}, 22);
    return dust;
}

// Builds the upgrade section at the foot of the window: current and next piece with an arrow
// between them, progress bar, dust control, upgrade button and the fodder list on the right. The
// section keeps a pointer to `view`, so the view component has to exist before this runs.
EquipmentUpgradeView& BuildUpgrade(SceneObject& window, EquipmentView& view) {
    SceneObject& root = LayoutHelpers::Child(window, "Upgrade", {0.5f, 0}, {0, 210}, {500, 400});
    root.AddComponent<ui::Image>().color = Color::FromBytes(44, 30, 66);
    auto& upgrade = root.AddComponent<EquipmentUpgradeView>();
    upgrade.equipmentView = &view;
    upgrade.fodderBag = &engine::Resources::Load<BagObject>(EquipmentScreen::kFodderBag);
    upgrade.currentPreview = &Tile(root, "Current", {-180, -84});
    // The upgrade view wants the arrow's object, not its label, hence the call to object().
    upgrade.arrowObject = &Text(root, "Arrow", {0.5f, 1}, {-110, -84}, {40, 40}, 30, ">").object();
    upgrade.spacer = &LayoutHelpers::Child(root, "Spacer", {0.5f, 1}, {-110, -130}, {10, 10});
    upgrade.upgradePreview = &Tile(root, "Next", {-40, -84});

    SceneObject& bar = LayoutHelpers::Child(root, "Progress", {0.5f, 1}, {-80, -190}, {300, 30});
    bar.AddComponent<ui::Image>().color = Color::FromBytes(30, 20, 44);
    auto& slider = bar.AddComponent<ui::Slider>();
    SceneObject& fill = LayoutHelpers::Child(bar, "Fill", {0.5f, 0.5f}, {0, 0}, {300, 30});
    auto& fillImage = fill.AddComponent<ui::Image>();
    fillImage.SetSprite("ProgressBar");
    fillImage.raycastTarget = false;
    // Stretching replaces the fixed 300 by 30 placement just given, so the fill follows the bar.
    // The slider then drives this rect through fillRect.
    ui::RectOf(fill).Stretch();
    slider.fillRect = &ui::RectOf(fill);
    // The bar only displays progress; the player cannot drag it.
    slider.interactable = false;
    // Six units larger than the bar both ways, so the glow shows as a rim of 3 units around it.
    SceneObject& glow = LayoutHelpers::Child(bar, "Glow", {0.5f, 0.5f}, {0, 0}, {306, 36});
    auto& glowImage = glow.AddComponent<ui::Image>();
    glowImage.color = Color::FromBytes(255, 220, 120, 90);
    glowImage.raycastTarget = false;
    upgrade.gradient = &glow;
    upgrade.progressSlider = &slider;
    upgrade.sliderImage = &fillImage;
    upgrade.progressText = &Text(bar, "Text", {0.5f, 0.5f}, {0, 0}, {290, 28}, 18);
    upgrade.dustButton = &DustControl(root, {-80, -250});
    upgrade.upgradeButton = &Button(root, "UpgradeButton", {0.5f, 1}, {-80, -330}, {220, 60},
                                    Term("Common/Upgrade", "Upgrade"));

    // The pieces that can be given up: never the shown one, never a worn one.
    SceneObject& grid = LayoutHelpers::Child(root, "Fodder", {0.5f, 1}, {175, -200}, {130, 300});
    RecyclingScrollList& list = ArmoryScreen::List(grid, EquipmentScreen::kFodderRow, kRowHeight);
    auto& provider = grid.AddComponent<InventoryPooledDataProvider>();
    // The list shows the owned pieces minus those in the equipped bag. Dropping SetIgnore would
    // offer worn pieces as fodder.
    provider.SetBag(EquipmentBag());
    provider.SetIgnore(EquippedBag());
    provider.ScrollList = &list;
    // The view gets the provider as well as the grid object, so it can reach both the data and the
    // area that shows it.
    upgrade.fodderDataProvider = &provider;
    upgrade.gridObject = &grid;
    return upgrade;
}

// Builds the window for one piece. The reroll panel and its buttons are created first, then the
// view that takes pointers to them, and the upgrade section last because it needs that view.
EquipmentView& BuildView(SceneObject& layer) {
    SceneObject& window = DialogLayout::Build(layer, "EquipmentViewPopup", "", "", true);
    LayoutHelpers::Place(window, {0.5f, 0.5f}, {0, 0}, {520, 940});
    SceneObject& rerollStats =
        LayoutHelpers::Child(window, "Reroll", {0.5f, 1}, {0, -385}, {500, 226});
    rerollStats.AddComponent<ui::Image>().color = Color::FromBytes(44, 30, 66);
    Text(rerollStats, "Caption", {0.5f, 1}, {0, -18}, {300, 30}, 22,
         Term("Title/RerollStats", "Reroll Stats"));
    ui::Button& watchAd = Button(rerollStats, "Watch Ad", {0.5f, 0}, {-120, 32}, {200, 48}, "");
    ui::Button& premium = Button(rerollStats, "Premium", {0.5f, 0}, {120, 32}, {200, 48}, "");
    AdButtonSigns::Add(watchAd.object(), nullptr, nullptr);

    auto& view = window.AddComponent<EquipmentView>();
    view.Title = &Text(window, "Title", {0.5f, 1}, {0, -40}, {360, 44}, 30);
    view.Preview = &LayoutHelpers::Child(window, "Preview", {0.5f, 1}, {-170, -140}, {110, 140});
    view.ItemStats = &Column(window, "Stats", {70, -165}, {300, 150});
    view.RerollStats = &Column(rerollStats, "Stats", {0, -90}, {440, 100});
    // Equip and Unequip occupy exactly the same place, so only one should be active at a time.
    // Neither is hidden here; that is left to the view.
    view.Equip = &Button(window, "Equip", {0.5f, 1}, {-170, -240}, {150, 40},
                         Term("Equipment/Equip", "Equip"), Color::FromBytes(60, 120, 70));
    view.Unequip = &Button(window, "Unequip", {0.5f, 1}, {-170, -240}, {150, 40},
                           Term("Equipment/Unequip", "Unequip"), Color::FromBytes(130, 60, 60));
    view.RerollWatchAd = &watchAd;
    view.RerollPremium = &premium;
    // Relies on the "Text" child that Button creates. The result is dereferenced at once, so
    // renaming that child would break the build of this window.
    view.RerollWatchAdText = watchAd.object().Find("Text")->GetComponent<ui::Label>();
    view.RerollPremiumText = premium.object().Find("Text")->GetComponent<ui::Label>();
    // The view gets names rather than objects for its preview, stat and reroll rows; all three
    // must be registered by the time it instantiates them.
    view.PreviewTemplate = ItemTilePrefabs::Name("PreviewEquipmentButton");
    view.ItemStatTemplate = EquipmentScreen::kStatRow;
    view.RerollStatTemplate = EquipmentScreen::kRerollRow;
    view.upgradeView = &BuildUpgrade(window, view);
    DialogLayout::AddCloseButton(window);
    return view;
}

// Every owned piece; a tap opens it.
void BuildList(SceneObject& layer, SceneObject* panel) {
    SceneObject& window = DialogLayout::Build(layer, "EquipmentListPopup", "", "", true);
    LayoutHelpers::Place(window, {0.5f, 0.5f}, {0, 0}, {500, 760});
    window.AddComponent<Popup>();
    Text(window, "Title", {0.5f, 1}, {0, -40}, {400, 50}, 30,
         Term("Armory/Equipment", "Equipment"));
    DialogLayout::AddCloseButton(window);
    SceneObject& rows = LayoutHelpers::Child(window, "Pieces", {0.5f, 0.5f}, {0, -20}, {200, 640});
    RecyclingScrollList& list =
        ArmoryScreen::List(rows, EquipmentScreen::kEquipmentRow, kRowHeight);
    // Unlike the fodder list, this provider has no ignore bag, so worn pieces are not filtered out
    // if the bag holds them.
    auto& provider = rows.AddComponent<InventoryPooledDataProvider>();
    provider.SetBag(EquipmentBag());
    provider.ScrollList = &list;
    // Without a panel the list window still exists, but no button to open it is made.
    if (!panel) return;
    ui::Button& open = Button(*panel, "Equipment", {0, 1}, {80, -36}, {140, 52},
                              Term("Armory/Equipment", "Equipment"));
    // The window is captured as a Ref and tested, so a tap after the window is destroyed has no
    // effect.
    open.onClick.AddLambda([w = engine::Ref<SceneObject>(&window)] {
        if (w) w->SetActive(true);
    });
}

// Hood and robe left of the figure, staff and off-hand right.
void BuildSlots(SceneObject& panel, ArmoryView& armory) {
    struct Place {
        EquipmentType type;
        const char* name;
        Vec2 pos;
    };
    // The columns mirror each other at x = -186 and 186. The rows are 160 apart and a holder is
    // 130 high, which leaves 30 units between the upper and lower slot.
    constexpr std::array<Place, 4> kSlots = {{{EquipmentType::Head, "HeadSlot", {-186, 120}},
                                              {EquipmentType::Body, "BodySlot", {-186, -40}},
                                              {EquipmentType::Staff, "StaffSlot", {186, 120}},
                                              {EquipmentType::OffHand, "OffHandSlot", {186, -40}}}};
    for (const Place& p : kSlots) {
        SceneObject& holder = LayoutHelpers::Child(panel, p.name, {0.5f, 0.5f}, p.pos, {100, 130});
        // The holder is off while its tile is created, so the slot's components do not wake until
        // their equipment type and armory are set.
        holder.SetActive(false);
        SceneObject& t =
            engine::Prefabs::Instantiate(ItemTilePrefabs::Name("EquippedEquipmentButton"), &holder);
        LayoutHelpers::Place(t, {0.5f, 0.5f}, {0, 0}, {96, 126});
        // The pointer is used without a check, so the registered prefab has to carry an
        // EquippedEquipmentButton.
        auto* slot = t.GetComponent<EquippedEquipmentButton>();
        slot->EquipmentType = p.type;
        slot->armoryView = &armory;
        // Switched on last: from here the slot wakes with both fields in place.
        holder.SetActive(true);
    }
}

}  // namespace

// Prefabs come first, then the list and the view. `panel` may be null, in which case both windows
// are built and linked but there are no worn slots and no opening button.
EquipmentView& EquipmentScreen::Build(SceneObject& layer, ArmoryView& armory, SceneObject* panel) {
    RegisterPrefabs();
    BuildList(layer, panel);  // under the view it opens
    EquipmentView& view = BuildView(layer);
    // Linked before the slots are built, because each slot wakes inside BuildSlots holding this
    // armory, which by then already knows its equipment view.
    armory.EquipmentView = &view;
    if (panel) BuildSlots(*panel, armory);
    return view;
}

}  // namespace dusk
