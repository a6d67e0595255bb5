/*
 * Assembles the limited offers' interface in code and connects it. Register stores builder
 * functions under prefab names, and Build creates the manager, the purchase popup, the list of
 * offers and the entry button, handing the views pointers to the labels, buttons and containers
 * they work on. Slots, choices and list entries are not made here: the views get template
 * callbacks that instantiate a prefab by name when called, so the names have to be registered
 * before a view fills its content. Build therefore registers first, and makes the popup and the
 * list before the entry's view, which keeps their addresses.
 */
#include "scenes/LimitedOfferScreens.h"

#include <string>

#include "engine/Prefabs.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "platform/store/StorePurchaseButton.h"
#include "scenes/QuestScreens.h"
#include "shop/LimitedManager.h"
#include "shop/LimitedOfferView.h"
#include "shop/LimitedPurchaseDelivery.h"
#include "shop/LimitedPurchasePopupView.h"
#include "shop/LimitedPurchaseRewardView.h"
#include "shop/LimitedPurchaseSizeView.h"
#include "shop/VladLimitedOffersButton.h"
#include "ui/DialogLayout.h"
#include "ui/LayoutHelpers.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using Size = LimitedPurchasePopupView::PurchaseSize;

constexpr Color kPanel = Color::FromBytes(52, 34, 78);
constexpr Color kSlot = Color::FromBytes(36, 24, 56);
constexpr Color kGold = Color::FromBytes(255, 210, 120);
constexpr Color kGreen = Color::FromBytes(60, 150, 80);
constexpr Vec2 kWindow{510, 900};
// Five of these fill the popup's picked row: 5 * 88 plus 4 gaps of 6 is 464, inside its width of
// 480. A wider slot or a sixth column needs a wider row.
constexpr Vec2 kPick{88, 100};
// Four across take 4 * 108 + 3 * 6 = 450 of the grid's 470, and two rows take 2 * 128 + 8 = 264 of
// its 266.
constexpr Vec2 kChoice{108, 128};

// The label starts empty: callers pass its address to a view or to the store button, which own the
// text from then on. Translated captions go through DialogLayout::AddTerm with a category and a
// key instead.
engine::ui::Label& Text(SceneObject& parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size,
                        float fontSize) {
    return DialogLayout::AddLabel(LayoutHelpers::Child(parent, name, anchor, at, size), "",
                                  fontSize);
}

// A grid hung from the middle of the parent's top edge, so `at.y` is negative to go down. Its
// children are sized by `cell`, whatever size their prefab gave them, and wrap to a new row after
// `columns`.
SceneObject& Row(SceneObject& parent, const char* name, Vec2 at, Vec2 size, Vec2 cell,
                 int columns) {
    SceneObject& row = LayoutHelpers::Child(parent, name, {0.5f, 1}, at, size);
    auto& grid = row.AddComponent<engine::ui::GridLayoutGroup>();
    grid.cellSize = cell;
    grid.spacing = {6, 8};
    grid.constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = columns;
    grid.childAlignment = engine::ui::ChildAlignment::Top;
    return row;
}

// Each name is used twice, in Register and in the template callback that instantiates it, and the
// two have to match. Sharing the constant keeps them in step.
constexpr const char* kEmptyPrefab = "LimitedOffers/EmptySlot";
constexpr const char* kPickedPrefab = "LimitedOffers/Picked";
constexpr const char* kChoicePrefab = "LimitedOffers/Choice";
constexpr const char* kEntryPrefab = "LimitedOffers/Entry";

// A pick slot: a button with a panel, and (when `tile`) a reward tile in it.
void Slot(SceneObject& o, bool tile) {
    // The same size as the picked row's cell, so the prefab looks the same inside the grid and out
    // of it.
    engine::ui::RectOf(o).sizeDelta = kPick;
    o.AddComponent<engine::ui::Image>().color = kSlot;
    o.AddComponent<engine::ui::Button>();
    if (tile)
        QuestScreens::BuildRewardView(o, 0.5f);
    else
        DialogLayout::AddLabel(LayoutHelpers::Child(o, "Plus", {0.5f, 0.5f}, {0, 0}, kPick), "+",
                               40)
            .color = Color::FromBytes(120, 100, 150);
}

// A reward choice: its tile, a toggle over it and the marker shown while picked.
void Choice(SceneObject& o) {
    engine::ui::RectOf(o).sizeDelta = kChoice;
    o.AddComponent<engine::ui::Image>().color = kSlot;
    o.AddComponent<engine::ui::Toggle>();
    QuestScreens::BuildRewardView(o, 0.62f);
    SceneObject& mark = LayoutHelpers::Child(o, "Selected", {1, 1}, {-16, -16}, {30, 30});
    mark.AddComponent<engine::ui::Image>().color = kGreen;
    DialogLayout::AddLabel(mark, "✓", 22);
    mark.SetActive(false);
    // The toggle gets no graphic of its own here, unlike in SizeToggle, so the marker does not
    // follow it by itself; it is handed to this view instead.
    o.AddComponent<LimitedPurchaseRewardView>().Selected = &mark;
}

// One entry of the offers' list: its time left, or "Free" on its own background.
void Entry(SceneObject& o) {
    engine::ui::RectOf(o).sizeDelta = {320, 70};
    auto& image = o.AddComponent<engine::ui::Image>();
    image.color = kPanel;
    o.AddComponent<engine::ui::Button>();
    auto& offer = o.AddComponent<LimitedOfferView>();
    offer.Background = &image;
    offer.Free = "Chest";
    DialogLayout::AddTerm(LayoutHelpers::Child(o, "Caption", {0, 0.5f}, {90, 0}, {160, 60}),
                          "Title", "LimitedOffer", 20);
    offer.TimeTMP = &Text(o, "Time", {1, 0.5f}, {-70, 0}, {130, 60}, 20);
    offer.TimeTMP->color = kGold;
}

SceneObject& Made(const char* prefab, SceneObject& parent) {
    return engine::Prefabs::Instantiate(prefab, &parent);
}

// Makes one of the three size tabs. The object is off while it is put together and is switched on
// at the end, so whatever runs on activation finds the toggle's graphic and group and the view's
// size and popup already set.
engine::ui::Toggle& SizeToggle(SceneObject& window, engine::ui::ToggleGroup& group,
                               LimitedPurchasePopupView& popup, Size size, const char* key,
                               float x) {
    SceneObject& o = LayoutHelpers::Child(window, key, {0.5f, 1}, {x, -215}, {140, 62});
    o.SetActive(false);
    o.AddComponent<engine::ui::Image>().color = kPanel;
    // The chosen size is framed in gold.
    SceneObject& frame = o.CreateChild("On");
    engine::ui::RectOf(frame).Stretch();
    auto& glow = frame.AddComponent<engine::ui::Image>();
    glow.color = Color::FromBytes(150, 110, 40);
    // Covers the middle of the glow so that just a border is left: (140 - 132) / 2 and (62 - 54) /
    // 2 are both 4 units. It has the tab's own colour, so with the glow hidden the tab looks
    // plain.
    SceneObject& inner = LayoutHelpers::Child(frame, "Inner", {0.5f, 0.5f}, {0, 0}, {132, 54});
    inner.AddComponent<engine::ui::Image>().color = kPanel;
    auto& toggle = o.AddComponent<engine::ui::Toggle>();
    toggle.graphic = &glow;
    // The shared group makes the three sizes exclude one another.
    toggle.SetGroup(&group);
    DialogLayout::AddTerm(LayoutHelpers::Child(o, "Caption", {0.5f, 0.5f}, {0, 0}, {136, 58}),
                          "Shop", key, 24);
    auto& view = o.AddComponent<LimitedPurchaseSizeView>();
    view.Size = size;
    view.PurchaseView = &popup;
    o.SetActive(true);
    return toggle;
}

engine::ui::Button& BuyButton(SceneObject& window, Size size) {
    // The size's number selects both the object's name and the store product, so SizeName and
    // Product must follow the order of PurchaseSize.
    const int i = static_cast<int>(size);
    // The three buy buttons and the claim button take the same place at the window's foot, so no
    // more than one of them should be visible at a time.
    SceneObject& o = LayoutHelpers::Child(window, "Buy" + LimitedPurchasePopupView::SizeName(i),
                                          {0.5f, 0}, {0, 60}, {280, 64});
    o.SetActive(false);
    o.AddComponent<engine::ui::Image>().color = kGreen;
    auto& button = o.AddComponent<engine::ui::Button>();
    auto& store = o.AddComponent<platform::StorePurchaseButton>();
    // Product and price label are set while the object is off, so the store button does not become
    // active without them.
    store.productId = LimitedPurchaseDelivery::Product(i);
    store.priceLabel = &Text(o, "Price", {0.5f, 0.5f}, {0, 0}, {270, 56}, 26);
    o.SetActive(true);
    return button;
}

LimitedPurchasePopupView& BuildPopup(SceneObject& popups) {
    // The title is passed empty because the visible one is a translated term, added below.
    SceneObject& window = DialogLayout::Build(popups, "LimitedPurchasePopup", "", "", true);
    engine::ui::RectOf(window).sizeDelta = kWindow;
    DialogLayout::AddCloseButton(window);
    DialogLayout::AddTerm(LayoutHelpers::Child(window, "Title", {0.5f, 1}, {0, -45}, {400, 46}),
                          "Title", "LimitedOffer", 34)
        .color = kGold;
    // Switched off before the view is added and left off on return. The view's fields are filled
    // one after another below, and it must not start working before the last of them, the
    // templates, is set.
    window.SetActive(false);
    auto& view = window.AddComponent<LimitedPurchasePopupView>();
    view.MessageTMP = &Text(window, "Message", {0.5f, 1}, {0, -100}, {460, 56}, 20);
    view.TimeTMP = &Text(window, "Time", {0.5f, 1}, {0, -150}, {400, 30}, 20);
    view.TimeTMP->color = kGold;
    auto& group = window.AddComponent<engine::ui::ToggleGroup>();
    view.SmallToggle = &SizeToggle(window, group, view, Size::Small, "Small", -160);
    view.BigToggle = &SizeToggle(window, group, view, Size::Big, "Big", 0);
    view.DeluxeToggle = &SizeToggle(window, group, view, Size::Deluxe, "Deluxe", 160);
    // The first opening starts on the popup's own size, Big; later ones on Deluxe.
    view.BigToggle->SetIsOnWithoutNotify(true);
    // Setting the toggle without notification runs no listener, so the enlarged look of the chosen
    // size is applied by hand.
    view.BigToggle->object().transform().SetLocalScale({1.2f, 1.2f, 1});
    view.ValueTMP = &Text(window, "Value", {0.5f, 1}, {0, -290}, {300, 70}, 34);
    view.ValueTMP->color = kGold;
    view.PurchaseContent = &Row(window, "Picked", {0, -395}, {480, kPick.y}, kPick, 5);
    // Counted from the window's top, the panel is 2 * 128 + 30 = 286 tall around 600, so it spans
    // 457 to 743. The picked row above ends at 445, and the buy buttons below begin at 900 - 92 =
    // 808.
    SceneObject& rewards =
        LayoutHelpers::Child(window, "Rewards", {0.5f, 1}, {0, -600}, {480, 2 * kChoice.y + 30});
    rewards.AddComponent<engine::ui::Image>().color = Color::FromBytes(28, 18, 44);
    // The view gets the panel and the grid inside it separately; the grid is the one with the
    // layout for the choices. Its offset of 128 + 15 = 143 is half the panel's height, which
    // centres it.
    view.RewardsParent = &rewards;
    view.RewardsContent =
        &Row(rewards, "Content", {0, -(kChoice.y + 15)}, {470, 2 * kChoice.y + 10}, kChoice, 4);
    view.SmallBuyButton = &BuyButton(window, Size::Small);
    view.BigBuyButton = &BuyButton(window, Size::Big);
    view.DeluxeBuyButton = &BuyButton(window, Size::Deluxe);
    // The free offer's button, in the buy buttons' place. It carries no store component, product
    // or price, and starts hidden while the buy buttons start shown.
    SceneObject& free = LayoutHelpers::Child(window, "Claim", {0.5f, 0}, {0, 60}, {280, 64});
    free.AddComponent<engine::ui::Image>().color = kGreen;
    view.FreeBuyButton = &free.AddComponent<engine::ui::Button>();
    DialogLayout::AddTerm(LayoutHelpers::Child(free, "Caption", {0.5f, 0.5f}, {0, 0}, {270, 56}),
                          "Button", "Claim", 26);
    free.SetActive(false);
    // The three callbacks capture nothing and look the prefab up at the time of the call, so they
    // stay valid after this function returns.
    view.EmptySlotTemplate = [](SceneObject& parent) -> SceneObject& {
        return Made(kEmptyPrefab, parent);
    };
    view.PickedTemplate = [](SceneObject& parent) -> SceneObject& {
        return Made(kPickedPrefab, parent);
    };
    view.RewardTemplate = [](SceneObject& parent) -> SceneObject& {
        return Made(kChoicePrefab, parent);
    };
    return view;
}

}  // namespace

// May run more than once, since Build calls it without checking. Keep it repeatable: it passes the
// same four names and builders each time and holds no state.
void LimitedOfferScreens::Register() {
    engine::Prefabs::Register(kEmptyPrefab, [](SceneObject& o) { Slot(o, false); });
    engine::Prefabs::Register(kPickedPrefab, [](SceneObject& o) { Slot(o, true); });
    engine::Prefabs::Register(kChoicePrefab, Choice);
    engine::Prefabs::Register(kEntryPrefab, Entry);
}

void LimitedOfferScreens::Build(engine::Scene& scene, SceneObject& popups, SceneObject& page) {
    // Also for screens built without the game's registration (the home screen alone).
    Register();
    // Created in the scene itself and not under `popups`, so hiding the popups does not switch off
    // the manager or the delivery below it.
    SceneObject& manager = scene.CreateObject("LimitedManager");
    manager.AddComponent<LimitedManager>();
    manager.CreateChild("Delivery").AddComponent<LimitedPurchaseDelivery>();

    LimitedPurchasePopupView& popup = BuildPopup(popups);

    // The list of offers, when there are two or more.
    SceneObject& list = DialogLayout::Build(popups, "LimitedOffersList", "", "", true);
    engine::ui::RectOf(list).sizeDelta = {400, 520};
    DialogLayout::AddCloseButton(list);
    DialogLayout::AddTerm(LayoutHelpers::Child(list, "Title", {0.5f, 1}, {0, -45}, {340, 46}),
                          "Title", "LimitedOffer", 30)
        .color = kGold;
    // Spans 90 to 490 of the window's 520. Entries are 70 tall with gaps of 10, so five take 5 *
    // 70 + 4 * 10 = 390 of the 400; there is no scrolling here for more.
    SceneObject& content = LayoutHelpers::Child(list, "Content", {0.5f, 1}, {0, -290}, {340, 400});
    auto& column = content.AddComponent<engine::ui::VerticalLayoutGroup>();
    column.spacing = 10;
    // Otherwise two or three entries would be spread over the whole height instead of standing
    // together at the top.
    column.childForceExpandHeight = false;
    column.childAlignment = engine::ui::ChildAlignment::Top;

    // The entry: a holder that stays awake, with the button shown while there are offers.
    // Under the quests' entry, above the moon: the map's stages keep the sides.
    SceneObject& holder =
        LayoutHelpers::Child(page, "LimitedOffers", {1, 1}, {-62, -168}, {112, 72});
    SceneObject& entry = LayoutHelpers::Child(holder, "Button", {0.5f, 0.5f}, {0, 0}, {112, 72});
    entry.AddComponent<engine::ui::Image>().color = Color::FromBytes(120, 40, 60);
    auto& button = entry.AddComponent<engine::ui::Button>();
    LayoutHelpers::AddImage(LayoutHelpers::Child(entry, "Icon", {0, 0.5f}, {26, 6}, {40, 40}),
                            "Chest", kGold);
    DialogLayout::AddTerm(LayoutHelpers::Child(entry, "Caption", {1, 1}, {-34, -20}, {66, 30}),
                          "Shop", "Offer", 17);
    auto& time = Text(entry, "Time", {0.5f, 0}, {0, 12}, {110, 22}, 15);
    time.color = kGold;
    entry.SetActive(false);
    auto& view = holder.AddComponent<VladLimitedOffersButton>();
    view.Button = &entry;
    view.TimeTMP = &time;
    view.LimitedPurchasePopup = &popup;
    view.LimitedOffersParent = &list;
    view.LimitedOffersContent = &content;
    view.LimitedOfferTemplate = [](SceneObject& parent) -> SceneObject& {
        return Made(kEntryPrefab, parent);
    };
    // The handler is bound to the holder's view, which has both the popup and the list to choose
    // from.
    button.onClick.Add(&view, &VladLimitedOffersButton::PressedButton);
}

}  // namespace dusk
