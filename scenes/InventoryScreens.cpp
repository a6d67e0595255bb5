/*
 * Builds the inventory layer under the home screen's canvas: the bag screen with its tabbed lists,
 * the item, odds and result popups, and the contents of the summon page. Build adds the
 * InventoryView first, then the odds popups, then the popups whose buttons open them, and the
 * result popup before the summon page, which copies its pointer. Bags come from BagAsset, which
 * asks the manager that Build keeps in a function static while it runs. Several objects are
 * switched off, filled and switched on again, so that their components are first enabled with
 * their fields set. Pages made elsewhere are found by path and wired if present.
 */
#include "scenes/InventoryScreens.h"

#include <array>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/components/ToggleValueEvents.h"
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
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "inventory/BagNotificationView.h"
#include "inventory/BagSizeLabel.h"
#include "inventory/BagToggleNotificationView.h"
#include "inventory/BagView.h"
#include "inventory/ChestPopupView.h"
#include "inventory/ConsumablePopupView.h"
#include "inventory/GachaCurrencyPopup.h"
#include "inventory/GachaRaceTypeButton.h"
#include "inventory/GachaView.h"
#include "inventory/InventoryInfoPopupView.h"
#include "inventory/InventoryManager.h"
#include "inventory/InventoryMiscPooledDataProvider.h"
#include "inventory/InventoryPooledDataProvider.h"
#include "inventory/InventorySummonPooledDataProvider.h"
#include "inventory/InventoryView.h"
#include "inventory/ItemTilePrefabs.h"
#include "inventory/MinionBaseValuesReference.h"
#include "inventory/MinionFragmentPooledView.h"
#include "inventory/MinionSelectionPopupView.h"
#include "inventory/MiscBagCurrencyLabel.h"
#include "inventory/MiscObject.h"
#include "inventory/OddsPopupView.h"
#include "inventory/RecyclingScrollList.h"
#include "inventory/RewardPopupView.h"
#include "inventory/SummonPopupView.h"
#include "liveops/FragmentTargetTag.h"
#include "scenes/ArmoryScreen.h"
#include "ui/AmountInputController.h"
#include "ui/DialogLayout.h"
#include "ui/GUIManager.h"
#include "ui/GraphicRaycasterEx.h"
#include "ui/LayoutHelpers.h"
#include "ui/MenuButtonV2.h"
#include "ui/ParentCanvas.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

constexpr Color kButton = Color::FromBytes(90, 60, 130);
constexpr Color kPanel = Color::FromBytes(40, 28, 60);
constexpr Color kTab = Color::FromBytes(66, 44, 98);
constexpr Color kScreen = Color::FromBytes(24, 16, 36);

// The inventory manager's bags: its own when it has them, else the assets it will load
// (the same objects: assets load once).
// Set only while Build runs.
engine::Ref<InventoryManager>& Manager() {
    // The static lives on after Build, which therefore clears it at its start and at its end; a
    // manager left from an earlier scene would otherwise supply the bags of the next screen.
    static engine::Ref<InventoryManager> manager;
    return manager;
}
// `name` serves twice, as the key into the table and as the asset's name. "CardsBag" gives the
// manager's cardsBag if that is set, and otherwise loads "Inventory/Bags/CardsBag". A name missing
// from the table is loaded too.
BagObject* BagAsset(const char* name) {
    if (InventoryManager* m = Manager().get()) {
        const std::pair<engine::Ref<BagObject>*, const char*> bags[] = {
            {&m->cardsBag, "CardsBag"},
            {&m->fragmentsBag, "FragmentsBag"},
            {&m->chestsBag, "ChestsBag"},
            {&m->miscBag, "MiscBag"},
            {&m->oddsBag, "OddsBag"},
            {&m->gachaOddsBag, "GachaOddsBag"},
            {&m->minionRewardBag, "MinionRewardBag"},
            {&m->selectionBag, "SelectionBag"}};
        // An empty Ref does not match even when its name does, so the loop runs out and the bag is
        // loaded instead. The string_view makes this a comparison of characters, not of pointers.
        for (const auto& [ref, bagName] : bags)
            if (*ref && std::string_view(bagName) == name) return ref->get();
    }
    return &engine::Resources::Load<BagObject>(std::string("Inventory/Bags/") + name);
}

engine::ui::Label& AddText(SceneObject& parent, const std::string& name, const std::string& text,
                           Vec2 anchor, Vec2 position, Vec2 size, float fontSize) {
    SceneObject& o = LayoutHelpers::Child(parent, name, anchor, position, size);
    return DialogLayout::AddLabel(o, text, fontSize);
}

// A button with its caption in the child "Text".
engine::ui::Button& AddButton(SceneObject& parent, const std::string& name,
                              const std::string& caption, Vec2 anchor, Vec2 position, Vec2 size,
                              float fontSize = 22) {
    SceneObject& o = LayoutHelpers::Child(parent, name, anchor, position, size);
    o.AddComponent<engine::ui::Image>().color = kButton;
    AddText(o, "Text", caption, {0.5f, 0.5f}, {0, 0}, size, fontSize);
    return o.AddComponent<engine::ui::Button>();
}

// A toggle whose lit background shows while on.
engine::ui::Toggle& AddToggle(SceneObject& parent, const std::string& name,
                              const std::string& caption, Vec2 anchor, Vec2 position, Vec2 size,
                              engine::ui::ToggleGroup* group, float fontSize = 20) {
    SceneObject& o = LayoutHelpers::Child(parent, name, anchor, position, size);
    o.AddComponent<engine::ui::Image>().color = kTab;
    // Made before the caption, so the lit background draws under the text and over the tab's own
    // colour.
    SceneObject& lit = LayoutHelpers::Child(o, "Lit", {0.5f, 0.5f}, {0, 0}, size);
    auto& litImage = lit.AddComponent<engine::ui::Image>();
    litImage.color = Color::FromBytes(150, 110, 220);
    litImage.raycastTarget = false;
    AddText(o, "Text", caption, {0.5f, 0.5f}, {0, 0}, size, fontSize);
    auto& toggle = o.AddComponent<engine::ui::Toggle>();
    toggle.graphic = &litImage;
    // Without a group the toggle is independent of its neighbours, which the card filters need:
    // several can be on together.
    if (group) toggle.SetGroup(group);
    return toggle;
}

// May be called several times for one toggle, as the race altar's tab does for two objects. It
// reacts to changes and does not apply the toggle's present state, so callers set the first
// visibility of `shown` themselves.
void ShowWith(engine::ui::Toggle& toggle, SceneObject& shown) {
    // One splitter per toggle; each shown object hangs on its on and off events.
    auto* events = toggle.object().GetComponent<ToggleValueEvents>();
    // The first call adds the splitter and subscribes it to the toggle; later calls reuse it. A
    // second subscription would raise the on and off events twice per change.
    if (!events) {
        events = &toggle.object().AddComponent<ToggleValueEvents>();
        toggle.onValueChanged.AddLambda([e = engine::Ref<ToggleValueEvents>(events)](bool on) {
            if (e) e->ValueChanged(on);
        });
    }
    // The handlers hold a Ref and test it, since the toggle may outlive the object it shows.
    const engine::Ref<SceneObject> o(&shown);
    events->OnToggleOn.AddLambda([o] {
        if (o) o->SetActive(true);
    });
    events->OnToggleOff.AddLambda([o] {
        if (o) o->SetActive(false);
    });
}

// The amount picker the item popups share: min, minus, the field, plus and max.
AmountInputController& AddAmountPicker(SceneObject& window, const std::string& name, float y) {
    SceneObject& o = LayoutHelpers::Child(window, name, {0.5f, 0.5f}, {0, y}, {420, 56});
    // Inactive while it is put together, so the controller, added last, is first enabled with the
    // four buttons and the field in place.
    o.SetActive(false);
    const std::array<std::pair<const char*, float>, 4> buttons{
        {{"Min", -180}, {"Minus", -110}, {"Plus", 110}, {"Max", 180}}};
    // Runs in step with `buttons`: entry i is the caption of button i. The object names are words
    // while the captions of the inner two are signs.
    const std::array<const char*, 4> captions{"Min", "-", "+", "Max"};
    for (size_t i = 0; i < buttons.size(); ++i)
        AddButton(o, buttons[i].first, captions[i], {0.5f, 0.5f}, {buttons[i].second, 0}, {60, 50});
    // The field reaches 70 to either side and the inner buttons, 60 wide at 110, start at 80, so
    // 10 is left between them.
    SceneObject& field = LayoutHelpers::Child(o, "Input", {0.5f, 0.5f}, {0, 0}, {140, 50});
    field.AddComponent<engine::ui::Image>().color = kPanel;
    auto& input = field.AddComponent<engine::ui::TextInput>();
    input.contentType = engine::ui::ContentType::IntegerNumber;
    input.textComponent = &AddText(field, "Text", "", {0.5f, 0.5f}, {0, 0}, {130, 46}, 24);
    auto& picker = o.AddComponent<AmountInputController>();
    o.SetActive(true);
    return picker;
}

// A window of the shared dialog layout; its popup is added by the caller.
SceneObject& AddWindow(SceneObject& layer, const std::string& name, const std::string& title,
                       Vec2 size) {
    SceneObject& window = DialogLayout::Build(layer, name, title, "", true);
    // Set after the shared layout is built, so this size replaces the one the layout chose.
    engine::ui::RectOf(window).sizeDelta = size;
    DialogLayout::AddCloseButton(window);
    // The layout's own body text is empty here and its object is hidden, because the callers fill
    // the window with their own texts, lists and buttons.
    if (SceneObject* body = window.Find("Body")) body->SetActive(false);
    return window;
}

// A centred row with nothing in it yet. A popup gets its tile places this way, side by side if
// several tiles go into one.
SceneObject& Holder(SceneObject& window, const std::string& name, Vec2 position, Vec2 size) {
    SceneObject& o = LayoutHelpers::Child(window, name, {0.5f, 0.5f}, position, size);
    auto& row = o.AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.spacing = 8;
    row.childAlignment = engine::ui::ChildAlignment::Center;
    // The row positions its children but leaves their sizes alone, so tiles keep the size they
    // come with.
    row.childControlWidth = row.childControlHeight = false;
    return o;
}

// A scrolling list of one bag's cells.
// The provider sits on the list, or on `providerOn` when tiles outside the list (a team strip
// beside it) must find it among their parents too.
// The list's view without its provider: `P` fills it.
template <class P>
P& AddListOf(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
             const char* cell, SceneObject* providerOn = nullptr,
             const std::function<void(P&)>& setUp = {}) {
    // Order matters from here on: the list's parts are filled in while it is off, then `setUp`
    // gives the provider its bag, then the provider reads its data, and the list is switched on
    // last. Only the list itself is switched off; an object passed as `providerOn` keeps its
    // state.
    SceneObject& view = LayoutHelpers::Child(parent, name, anchor, position, size);
    view.SetActive(false);
    view.AddComponent<engine::ui::Image>().color = kPanel;
    view.AddComponent<engine::ui::RectMask>();
    auto& scroll = view.AddComponent<engine::ui::ScrollView>();
    // With sideways scrolling off the list moves up and down only.
    scroll.horizontal = false;
    SceneObject& content = view.CreateChild("Content");
    scroll.content = &engine::ui::RectOf(content);
    auto& recycling = view.AddComponent<engine::ui::RecyclingListView>();
    recycling.rowPrefab = ItemTilePrefabs::Name(cell);
    // One fixed height for all rows, whichever cell is used. A list's height divided by 170 tells
    // how many rows show: 480 shows not quite three.
    recycling.rowHeight = 170;
    auto& list = view.AddComponent<RecyclingScrollList>();
    auto& provider = (providerOn ? *providerOn : view).AddComponent<P>();
    // Must come before the update below: it sets the bag, and for some providers the category,
    // that the update reads.
    if (setUp) setUp(provider);
    // The first frame it is shown builds the list, whatever the bag did before.
    provider.UpdateData(false);
    // Connected after the update, which thus runs before the provider has been given this list.
    provider.ScrollList = &list;
    view.SetActive(true);
    return provider;
}

// The common case of a list that shows one bag. The lambda runs inside the call and is not kept by
// AddListOf, so capturing the bare bag pointer is enough.
InventoryPooledDataProvider& AddList(SceneObject& parent, const std::string& name, Vec2 anchor,
                                     Vec2 position, Vec2 size, const char* cell, BagObject* bag,
                                     SceneObject* providerOn = nullptr) {
    return AddListOf<InventoryPooledDataProvider>(
        parent, name, anchor, position, size, cell, providerOn,
        [bag](InventoryPooledDataProvider& p) { p.SetBag(bag); });
}

// A grid of one bag's tiles.
BagView& AddGrid(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size,
                 const char* tile, BagObject* bag, int columns) {
    SceneObject& o = LayoutHelpers::Child(parent, name, {0.5f, 0.5f}, position, size);
    // Off until the template and the bag are set, so the view is not enabled with either one
    // lacking.
    o.SetActive(false);
    auto& grid = o.AddComponent<engine::ui::GridLayoutGroup>();
    grid.cellSize = {104, 140};
    grid.spacing = {8, 8};
    grid.constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    // The width needed follows from the columns: four cells of 104 with three gaps of 8 take 440,
    // which fits the result popup's 520. A fifth column would take 552 and stick out.
    grid.constraintCount = columns;
    grid.childAlignment = engine::ui::ChildAlignment::Top;
    auto& view = o.AddComponent<BagView>();
    // The template goes in ahead of the bag, so it is already known when the bag arrives.
    view.ItemTemplate = ItemTilePrefabs::Name(tile);
    view.SetBag(bag);
    o.SetActive(true);
    return view;
}

// `P` needs a DataProvider field. The popup gets a list of its own, so popups that share a bag can
// still show it with different cells.
template <class P>
P& AddOddsPopup(SceneObject& layer, const std::string& name, const std::string& title,
                const char* cell, BagObject* bag) {
    SceneObject& window = AddWindow(layer, name, title, {500, 760});
    auto& provider = AddList(window, "List", {0.5f, 0.5f}, {0, -30}, {460, 640}, cell, bag);
    auto& popup = window.AddComponent<P>();
    popup.DataProvider = &provider;
    return popup;
}

// --- the result popup ---

RewardPopupView& BuildRewardPopup(SceneObject& layer) {
    SceneObject& o = layer.CreateChild("Reward Popup");
    engine::ui::RectOf(o).Stretch();
    // The popup is left switched off when this function returns; it is not shown by anything here.
    o.SetActive(false);
    o.AddComponent<engine::ui::Image>().color = Color::FromBytes(8, 4, 16, 225);
    auto& popup = o.AddComponent<RewardPopupView>();
    // A tap closes it once its cards may move into the collection.
    o.AddComponent<engine::ui::Button>().onClick.AddLambda(
        [p = engine::Ref<RewardPopupView>(&popup)] {
            if (p && RewardPopupView::CanClose()) p->Hide();
        });
    AddText(o, "Title", "You got", {0.5f, 1}, {0, -160}, {480, 70}, 36);
    // A place for a single card, shown large. A cell of 104 by 140 scaled by 1.8 comes to about
    // 187 by 252, just inside the 200 by 260 given to it.
    SceneObject& preview = LayoutHelpers::Child(o, "Preview", {0.5f, 0.5f}, {0, 140}, {200, 260});
    AddGrid(preview, "Card", {0, 0}, {120, 150}, "RewardMinionCardButton",
            BagAsset("MinionRewardBag"), 1)
        .object()
        .transform()
        .SetLocalScale({1.8f, 1.8f, 1});
    // This grid and the list below read the same MinionRewardBag. Preview off and list on is the
    // starting state, so the cards are not drawn twice.
    preview.SetActive(false);
    // The one new minion itself, under its card while the list is hidden.
    ArmoryScreen::AddMinionPreview(o, "Minion Preview", {0.5f, 0.5f}, {0, -110}, {180, 180});
    // The lookup relies on AddMinionPreview having made a child of `o` with exactly this name;
    // change one name without the other and the next line has no object to hide.
    popup.MinionPreview = o.Find("Minion Preview");
    popup.MinionPreview->SetActive(false);
    SceneObject& list = LayoutHelpers::Child(o, "Scroll View", {0.5f, 0.5f}, {0, -70}, {520, 620});
    AddGrid(list, "Cards", {0, 0}, {520, 620}, "RewardMinionCardButton",
            BagAsset("MinionRewardBag"), 4);
    SceneObject& tap = LayoutHelpers::Child(o, "Tap", {0.5f, 0}, {0, 170}, {480, 50});
    DialogLayout::AddLabel(tap, "Tap to continue", 26);
    tap.SetActive(false);
    // Added last, so the flash draws over the cards and the texts.
    SceneObject& overlay =
        LayoutHelpers::Child(o, "Overlay Effect", {0.5f, 0.5f}, {0, 0}, {540, 960});
    auto& flash = overlay.AddComponent<engine::ui::Image>();
    flash.color = Color::FromBytes(255, 240, 255, 120);
    // Lying over everything, the flash would otherwise take the taps meant for the button that
    // closes the popup.
    flash.raycastTarget = false;
    // Scaled to nothing instead of switched off: the object stays active but is invisible until
    // its scale is raised.
    overlay.transform().SetLocalScale({0, 0, 0});
    // Called by hand, and only after all the children exist. Of the popup's parts just
    // MinionPreview is assigned directly above, so an earlier call would meet a half-built popup.
    popup.OnValidate();
    return popup;
}

// --- item popups ---

ChestPopupView& BuildChestPopup(SceneObject& layer, InventoryView& view, OddsPopupView& odds) {
    // The odds popup must exist already, since the info button keeps a Ref to it. The three
    // holders stand 150 apart in one row, and the guaranteed one starts hidden.
    SceneObject& window = AddWindow(layer, "Chest Popup", "", {500, 720});
    Holder(window, "Preview", {-150, 200}, {120, 150});
    Holder(window, "Content", {0, 200}, {120, 150});
    SceneObject& guaranteed = Holder(window, "Guaranteed", {150, 200}, {120, 150});
    guaranteed.SetActive(false);
    AddText(window, "Cards", "Cards  /  Guaranteed", {0.5f, 0.5f}, {60, 100}, {300, 30}, 18);
    AddAmountPicker(window, "Amounts", -40);
    // The tap just opens the odds window; it does not fill the odds bag, unlike the Odds button of
    // the summon page, which fills its bag first. The chest window stays open.
    AddButton(window, "Odds Info", "Odds Info", {0.5f, 0.5f}, {0, -130}, {200, 50})
        .onClick.AddLambda([p = engine::Ref<OddsPopupView>(&odds)] {
            if (p) p->Show();
        });
    SceneObject& buttons = LayoutHelpers::Child(window, "Buttons", {0.5f, 0}, {0, 70}, {440, 80});
    AddButton(buttons, "Open", "Open", {0.5f, 0.5f}, {0, 0}, {260, 70}, 26);
    // Added after the children. The popup is handed the inventory view but no pointers to the
    // holders, the picker or the Open button, so keep the child names as they are when changing
    // the layout.
    auto& popup = window.AddComponent<ChestPopupView>();
    popup.InventoryView = &view;
    return popup;
}

// Laid out like the chest popup but with one holder and a description in place of the card line.
// It too needs its odds popup built beforehand.
SummonPopupView& BuildSummonPopup(SceneObject& layer, OddsPopupView& odds) {
    SceneObject& window = AddWindow(layer, "Summon Popup", "", {500, 680});
    Holder(window, "Preview", {0, 170}, {120, 150});
    AddText(window, "Description", "", {0.5f, 0.5f}, {0, 50}, {440, 60}, 20);
    AddAmountPicker(window, "Amounts", -40);
    AddButton(window, "Odds Info", "Odds Info", {0.5f, 0.5f}, {0, -120}, {200, 50})
        .onClick.AddLambda([p = engine::Ref<OddsPopupView>(&odds)] {
            if (p) p->Show();
        });
    SceneObject& buttons = LayoutHelpers::Child(window, "Buttons", {0.5f, 0}, {0, 70}, {440, 80});
    AddButton(buttons, "Summon", "Summon", {0.5f, 0.5f}, {0, 0}, {260, 70}, 26);
    return window.AddComponent<SummonPopupView>();
}

// The same frame again with an additional total line; to make room for it the amount picker sits
// at -100 instead of -40. It has no odds button.
ConsumablePopupView& BuildConsumablePopup(SceneObject& layer) {
    SceneObject& window = AddWindow(layer, "Consumable Popup", "", {500, 680});
    Holder(window, "Preview", {0, 170}, {120, 150});
    AddText(window, "Description", "", {0.5f, 0.5f}, {0, 60}, {440, 60}, 20);
    // The text is a pattern with one slot, not a finished caption.
    AddText(window, "Total", "{0}", {0.5f, 0.5f}, {0, -20}, {440, 80}, 22);
    AddAmountPicker(window, "Amounts", -100);
    SceneObject& buttons = LayoutHelpers::Child(window, "Buttons", {0.5f, 0}, {0, 70}, {440, 80});
    AddButton(buttons, "Use", "Use", {0.5f, 0.5f}, {0, 0}, {260, 70}, 26);
    return window.AddComponent<ConsumablePopupView>();
}

// A selection chest's choice: one toggle group over the offered cards, one summon button.
MinionSelectionPopupView& BuildSelectionPopup(SceneObject& layer, InventoryView& view) {
    SceneObject& window = AddWindow(layer, "Minion Selection Popup", "Choose a minion", {500, 720});
    // The group sits on the window, above the list, so it stays put while the pooled cells below
    // it are reused for other cards.
    window.AddComponent<engine::ui::ToggleGroup>();
    // A chest may offer every minion kind: a pooled list of its choices.
    AddList(window, "ChoiceList", {0.5f, 0.5f}, {0, 40}, {460, 440},
            "SelectionMinionCardPooledView", BagAsset("SelectionBag"));
    SceneObject& buttons = LayoutHelpers::Child(window, "Buttons", {0.5f, 0}, {0, 70}, {440, 80});
    auto& summon = AddButton(buttons, "Summon", "Summon", {0.5f, 0.5f}, {0, 0}, {260, 70}, 26);
    auto& popup = window.AddComponent<MinionSelectionPopupView>();
    popup.SummonButton = &summon;
    // The single label under the button is the "Text" child that AddButton made, so the search
    // finds the caption.
    popup.SummonButtonText = summon.object().GetComponentInChildren<engine::ui::Label>(true);
    popup.inventoryView = &view;
    return popup;
}

// Makes the window alone. The tabs and buttons this popup can lead to belong to other pages, and
// Build hands them over at its end. The button has no caption yet for that reason: where it leads
// is not settled here.
InventoryInfoPopupView& BuildInfoPopup(SceneObject& layer) {
    SceneObject& window = AddWindow(layer, "Info Popup", "", {480, 560});
    Holder(window, "Preview", {0, 130}, {120, 150});
    AddText(window, "Description", "", {0.5f, 0.5f}, {0, -20}, {420, 100}, 20);
    SceneObject& buttons = LayoutHelpers::Child(window, "Buttons", {0.5f, 0}, {0, 70}, {440, 80});
    AddButton(buttons, "Use", "", {0.5f, 0.5f}, {0, 0}, {300, 70}, 22);
    return window.AddComponent<InventoryInfoPopupView>();
}

// --- the bag screen ---

// A red dot in the top right corner of a tab or button, lit while `bags` hold an unseen item.
template <class V>
V& AddBagBadge(SceneObject& on, std::vector<BagObject*> bags) {
    SceneObject& dot = LayoutHelpers::Child(on, "Notification", {1, 1}, {-10, -10}, {20, 20});
    auto& image = dot.AddComponent<engine::ui::Image>();
    image.color = Color::FromBytes(230, 50, 60);
    image.raycastTarget = false;
    dot.SetActive(false);
    // The object goes back to the state it had, so adding a badge to a hidden button does not make
    // it appear.
    const bool wasActive = on.activeSelf();
    on.SetActive(false);  // set up before its first enable
    auto& badge = on.AddComponent<V>();
    // Null bags are skipped, so the badge's list holds real bags only and may end up empty.
    for (BagObject* bag : bags)
        if (bag) badge.bags.emplace_back(bag);
    badge.notification = &dot;
    // Only the toggle kind of badge has a `toggle` field. With `if constexpr` the assignment is
    // dropped for the other kind, which would not compile with a plain `if`.
    if constexpr (std::is_same_v<V, BagToggleNotificationView>)
        badge.toggle = on.GetComponent<engine::ui::Toggle>();
    on.SetActive(wasActive);
    return badge;
}

// The bags behind the four tabs of the bag screen. Odds, reward and selection bags are left out,
// so what passes through them does not light a Bag button.
std::vector<BagObject*> CollectionBags() {
    return {BagAsset("CardsBag"), BagAsset("FragmentsBag"), BagAsset("ChestsBag"),
            BagAsset("MiscBag")};
}

// The misc bag in its four kinds, one list each under a row of small tabs.
void BuildMiscCategories(SceneObject& panel, Vec2 listAt, Vec2 listSize) {
    using Category = InventoryMiscPooledDataProvider::CategoryType;
    // The word is used three times: as the tab's name, as its caption and, with "List" added, as
    // the name of its list.
    const std::array<std::pair<const char*, Category>, 4> categories{{
        {"Consumables", Category::Consumable},
        {"Chests", Category::Chests},
        {"Skills", Category::SkillCurrency},
        {"Currencies", Category::MiscCurrency},
    }};
    SceneObject& row = LayoutHelpers::Child(panel, "Categories", {0.5f, 1}, {0, -186}, {520, 48});
    auto& group = row.AddComponent<engine::ui::ToggleGroup>();
    // The lists give up 60 at the top for the tab row and keep their lower edge. With the centre
    // at -590 and a height of 700 they would span -240 to -940; at -620 and 640 they span -300 to
    // -940.
    const Vec2 below{listAt.x, listAt.y - 30};
    const Vec2 size{listSize.x, listSize.y - 60};
    for (size_t i = 0; i < categories.size(); ++i) {
        const auto [name, category] = categories[i];
        auto& list = AddListOf<InventoryMiscPooledDataProvider>(
            panel, std::string(name) + "List", {0.5f, 1}, below, size, "BagMiscPooledView", nullptr,
            [category](InventoryMiscPooledDataProvider& p) {
                p.Bag = BagAsset("MiscBag");
                p.categoryType = category;
            });
        // Places four tabs of 124 at -195, -65, 65 and 195, which leaves 6 between neighbours.
        auto& tab = AddToggle(row, name, name, {0.5f, 0.5f},
                              {-195.f + 130.f * static_cast<float>(i), 0}, {124, 44}, &group, 18);
        // The link acts on later changes only, so the start is set by hand: the first tab is lit
        // and its list left visible, the other three lists are hidden.
        ShowWith(tab, list.object());
        if (i == 0)
            tab.SetIsOnWithoutNotify(true);
        else
            list.object().SetActive(false);
    }
}

// Returns the screen switched off; the Bag buttons switch it on and its X switches it off again.
// It is built once and kept, so lists and filters are not made anew when it is opened.
SceneObject& BuildBagScreen(SceneObject& layer) {
    SceneObject& screen = layer.CreateChild("Bag Screen");
    engine::ui::RectOf(screen).Stretch();
    screen.SetActive(false);
    screen.AddComponent<engine::ui::Image>().color = kScreen;
    AddText(screen, "Title", "<b>Bag</b>", {0.5f, 1}, {0, -50}, {300, 60}, 34);
    SceneObject& size = LayoutHelpers::Child(screen, "Size", {0, 1}, {90, -50}, {140, 40});
    DialogLayout::AddLabel(size, "", 20);
    // Off for a moment so that the size label has its bag by the time it is first enabled.
    size.SetActive(false);
    size.AddComponent<BagSizeLabel>().Bag = BagAsset("CardsBag");
    size.SetActive(true);
    AddButton(screen, "Close", "X", {1, 1}, {-44, -50}, {60, 60}, 28)
        .onClick.AddLambda([s = engine::Ref<SceneObject>(&screen)] {
            if (s) s->SetActive(false);
        });

    SceneObject& tabs = LayoutHelpers::Child(screen, "Tabs", {0.5f, 1}, {0, -120}, {520, 56});
    auto& group = tabs.AddComponent<engine::ui::ToggleGroup>();
    // Measured from the top edge to the list's centre: with a height of 700 a list runs from -240
    // to -940.
    const Vec2 listAt{0, -590};
    const Vec2 listSize{500, 700};

    // Cards, with the race and rarity filters above them.
    SceneObject& cards = LayoutHelpers::Child(screen, "Cards", {0.5f, 1}, {0, 0}, {540, 960});
    // Stretching replaces the size passed just above, so the panel follows the screen instead of
    // staying at 540 by 960.
    engine::ui::RectOf(cards).Stretch();
    auto& cardList = AddList(cards, "List", {0.5f, 1}, listAt, {500, 480}, "MinionCardPooledView",
                             BagAsset("CardsBag"));
    // The card list is shorter than those of the other tabs and is moved to fit: centred at -520
    // with a height of 480 it runs from -280 to -760, with the filters above it and the coffins
    // below.
    engine::ui::RectOf(cardList.object()).SetAnchoredPosition({0, -520});
    // The coffins held, beside the cards while no filter hides any card.
    AddText(cards, "CoffinsTitle", "Coffins", {0.5f, 1}, {0, -778}, {300, 26}, 18);
    // The height of 170 equals one row, so one row of coffins shows at a time. The provider is
    // given the card list's provider as well, which lets it take the card filters into account.
    AddListOf<InventorySummonPooledDataProvider>(cards, "Coffins", {0.5f, 1}, {0, -872}, {500, 170},
                                                 "BagMiscPooledView", nullptr,
                                                 [&cardList](InventorySummonPooledDataProvider& p) {
                                                     p.MiscBag = BagAsset("MiscBag");
                                                     p.mainDataProvider = &cardList;
                                                 });
    // Values the filter already has are kept, and the asset is loaded only when there are none.
    // The setter runs in both cases.
    cardList.SetMinionBase(
        cardList.Filter().MinionBase.get()
            ? cardList.Filter().MinionBase.get()
            : &engine::Resources::Load<MinionBaseValuesReference>("battle/MinionBaseValues"));
    SceneObject& filters = LayoutHelpers::Child(cards, "Filters", {0.5f, 1}, {0, -186}, {520, 48});
    using Setter = void (InventoryPooledDataProvider::*)(bool);
    // Pairs a toggle's name with the provider method it calls. The four races must stay in front,
    // because the loop below tells race from rarity by the index alone.
    const std::array<std::pair<const char*, Setter>, 9> filterSetters{{
        {"Zombie", &InventoryPooledDataProvider::SetZombie},
        {"Skeletal", &InventoryPooledDataProvider::SetSkeletal},
        {"Ethereal", &InventoryPooledDataProvider::SetEthereal},
        {"Vampiric", &InventoryPooledDataProvider::SetVampiric},
        {"C", &InventoryPooledDataProvider::SetCommon},
        {"U", &InventoryPooledDataProvider::SetUncommon},
        {"R", &InventoryPooledDataProvider::SetRare},
        {"E", &InventoryPooledDataProvider::SetEpic},
        {"L", &InventoryPooledDataProvider::SetLegendary},
    }};
    for (size_t i = 0; i < filterSetters.size(); ++i) {
        const bool race = i < 4;
        // Races land at -204, -136, -68 and 0 with a width of 64; rarities at 56, 94, 132, 170 and
        // 208 with a width of 34. The first rarity starts at 39, past the last race's end at 32.
        const float x = race ? -204.f + 68.f * static_cast<float>(i)
                             : 76.f + 38.f * static_cast<float>(i - 4) - 20.f;
        // A race's caption is cut to four letters to fit, so "Skeletal" reads "Skel", while the
        // object keeps the full name. No group is passed, since filters combine.
        auto& toggle = AddToggle(
            filters, filterSetters[i].first,
            race ? std::string(filterSetters[i].first).substr(0, 4) : filterSetters[i].first,
            {0.5f, 0.5f}, {x, 0}, {race ? 64.f : 34.f, 44}, nullptr, 16);
        // Lit without calling the setters, so these toggles agree with the provider only while its
        // own filter starts with everything let through.
        toggle.SetIsOnWithoutNotify(true);
        // The method pointer is copied into the callback, because the table it comes from is gone
        // once this function returns.
        toggle.onValueChanged.AddLambda([p = engine::Ref<InventoryPooledDataProvider>(&cardList),
                                         setter = filterSetters[i].second](bool on) {
            if (p) ((*p).*setter)(on);
        });
    }

    // A fragment cell is a tutorial's target while it shows that fragment.
    ItemTilePrefabs::RegisterVariant("TaggedBagMinionFragmentPooledView",
                                     "BagMinionFragmentPooledView", [](SceneObject& root) {
                                         // The tag and the cell view sit on the same root, so the
                                         // tag asks the very cell it marks. The plain prefab stays
                                         // untagged, and the variant is registered before the
                                         // Fragments page names it.
                                         root.AddComponent<tutorial::FragmentTargetTag>().provider =
                                             root.GetComponent<MinionFragmentPooledView>();
                                     });
    // One tab with its panel. A null `bag` marks the page that is split into categories and so
    // gets several lists instead of one.
    struct Page {
        const char* name;
        const char* cell;
        BagObject* bag;
    };
    const std::array<Page, 3> pages{{
        {"Fragments", "TaggedBagMinionFragmentPooledView", BagAsset("FragmentsBag")},
        {"Chests", "BagChestPooledView", BagAsset("ChestsBag")},
        {"Misc", "BagMiscPooledView", nullptr},
    }};
    // Takes the first place at -195; the loop sets the other three at -65, 65 and 195.
    auto& cardsTab =
        AddToggle(tabs, "CardsTab", "Cards", {0.5f, 0.5f}, {-195, 0}, {124, 52}, &group);
    ShowWith(cardsTab, cards);
    AddBagBadge<BagToggleNotificationView>(cardsTab.object(), {BagAsset("CardsBag")});
    for (size_t i = 0; i < pages.size(); ++i) {
        SceneObject& panel =
            LayoutHelpers::Child(screen, pages[i].name, {0.5f, 1}, {0, 0}, {540, 960});
        engine::ui::RectOf(panel).Stretch();
        if (pages[i].bag)
            AddList(panel, "List", {0.5f, 1}, listAt, listSize, pages[i].cell, pages[i].bag);
        else
            BuildMiscCategories(panel, listAt, listSize);
        // The three panels start hidden and the cards panel stays visible, which matches the cards
        // tab being lit at the end.
        panel.SetActive(false);
        auto& tab = AddToggle(tabs, std::string(pages[i].name) + "Tab", pages[i].name, {0.5f, 0.5f},
                              {-65.f + 130.f * static_cast<float>(i), 0}, {124, 52}, &group);
        ShowWith(tab, panel);
        // The page without a bag of its own still gets a badge: its four lists all show the misc
        // bag.
        AddBagBadge<BagToggleNotificationView>(tab.object(),
                                               {pages[i].bag ? pages[i].bag : BagAsset("MiscBag")});
    }
    // Comes after the links are made but does not trigger them; the panels already have their
    // starting states.
    cardsTab.SetIsOnWithoutNotify(true);
    return screen;
}

// --- the summon page ---

SceneObject& RaceIcon(SceneObject& row, const char* race) {
    // The position is zero for all four icons, since the row they are put in arranges them.
    SceneObject& o = LayoutHelpers::Child(row, race, {0.5f, 0.5f}, {0, 0}, {84, 120});
    auto& image = LayoutHelpers::Child(o, "Icon", {0.5f, 1}, {0, -36}, {64, 64})
                      .AddComponent<engine::ui::Image>();
    // The sprite's name is built from the race, "Zombie" giving "Race_Zombie", so the race words
    // in the caller's list must match the sprites' names.
    image.SetSprite(std::string("Race_") + race);
    image.preserveAspect = true;
    image.raycastTarget = false;
    AddText(o, "Time", "", {0.5f, 0}, {0, 36}, {100, 24}, 16);
    AddText(o, "Cost", "", {0.5f, 0}, {0, 12}, {100, 24}, 16);
    // Added last, when the icon and the "Time" and "Cost" labels are already there.
    o.AddComponent<GachaRaceTypeButton>();
    return o;
}

// A row of two summon buttons in a layer of their own, so they can rise above the results.
void SummonButtons(SceneObject& altar, float y) {
    SceneObject& buttons = LayoutHelpers::Child(altar, "Buttons", {0.5f, 0.5f}, {0, y}, {480, 90});
    // A nested canvas can be sorted apart from the page around it, and it needs its own raycaster
    // or its buttons would get no taps.
    buttons.AddComponent<engine::ui::Canvas>();
    buttons.AddComponent<engine::ui::GraphicRaycaster>();
    buttons.AddComponent<GraphicRaycasterEx>();
    AddButton(buttons, "Single", "", {0.5f, 0.5f}, {-120, 0}, {220, 80}, 22);
    AddButton(buttons, "Bulk", "", {0.5f, 0.5f}, {120, 0}, {220, 80}, 22);
}

// A caption with the number of coffins of one currency beside it. The number is a label's object
// of its own, off until `type` is set, so that it is not enabled for the wrong currency.
void CoffinsHeld(SceneObject& altar, CurrencyType type, const char* caption, float y) {
    SceneObject& o = LayoutHelpers::Child(altar, "Coffins", {0.5f, 0.5f}, {0, y}, {300, 30});
    AddText(o, "Caption", caption, {0.5f, 0.5f}, {-50, 0}, {200, 30}, 20);
    SceneObject& amount = LayoutHelpers::Child(o, "Amount", {0.5f, 0.5f}, {90, 0}, {100, 30});
    DialogLayout::AddLabel(amount, "0", 20);
    amount.SetActive(false);
    amount.AddComponent<MiscBagCurrencyLabel>().Type = type;
    amount.SetActive(true);
}

// Needs the result popup in `view` beforehand, because its pointer is copied here. The page is off
// from the first line to the last, so nothing added to it is enabled before all of it is wired.
void BuildSummonPage(SceneObject& page, InventoryView& view, OddsPopupView& odds,
                     GachaCurrencyPopup& coffins) {
    page.SetActive(false);
    SceneObject& tab =
        LayoutHelpers::Child(page, "MinionSummonTab", {0.5f, 1}, {0, -110}, {440, 56});
    // This toggle has no graphic and starts lit. Inside it lie the two altar tabs with their
    // group, and Build later passes all three to the info popup.
    auto& summonTab = tab.AddComponent<engine::ui::Toggle>();
    summonTab.SetIsOnWithoutNotify(true);
    auto& group = tab.AddComponent<engine::ui::ToggleGroup>();

    SceneObject& layout = page.CreateChild("Summon Layout");
    engine::ui::RectOf(layout).Stretch();
    SceneObject& normal = LayoutHelpers::Child(layout, "Normal", {0.5f, 0.5f}, {0, 0}, {540, 560});
    SceneObject& race = LayoutHelpers::Child(layout, "Race", {0.5f, 0.5f}, {0, 0}, {540, 560});
    race.SetActive(false);
    // An existing "Minions" object is moved under the normal altar, so it disappears together with
    // it when the race altar is chosen. Its old placement is replaced, and a page without it works
    // as well.
    if (SceneObject* minions = page.Find("Minions")) {
        minions->SetParent(&normal, false);
        LayoutHelpers::Place(*minions, {0.5f, 0.5f}, {0, 100}, {480, 200});
    }
    CoffinsHeld(normal, CurrencyType::CoffinsNormal, "Coffins", -20);
    SummonButtons(normal, -90);
    SceneObject& type = LayoutHelpers::Child(race, "Type", {0.5f, 0.5f}, {0, 110}, {500, 130});
    auto& row = type.AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.spacing = 6;
    row.childAlignment = engine::ui::ChildAlignment::Center;
    // The children keep their own widths: four icons of 84, the arrow of 40 and four gaps of 6
    // make 400 of the row's 500.
    row.childControlWidth = row.childControlHeight = false;
    for (const char* r : {"Zombie", "Skeletal", "Ethereal", "Vampiric"}) RaceIcon(type, r);
    auto& arrow = LayoutHelpers::Child(type, "Arrow", {0.5f, 0.5f}, {0, 0}, {40, 40})
                      .AddComponent<engine::ui::Image>();
    arrow.SetSprite("Arrow");
    arrow.preserveAspect = true;
    arrow.raycastTarget = false;
    CoffinsHeld(race, CurrencyType::CoffinsFaction, "Faction coffins", -35);
    SummonButtons(race, -90);

    auto& normalTab =
        AddToggle(tab, "Normal", "Normal altar", {0.5f, 0.5f}, {-110, 0}, {210, 52}, &group);
    auto& factionTab =
        AddToggle(tab, "Faction", "Race altar", {0.5f, 0.5f}, {110, 0}, {210, 52}, &group);
    // Lit without notifying, which fits the layouts as they stand: the normal one is visible and
    // the race one was hidden when it was made.
    normalTab.SetIsOnWithoutNotify(true);
    ShowWith(normalTab, normal);
    ShowWith(factionTab, race);

    SceneObject& rune = page.CreateChild("Rune Layout");
    engine::ui::RectOf(rune).Stretch();
    SceneObject& sliderObject =
        LayoutHelpers::Child(rune, "Slider", {0.5f, 0.5f}, {0, -190}, {400, 20});
    sliderObject.AddComponent<engine::ui::Image>().color = kPanel;
    auto& slider = sliderObject.AddComponent<engine::ui::Slider>();
    // The bar only displays a value; dragging does nothing.
    slider.interactable = false;
    SceneObject& fill = LayoutHelpers::Child(sliderObject, "Fill", {0.5f, 0.5f}, {0, 0}, {400, 20});
    fill.AddComponent<engine::ui::Image>().color = Color::FromBytes(200, 60, 90);
    engine::ui::RectOf(fill).Stretch();
    slider.fillRect = &engine::ui::RectOf(fill);
    // Set once the fill is attached, so that the bar starts out empty.
    slider.SetValueWithoutNotify(0);
    SceneObject& raceToggles = LayoutHelpers::Child(rune, "Race", {0.5f, 0.5f}, {0, 25}, {500, 50});
    // The race toggles lie in the rune layout, not in the race altar's, so hiding the altar would
    // not hide them. They need a link of their own to the same tab, and are hidden by hand for the
    // start.
    ShowWith(factionTab, raceToggles);
    raceToggles.SetActive(false);
    SceneObject& toggles =
        LayoutHelpers::Child(raceToggles, "Toggles", {0.5f, 0.5f}, {0, 0}, {500, 50});
    auto& raceGroup = toggles.AddComponent<engine::ui::ToggleGroup>();

    // Added when the layouts, the bar and the toggle row exist, yet before the race toggles, whose
    // callbacks need a Ref to it.
    auto& gacha = page.AddComponent<GachaView>();
    using Pick = void (GachaView::*)();
    const std::array<std::pair<const char*, Pick>, 4> races{{
        {"Zombie", &GachaView::SetRaceZombie},
        {"Skeletal", &GachaView::SetRaceSkeletal},
        {"Ethereal", &GachaView::SetRaceEthereal},
        {"Vampiric", &GachaView::SetRaceVampiric},
    }};
    for (size_t i = 0; i < races.size(); ++i) {
        auto& toggle =
            AddToggle(toggles, races[i].first, races[i].first, {0.5f, 0.5f},
                      {-180.f + 120.f * static_cast<float>(i), 0}, {112, 46}, &raceGroup, 18);
        // A tap asks; the toggle shows the altar's race again until the switch is paid.
        toggle.onValueChanged.AddLambda([g = engine::Ref<GachaView>(&gacha),
                                         pick = races[i].second](bool on) {
            // In a group one tap changes two toggles. The one going off must not ask for its race,
            // so only the change to on is handled.
            if (!on || !g) return;
            ((*g).*pick)();
            // When the manager is not ready there is no current race to go back to, and
            // RaceType::All is used.
            g->SetRace(GachaManager::IsReady() ? GachaManager::CurrentRaceType() : RaceType::All,
                       true);
        });
    }
    // The dot is a child of the normal altar's layout, so it is not seen while the race altar is
    // open.
    gacha.Notification =
        &LayoutHelpers::Child(normal, "Notification", {0.5f, 0.5f}, {-30, -62}, {22, 22});
    gacha.Notification->AddComponent<engine::ui::Image>().color = Color::FromBytes(230, 50, 60);
    gacha.Notification->SetActive(false);
    // Copied now, not looked up later: Build has to make the result popup before this page.
    gacha.rewardPopupView = view.RewardPopupView;
    gacha.LiftedSortingOrder = InventoryScreens::kLiftedSortingOrder;

    SceneObject& entries = LayoutHelpers::Child(page, "Entries", {0.5f, 0}, {0, 60}, {520, 70});
    // The altar being shown decides which odds are filled in, and filling comes before showing, so
    // the window does not open on the other altar's odds.
    AddButton(entries, "Odds", "Odds", {0.5f, 0.5f}, {-180, 0}, {150, 60})
        .onClick.AddLambda([g = engine::Ref<GachaView>(&gacha),
                            race = engine::Ref<SceneObject>(&race),
                            p = engine::Ref<OddsPopupView>(&odds)] {
            if (!g || !p) return;
            if (race && race->activeSelf())
                g->PopulateRaceOdds();
            else
                g->PopulateNormalOdds();
            p->Show();
        });
    AddButton(entries, "BuyCoffins", "+ Coffins", {0.5f, 0.5f}, {0, 0}, {150, 60})
        .onClick.AddLambda([p = engine::Ref<GachaCurrencyPopup>(&coffins)] {
            if (!p) return;
            // The item sold is looked up on the first tap and then kept by the popup, so later
            // taps skip the scan. It must be a misc item that is not consumable and whose first
            // currency is the normal coffin; should several match, the last one is taken.
            if (!p->Currency)
                if (ItemDatabaseObject* misc = InventoryManager::MiscDatabase())
                    for (const auto& entry : misc->Items)
                        if (auto* m = dynamic_cast<MiscObject*>(entry.get());
                            m && !m->Consumable && !m->Currencies.empty() &&
                            m->Currencies.front() == CurrencyType::CoffinsNormal)
                            p->Currency = m;
            p->Show();
        });
    // The altars' button layers are canvases of their own: they switch off with the page.
    page.AddComponent<ParentCanvas>();
    // The page is switched on whatever its state was before, and its new components are first
    // enabled here, with everything set.
    page.SetActive(true);
}

GachaCurrencyPopup& BuildCoffinPopup(SceneObject& layer) {
    SceneObject& window = AddWindow(layer, "Coffin Popup", "Coffins", {480, 520});
    AddText(window, "Description", "Buy coffins for [bloodAmount] [bloodSprite] each", {0.5f, 0.5f},
            {0, 90}, {420, 90}, 22);
    // The picker is named "Amount" here, while the item popups name theirs "Amounts"; keep the
    // difference when sharing code between them.
    AddAmountPicker(window, "Amount", -20);
    SceneObject& buttons = LayoutHelpers::Child(window, "Buttons", {0.5f, 0}, {0, 70}, {440, 80});
    AddButton(buttons, "Buy", "", {0.5f, 0.5f}, {0, 0}, {260, 70}, 24);
    return window.AddComponent<GachaCurrencyPopup>();
}

// Called for the summon page and the armory with the same `screen`, so both buttons open one bag
// screen. The badge watches all four collection bags, not just the one whose tab was open last.
void AddBagButton(SceneObject& page, SceneObject& screen, Vec2 position) {
    auto& button = AddButton(page, "BagButton", "Bag", {1, 0}, position, {110, 60});
    button.onClick.AddLambda([s = engine::Ref<SceneObject>(&screen)] {
        if (s) s->SetActive(true);
    });
    AddBagBadge<BagNotificationView>(button.object(), CollectionBags());
}

}  // namespace

// Expects the canvas to hold its pages already, since it finds them by path; a page not found is
// passed over. The returned view belongs to the new layer object.
InventoryView& InventoryScreens::Build(SceneObject& canvas) {
    SceneObject& layer = canvas.CreateChild("InventoryScreen");
    engine::ui::RectOf(layer).Stretch();
    auto& view = layer.AddComponent<InventoryView>();
    Manager() = nullptr;
    if (engine::Scene* scene = canvas.scene())
        if (SceneObject* manager = scene->FindRoot("InventoryManager"))
            if (auto* m = manager->GetComponent<InventoryManager>()) {
                // Manager and view are linked at this point, before any bag is asked for, so the
                // lists below use the manager's own bags. Without a manager in the scene the bags
                // are loaded by name.
                m->inventoryView = &view;
                Manager() = m;
            }

    view.Screen = &BuildBagScreen(layer);
    // This popup and the chest's read the same OddsBag with different cells, so the bag holds the
    // odds of one of them at a time. The summon page's popup has a separate bag.
    view.SummonOddsPopupView = &AddOddsPopup<OddsPopupView>(
        layer, "Summon Odds Popup", "Odds", "SummonOddsMinionCardPooledView", BagAsset("OddsBag"));
    view.ChestOddsPopupView = &AddOddsPopup<OddsPopupView>(
        layer, "Chest Odds Popup", "Odds", "ChestOddsMinionCardPooledView", BagAsset("OddsBag"));
    // Not stored in the view: the summon page's Odds button is the one that opens it, and it gets
    // the popup as an argument.
    auto& gachaOdds = AddOddsPopup<OddsPopupView>(
        layer, "Gacha Odds Popup", "Odds", "GachaOddsMinionCardView", BagAsset("GachaOddsBag"));
    view.InfoPopupView = &BuildInfoPopup(layer);
    view.ConsumablePopupView = &BuildConsumablePopup(layer);
    view.SummonPopupView = &BuildSummonPopup(layer, *view.SummonOddsPopupView);
    view.ChestPopupView = &BuildChestPopup(layer, view, *view.ChestOddsPopupView);
    view.MinionSelectionPopupView = &BuildSelectionPopup(layer, view);
    auto& coffins = BuildCoffinPopup(layer);
    // Last in the layer, so the result draws over the bag screen and the other popups. It still
    // has to come before the summon page below.
    view.RewardPopupView = &BuildRewardPopup(layer);

    if (SceneObject* gacha = canvas.Find("Pages/Content/GachaPage")) {
        BuildSummonPage(*gacha, view, gachaOdds, coffins);
        AddBagButton(*gacha, *view.Screen, {-70, 60});
        InventoryInfoPopupView& info = *view.InfoPopupView;
        // These lookups need no test: BuildSummonPage has just made the three toggles under these
        // names.
        info.minionSummonTab = gacha->Find("MinionSummonTab")->GetComponent<engine::ui::Toggle>();
        info.minionSummonNormalTab =
            gacha->Find("MinionSummonTab/Normal")->GetComponent<engine::ui::Toggle>();
        info.minionSummonFactionTab =
            gacha->Find("MinionSummonTab/Faction")->GetComponent<engine::ui::Toggle>();
    }
    if (SceneObject* armory = canvas.Find("Pages/Content/ArmoryPage")) {
        AddBagButton(*armory, *view.Screen, {-70, 40});
        // The necromancer's panel is where the skill currencies are spent.
        if (SceneObject* necromancer = armory->Find("NecromancerTab"))
            view.InfoPopupView->necromancerSkillsTab =
                necromancer->GetComponent<engine::ui::Toggle>();
    }
    // Empty menu toggles are skipped, so positions in the popup's list can differ from those in
    // MenuToggles. A toggle without a MenuButtonV2 still adds an entry, an empty one.
    SceneObject* guiObject = canvas.scene() ? canvas.scene()->FindRoot("GUIManager") : nullptr;
    if (GUIManager* gui = guiObject ? guiObject->GetComponent<GUIManager>() : nullptr)
        for (const auto& toggle : gui->MenuToggles)
            if (toggle)
                view.InfoPopupView->navigationMenuButtons.emplace_back(
                    toggle->object().GetComponent<MenuButtonV2>());
    // The reliquary and tombs buttons are optional; without one, the popup's link to it is left as
    // it was.
    if (SceneObject* campaign = canvas.Find("Pages/Content/CampaignPage")) {
        if (SceneObject* reliquary = campaign->Find("ReliquaryButton"))
            view.InfoPopupView->reliquaryButton = reliquary->GetComponent<engine::ui::Button>();
        if (SceneObject* tombs = campaign->Find("TombsButton"))
            view.InfoPopupView->tombOfRuinButton = tombs->GetComponent<engine::ui::Button>();
    }
    // Hearts lead to the reliquary's relic tracks.
    if (SceneObject* relics = canvas.Find("HomePopups/ReliquaryPopup/Window/Tabs/Upgrades"))
        view.InfoPopupView->reliquaryUpgradeTab = relics->GetComponent<engine::ui::Toggle>();
    // Lets go of the manager so that the static does not carry it beyond this call.
    Manager() = nullptr;
    return view;
}

// Gives other screens the list used here. The bag comes from the caller, so this works outside
// Build, when no manager is held.
InventoryPooledDataProvider& InventoryScreens::AddBagList(SceneObject& parent,
                                                          const std::string& name, Vec2 anchor,
                                                          Vec2 position, Vec2 size,
                                                          const char* cell, BagObject* bag,
                                                          SceneObject* providerOn) {
    return AddList(parent, name, anchor, position, size, cell, bag, providerOn);
}

// The same for grids: the caller picks the bag, the tile and the number of columns, and has to
// leave enough width for them.
BagView& InventoryScreens::AddBagGrid(SceneObject& parent, const std::string& name, Vec2 position,
                                      Vec2 size, const char* tile, BagObject* bag, int columns) {
    return AddGrid(parent, name, position, size, tile, bag, columns);
}

}  // namespace dusk
