/*
 * Creates the Halloween and Christmas event controllers, then builds a popup and a toggle for each
 * event on the home canvas. Both events share one set of templates: an EventLook record carries
 * the differing texts, sprites, colours and product names, while template arguments pick the
 * event's component classes. The builders lay out objects and hand label, image and popup pointers
 * to those components. A popup has to exist before its toggle, which keeps the popup's address.
 * When the popup layer or the campaign page is not found, only the controllers are made.
 */
#include "scenes/EventScreens.h"

#include <array>
#include <string>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "liveops/SeasonalEventViews.h"
#include "platform/app/AppInfo.h"
#include "platform/store/StorePurchaseButton.h"
#include "shop/ShopItemView.h"
#include "ui/DialogLayout.h"
#include "ui/LayoutHelpers.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::TextAlign;
using engine::Vec2;

constexpr Color kPanel = Color::FromBytes(52, 34, 78);
constexpr Color kLocked = Color::FromBytes(90, 80, 110);
constexpr Color kUnlocked = Color::FromBytes(240, 190, 70);
constexpr Color kCollected = Color::FromBytes(110, 200, 110);
// Tiles per popup: a configuration with fewer milestones hides the rest.
constexpr int kMilestoneTiles = 8;

// What differs between the two events' screens.
struct EventLook {
    const char* name;                    // "Halloween", "Christmas"
    const char* menuKey;                 // the toggle's caption
    const char* currencySprite;          // the event currency's sprite
    Color tint;                          // the toggle's colour
    // Ordered like kTitles in Bundles: the position picks the title, the offset and the limit's
    // type, so reordering one array alone would pair a title with another product.
    std::array<const char*, 3> bundles;  // the three bundles' product names
    EventType type;
};

constexpr EventLook kHalloween{"Halloween",
                               "HalloweenEvent",
                               "Currency_Pumpkins",
                               Color::FromBytes(230, 120, 40),
                               {"small_halloween", "big_halloween", "huge_halloween"},
                               EventType::Halloween};
constexpr EventLook kChristmas{"Christmas",
                               "ChristmasEvent",
                               "Currency_Cookies",
                               Color::FromBytes(200, 60, 60),
                               {"small_christmas", "big_christmas", "extravagant_christmas"},
                               EventType::Christmas};

engine::ui::Label& Text(SceneObject& parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size,
                        float fontSize) {
    return DialogLayout::AddLabel(LayoutHelpers::Child(parent, name, anchor, at, size), "",
                                  fontSize);
}

void Milestones(SceneObject& window, const EventLook& look) {
    SceneObject& list =
        LayoutHelpers::Child(window, "Milestones", {0.5f, 1}, {0, -365}, {460, 300});
    for (int i = 0; i < kMilestoneTiles; ++i) {
        // Four columns 115 apart: i = 0 to 3 gives x = -172, -57, 58 and 173, and i = 4 starts
        // again at -172. Tiles 72 wide leave gaps of 43.
        const float x = -172.f + static_cast<float>(i % 4) * 115.f;
        // There are just two rows, at 70 and -80. Raising kMilestoneTiles above 8 would put tile 8
        // on top of tile 4, since both get x = -172 and y = -80.
        const float y = i < 4 ? 70.f : -80.f;
        SceneObject& tile = LayoutHelpers::Child(list, "Milestone" + std::to_string(i + 1),
                                                 {0.5f, 0.5f}, {x, y}, {72, 72});
        LayoutHelpers::AddImage(tile, "Lock", Color::White(), true);
        tile.AddComponent<engine::ui::Button>();
        auto& view = tile.AddComponent<MilestoneView>();
        view.eventType = look.type;
        view.lockedSprite = "Lock";
        view.unlockedSprite = look.currencySprite;
        view.collectedSprite = "Check";
        view.lockedColor = kLocked;
        view.unlockedColor = kUnlocked;
        view.collectedColor = kCollected;
        // The bar hangs off the tile's left edge and fills 40 of the 43 units to the previous
        // tile. Tiles 0 and 4 begin a row, have no neighbour on the left and leave `connection`
        // unassigned.
        if (i % 4 != 0)
            view.connection = &LayoutHelpers::AddImage(
                LayoutHelpers::Child(tile, "Connection", {0, 0.5f}, {-22, 0}, {40, 6}), "",
                kLocked);
        view.rewardTMP = &Text(tile, "Reward", {0.5f, 1}, {0, 14}, {110, 26}, 20);
        view.costTMP = &Text(tile, "Cost", {0.5f, 0}, {0, -14}, {110, 26}, 20);
        view.statusTMP = &Text(tile, "Status", {0.5f, 0}, {0, -40}, {110, 26}, 18);
        view.statusTMP->object().SetActive(false);
    }
}

// Builds the three bundle tiles side by side along the window's bottom edge. `Limit` is the
// event's own limit component; it must offer `type`, `limitTMP` and `canvasGroup`, which are set
// below.
template <class Limit>
void Bundles(SceneObject& window, const EventLook& look) {
    static constexpr std::array<const char*, 3> kTitles{"EventBundleSmall", "EventBundleBig",
                                                        "EventBundleHuge"};
    for (int i = 0; i < 3; ++i) {
        // i = 0, 1 and 2 give x = -150, 0 and 150, so tiles 140 wide stand 10 apart.
        SceneObject& o = LayoutHelpers::Child(window, std::string("Bundle") + kTitles[i], {0.5f, 0},
                                              {-150.f + 150.f * i, 150}, {140, 110});
        // Kept inactive while its components are added and wired, and switched on at the end, so
        // the tile is not active with its product id, price label or limit type still missing.
        o.SetActive(false);
        o.AddComponent<engine::ui::Image>().color = kPanel;
        o.AddComponent<engine::ui::Button>();
        DialogLayout::AddTerm(LayoutHelpers::Child(o, "Title", {0.5f, 1}, {0, -20}, {136, 30}),
                              "Shop", kTitles[i], 18);
        auto& store = o.AddComponent<platform::StorePurchaseButton>();
        // The product id is the app's identifier, a dot and the bundle name, so Halloween's first
        // tile ends in .small_halloween. A changed app identifier changes the ids too.
        store.productId = std::string(platform::AppInfo::Identifier()) + "." + look.bundles[i];
        store.priceLabel = &Text(o, "Price", {0.5f, 0}, {0, 46}, {136, 26}, 20);
        o.AddComponent<ShopItemView>();
        auto& limit = o.AddComponent<Limit>();
        limit.type = i;
        limit.limitTMP = &Text(o, "Limit", {0.5f, 0}, {0, 16}, {136, 24}, 16);
        limit.canvasGroup = &o.AddComponent<engine::ui::CanvasGroup>();
        o.SetActive(true);
    }
}

// Builds one event's popup on `layer` and returns its window for the toggle to refer to. Nothing
// here ties the four classes to `look`, so the caller must pass a set from the same event. `Popup`
// needs a PressedInfo method for the information button.
template <class Popup, class Deadline, class Total, class Limit>
SceneObject& BuildPopup(SceneObject& layer, const EventLook& look) {
    SceneObject& window =
        DialogLayout::Build(layer, std::string(look.name) + "EventPopup", "", "", true);
    engine::ui::RectOf(window).sizeDelta = {500, 760};
    // Added before the info button, whose click handler is bound to this component's address.
    auto& popup = window.AddComponent<Popup>();
    DialogLayout::AddCloseButton(window);
    DialogLayout::AddTerm(LayoutHelpers::Child(window, "Heading", {0.5f, 1}, {0, -40}, {360, 44}),
                          "Menu", look.menuKey, 32);

    SceneObject& info = LayoutHelpers::Child(window, "Info", {0, 1}, {40, -40}, {48, 48});
    info.AddComponent<engine::ui::Image>().color = kPanel;
    info.AddComponent<engine::ui::Button>().onClick.Add(&popup, &Popup::PressedInfo);
    DialogLayout::AddLabel(LayoutHelpers::Child(info, "Mark", {0.5f, 0.5f}, {0, 0}, {48, 48}),
                           "<b>?</b>", 28);

    SceneObject& deadline =
        LayoutHelpers::Child(window, "Deadline", {0.5f, 1}, {0, -96}, {440, 60});
    DialogLayout::AddLabel(deadline, "", 24);
    // Gets no label pointer, unlike the milestone views; the label is added to the same object
    // first. The total's amount below is built the same way.
    deadline.AddComponent<Deadline>();

    SceneObject& totalRow = LayoutHelpers::Child(window, "Total", {0.5f, 1}, {0, -150}, {240, 48});
    LayoutHelpers::AddImage(LayoutHelpers::Child(totalRow, "Icon", {0, 0.5f}, {24, 0}, {40, 40}),
                            look.currencySprite, look.tint);
    SceneObject& amount =
        LayoutHelpers::Child(totalRow, "Amount", {0.5f, 0.5f}, {24, 0}, {180, 44});
    DialogLayout::AddLabel(amount, "", 30);
    amount.AddComponent<Total>();

    Milestones(window, look);
    Bundles<Limit>(window, look);
    return window;
}

template <class Toggle>
// A small entry in the page's right corner below its top row, where the map leaves room.
void BuildToggle(SceneObject& page, SceneObject& popup, const EventLook& look, float x) {
    SceneObject& entry = LayoutHelpers::Child(page, std::string(look.name) + "EventToggle", {1, 1},
                                              {x, -186}, {84, 72});
    entry.AddComponent<engine::ui::Image>().color = kPanel;
    entry.AddComponent<engine::ui::Button>();
    LayoutHelpers::AddImage(LayoutHelpers::Child(entry, "Icon", {0.5f, 0.5f}, {0, 9}, {40, 40}),
                            look.currencySprite, look.tint);
    DialogLayout::AddTerm(LayoutHelpers::Child(entry, "Caption", {0.5f, 0}, {0, 11}, {84, 22}),
                          "Menu", look.menuKey, 16);
    SceneObject& badge = LayoutHelpers::Child(entry, "Badge", {1, 1}, {-10, -10}, {22, 22});
    LayoutHelpers::AddImage(badge, "", Color::FromBytes(220, 60, 60));
    badge.SetActive(false);
    auto& toggle = entry.AddComponent<Toggle>();
    toggle.popup = &popup;
    toggle.notification = &badge;
}

}  // namespace

void EventScreens::Build(engine::Scene& scene, SceneObject& canvas) {
    scene.CreateObject("HalloweenEventController").AddComponent<HalloweenEventController>();
    scene.CreateObject("ChristmasEventController").AddComponent<ChristmasEventController>();
    SceneObject* layer = canvas.Find("HomePopups");
    SceneObject* page = canvas.Find("Pages/Content/CampaignPage");
    // Both are needed: without the page the popups would have no toggles, and without the layer
    // the toggles would have no popups to point at, so a missing one skips the interface of both
    // events.
    if (!layer || !page) return;
    SceneObject& halloween =
        BuildPopup<HalloweenEventPopup, HalloweenDeadline, HalloweenTotalPumpkins, LimitShopItem>(
            *layer, kHalloween);
    SceneObject& christmas =
        BuildPopup<ChristmasEventPopup, ChristmasDeadline, ChristmasTotalCookies,
                   ChristmasLimitShopItem>(*layer, kChristmas);
    // The offsets are 92 apart and the entries 84 wide, which leaves 8 between the two toggles.
    BuildToggle<HalloweenEventToggle>(*page, halloween, kHalloween, -144);
    BuildToggle<ChristmasEventToggle>(*page, christmas, kChristmas, -52);
}

}  // namespace dusk
