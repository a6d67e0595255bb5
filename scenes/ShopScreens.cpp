/*
 * Builds the shop's screens in code: the scrolling shop page, the piggy bank popup with its button
 * badge, and the battle pass popup with its entry button. Small helpers make labels, tiles,
 * sections and grids, and the builders put them together and hand pointers to the parts to view
 * components that run them later. Tiles that ShopView creates itself go through names: Register
 * ties a name to a builder function, and BuildPage gives ShopView those names. Purchasable entries
 * are wired while inactive, store component first, then activated. ShowOneTimeProduct later finds
 * a tile by the object names used while building, so those names are part of the contract.
 */
#include "scenes/ShopScreens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/config/CatalogConfiguration.h"
#include "core/text/Label_i2L.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "liveops/ChildTargetTag.h"
#include "liveops/HighlightTarget.h"
#include "platform/Json.h"
#include "platform/app/AppInfo.h"
#include "platform/store/StorePurchaseButton.h"
#include "scenes/SpecialOffersScreens.h"
#include "shop/BattlePassButton.h"
#include "shop/BattlePassPremiumPopupView.h"
#include "shop/BloodShopButton.h"
#include "shop/BundleLabels.h"
#include "shop/ChestGiftView.h"
#include "shop/FirstPurchaseView.h"
#include "shop/MonthlyShopItem.h"
#include "shop/NonConsumableShopItem.h"
#include "shop/PiggyBankPopupView.h"
#include "shop/PiggyBankViews.h"
#include "shop/ShopItemView.h"
#include "shop/ShopItemViewDefaultText.h"
#include "shop/ShopView.h"
#include "ui/ContentFitterRefresh.h"
#include "ui/DialogLayout.h"
#include "ui/GUIManager.h"
#include "ui/ImageAnimationUI.h"
#include "ui/LayoutHelpers.h"
#include "ui/LoadingController.h"
#include "ui/PageHelper.h"
#include "ui/StyleGuide.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::TextAlign;
using engine::Vec2;
using PageAction = PageHelper::PageAction;

// Prefab names shared by two places: Register files a builder under them and BuildPage passes them
// to ShopView. A name handed over without a registered builder has nothing behind it.
constexpr const char* kDailyTile = "Shop/DailyGiftTile";
constexpr const char* kDealCurrency = "Shop/DealCurrency";
constexpr const char* kDealItem = "Shop/DealItem";
constexpr std::array<const char*, 3> kValuePacks{"Shop/ValuePack1", "Shop/ValuePack2",
                                                 "Shop/ValuePack3"};
constexpr Color kPanel = Color::FromBytes(52, 34, 78);
constexpr Color kHeader = Color::FromBytes(200, 180, 240);

// The page is laid out from fixed numbers, measured down from the content's top. Three 166-wide
// cells with two gaps of 10 take 518 of the 540 width.
constexpr float kWidth = 540;
constexpr float kCell = 166;
// Room for three deal rows: a 176-high cell plus the grid's gap of 10 gives 186 a row, 558 in all.
constexpr float kDealsTop = 70, kDealsHeight = 3 * 186;
// Tops follow from the section above plus 60, of which 50 hold the header: 70 + 558 + 60 = 688
// here, then 958, 1228 and 1768 for the later ones. Changing one height moves everything below it.
constexpr float kValueTop = kDealsTop + kDealsHeight + 60, kValueHeight = 210;
constexpr float kMonthlyTop = kValueTop + kValueHeight + 60, kMonthlyHeight = 210;
constexpr float kBloodTop = kMonthlyTop + kMonthlyHeight + 60, kBloodHeight = 3 * 150 + 30;
constexpr float kOneTimeTop = kBloodTop + kBloodHeight + 60, kOneTimeHeight = 3 * 92 + 30;
// Comes to 1768 + 306 + 30 = 2104. It sets how far the page scrolls, so a section added below
// needs its height counted in.
constexpr float kContentHeight = kOneTimeTop + kOneTimeHeight + 30;

// The full store id is the app's identifier, a dot and the name, so the names in the tables below
// have to match the store's entries letter for letter.
std::string ProductId(const char* name) {
    return std::string(platform::AppInfo::Identifier()) + "." + name;
}

// Makes a label whose words come from a localisation sheet and key. The label itself starts empty
// and the Label_i2L component beside it holds the link, which callers can fetch from the same
// object.
engine::ui::Label& Term(SceneObject& o, const char* sheet, const char* key, float size,
                        Color color = Color::White()) {
    engine::ui::Label& label = DialogLayout::AddLabel(o, "", size);
    label.color = color;
    auto& i2l = o.AddComponent<Label_i2L>();
    i2l.label = &label;
    i2l.sheet = sheet;
    i2l.key = key;
    return label;
}

// Makes an empty label on a new child object, for text that a view or a store component fills in
// later.
engine::ui::Label& Text(SceneObject& parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size,
                        float fontSize) {
    return DialogLayout::AddLabel(LayoutHelpers::Child(parent, name, anchor, at, size), "",
                                  fontSize);
}

// A purchasable tile: a panel button with an icon, a title, an amount and a price, and the
// "bought" overlay. The entry view goes on the tile itself.
ShopItemView& Tile(SceneObject& o, const std::string& sprite, Color tint) {
    // Callers pass an inactive object and activate it when their wiring is done. A store
    // component, where there is one, has to be on the object before this call, because the entry
    // view added below looks for it when created.
    o.AddComponent<engine::ui::Image>().color = kPanel;
    o.AddComponent<engine::ui::Button>();
    LayoutHelpers::AddImage(LayoutHelpers::Child(o, "Icon", {0.5f, 1}, {0, -40}, {56, 56}), sprite,
                            tint);
    auto& view = o.AddComponent<ShopItemView>();
    view.TitleTMP = &Text(o, "Title", {0.5f, 1}, {0, -88}, {158, 28}, 18);
    view.AmountTMP = &Text(o, "Amount", {0.5f, 0}, {0, 56}, {158, 24}, 18);
    view.PriceText = &Text(o, "Price", {0.5f, 0}, {0, 22}, {158, 28}, 20);
    // The catalogue's value badge, hidden for an entry without a value.
    SceneObject& badge = LayoutHelpers::Child(o, "Value", {1, 1}, {-52, -14}, {100, 24});
    badge.AddComponent<engine::ui::Image>().color = Color::FromBytes(200, 40, 60);
    view.ValueTMP = &Text(badge, "Text", {0.5f, 0.5f}, {0, 0}, {100, 24}, 15);
    // Keeps the value on one line in its 100-wide badge.
    view.ValueTMP->wordWrap = false;
    SceneObject& collected =
        LayoutHelpers::Child(o, "Collected", {0.5f, 0.5f}, {0, 0}, {kCell, 176});
    collected.AddComponent<engine::ui::Image>().color = Color::FromBytes(0, 0, 0, 150);
    Term(LayoutHelpers::Child(collected, "Text", {0.5f, 0.5f}, {0, 0}, {150, 40}), "Shop", "Bought",
         22);
    // Hidden at first; the view gets the pointer so that it can show the overlay.
    collected.SetActive(false);
    view.Collected = &collected;
    return view;
}

// A deal's template: the root the shop tags "Deal", the entry below it, where a purchase looks
// for the tag that says which deal was bought.
void DealTemplate(SceneObject& root, const std::string& sprite) {
    engine::ui::RectOf(root).sizeDelta = {kCell, 176};
    SceneObject& o = LayoutHelpers::Child(root, "Entry", {0.5f, 0.5f}, {0, 0}, {kCell, 176});
    // Held inactive while Tile adds the view and fills its label pointers, so the entry does not
    // start half wired.
    o.SetActive(false);
    Tile(o, sprite, Color::White());
    o.SetActive(true);
}

// A value pack's template: a root tagged "Value Pack" holding the store entry of its product.
void ValuePackTemplate(SceneObject& root, int index) {
    // Indexed without a check, so index must be 0, 1 or 2. Register passes positions in
    // kValuePacks, which has the same length and order.
    static constexpr std::array<const char*, 3> kProducts{"value_pack_1", "value_pack_2",
                                                          "value_pack_3"};
    root.tag = "Value Pack";
    engine::ui::RectOf(root).sizeDelta = {kCell, 200};
    SceneObject& o = LayoutHelpers::Child(root, "Entry", {0.5f, 0.5f}, {0, 0}, {kCell, 200});
    o.SetActive(false);
    // Added before Tile, whose entry view looks for the store component when it is created.
    auto& store = o.AddComponent<platform::StorePurchaseButton>();
    store.productId = ProductId(kProducts[static_cast<size_t>(index)]);
    ShopItemView& view = Tile(o, "Chest", Color::FromBytes(255, 210, 120));
    // The price label exists only after Tile has run, so the store component gets it here. Both
    // components then point to the same label.
    store.priceLabel = view.PriceText;
    // Index 1, for example, gives "Value Pack II" and the product value_pack_2.
    view.Title = "Value Pack " + std::string(index == 0 ? "I" : index == 1 ? "II" : "III");
    o.SetActive(true);
}

// The free gift's tile that leads every day's deals: it claims the daily gift (after an ad once
// the free claims are used), which the gift-chest reveal then shows.
void DailyTile(SceneObject& root) {
    engine::ui::RectOf(root).sizeDelta = {kCell, 176};
    root.AddComponent<engine::ui::Image>().color = kPanel;
    // Inactive until the gift view has its button and the icon its frames.
    root.SetActive(false);
    // The right side of the assignment runs first, so the button is already on the object when the
    // gift view is added.
    root.AddComponent<ChestGiftView>().button = &root.AddComponent<engine::ui::Button>();
    // The gift's chest peeks open now and then, so the free tile catches the eye.
    SceneObject& icon = LayoutHelpers::Child(root, "Icon", {0.5f, 0.5f}, {0, 14}, {64, 64});
    LayoutHelpers::AddImage(icon, "GiftChestClosed", Color::White());
    auto& peek = icon.AddComponent<ImageAnimationUI>();
    // The closed sprite fills three of the four frames, so the chest is open for one step in each
    // round.
    peek.Frames = {"GiftChestClosed", "GiftChestClosed", "GiftChestClosed", "GiftChestOpen"};
    peek.Rate = 0.4f;
    root.SetActive(true);
    Term(LayoutHelpers::Child(root, "Title", {0.5f, 0}, {0, 30}, {158, 30}), "Shop", "FreeGift",
         20);
}

// Top is the distance down from the content's top, while a child is placed by its centre, hence
// the half height. The deals pass top 20 and height 608, which puts the centre at -324. The title
// is a child of the content, not of the section, and its name is the section's name plus "Title".
SceneObject& Section(SceneObject& content, const char* name, const char* titleKey, float top,
                     float height) {
    SceneObject& section =
        LayoutHelpers::Child(content, name, {0.5f, 1}, {0, -top - height / 2}, {kWidth, height});
    Term(LayoutHelpers::Child(content, std::string(name) + "Title", {0.5f, 1}, {-120, -top - 25},
                              {280, 40}),
         "Shop", titleKey, 26, kHeader);
    return section;
}

// A section whose header counts down to the section's next change.
template <class Label>
SceneObject& CountdownSection(SceneObject& content, const char* name, const char* titleKey,
                              float top, float height) {
    SceneObject& section = Section(content, name, titleKey, top, height);
    // Finds the header by the name Section has just given it. The result is used without a null
    // check, so the two names must change together.
    CountdownHeader<Label>(*content.Find(std::string(name) + "Title"));
    return section;
}

// Adds a list that fills its parent and lays out its children in a fixed number of columns. Rows
// that leave width over are centred: 518 in 540 leaves 11 on both sides.
SceneObject& Grid(SceneObject& section, const char* name, int columns, Vec2 cell) {
    SceneObject& list = section.CreateChild(name);
    engine::ui::RectOf(list).Stretch();
    auto& grid = list.AddComponent<engine::ui::GridLayoutGroup>();
    grid.cellSize = cell;
    grid.spacing = {10, 10};
    grid.constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = columns;
    grid.childAlignment = engine::ui::ChildAlignment::Top;
    return list;
}

// The deal slots and their pools, from data.
struct ShopDealsAsset {
    std::vector<ShopView::ShopDeal> ShopDeals;
};
DUSK_RECORD(ShopDealsAsset, "ShopDealsAsset", (), (ShopDeals))

std::vector<ShopView::ShopDeal> LoadDeals() {
    // All or nothing: the list is returned only if the whole file reads. A missing or malformed
    // file is logged and gives an empty list, so the rest of the page is still built.
    try {
        ShopDealsAsset asset;
        platform::json::Read(engine::Resources::ReadText("Shop/ShopDeals.json"), asset);
        return asset.ShopDeals;
    } catch (const std::exception& e) {
        engine::Log::Error("Shop: the deals do not read ({}); none are offered", e.what());
        return {};
    }
}

// Lays the packs out in two columns by hand, without a grid, and gives them their own labels
// instead of using Tile.
void BloodPacks(SceneObject& section, PageHelper& pages) {
    struct Pack {
        PageAction action;
        const char* name;
        const char* product;
    };
    // The name serves twice, as the object's name and as the caption's key in the "Shop" sheet.
    // The product is the part of the store id after the app's identifier.
    static constexpr std::array<Pack, 6> kPacks{{
        {PageAction::Shop_Blood_Small_Dose, "BloodSmallDose", "small_blod_dose"},
        {PageAction::Shop_Blood_Small_Vial, "BloodSmallVial", "small_blod_vial"},
        {PageAction::Shop_Blood_Vial_Pack, "BloodVialPack", "pack_of_blood_vials"},
        {PageAction::Shop_Blood_Royal, "BloodRoyal", "royal_blood"},
        {PageAction::Shop_Blood_Royal_Pack, "BloodRoyalPack", "royal_blood_pack"},
        {PageAction::Shop_Blood_Bloodbath, "BloodBloodbath", "blood_bath"},
    }};
    for (size_t i = 0; i < kPacks.size(); ++i) {
        // Even indexes go left and odd ones right, with a new row after two. Pack 3 lands at x 122
        // and y -250, the second row's right side.
        const float x = i % 2 == 0 ? -122.f : 122.f;
        const float y = -100.f - static_cast<float>(i / 2) * 150.f;
        SceneObject& o =
            LayoutHelpers::Child(section, kPacks[i].name, {0.5f, 1}, {x, y}, {220, 132});
        o.AddComponent<engine::ui::Image>().color = kPanel;
        engine::ui::Button& button = o.AddComponent<engine::ui::Button>();
        LayoutHelpers::AddImage(LayoutHelpers::Child(o, "Icon", {0.5f, 0.5f}, {0, 26}, {52, 52}),
                                StyleGuide::CurrencySprite(CurrencyType::Blood),
                                StyleGuide::CurrencyColor(CurrencyType::Blood));
        Term(LayoutHelpers::Child(o, "Caption", {0.5f, 0}, {0, 44}, {210, 30}), "Shop",
             kPacks[i].name, 20);
        SceneObject& price = LayoutHelpers::Child(o, "Price", {0.5f, 0}, {0, 16}, {210, 28});
        // Wired while inactive, so the entry finds its store component when created.
        o.SetActive(false);
        auto& store = o.AddComponent<platform::StorePurchaseButton>();
        store.productId = ProductId(kPacks[i].product);
        // The store component alone gets the price label; the entry view added next is left
        // without label pointers.
        store.priceLabel = &DialogLayout::AddLabel(price, "", 20);
        o.AddComponent<ShopItemView>();
        // No second purchase while the store's wait overlay is up.
        if (LoadingController* loading = LoadingController::Instance())
            o.AddComponent<BloodShopButton>().Background = loading->container;
        else
            o.AddComponent<BloodShopButton>();
        o.SetActive(true);
        SceneObject& badge = LayoutHelpers::Child(o, "FirstPurchase", {1, 1}, {-40, -14}, {76, 26});
        badge.AddComponent<engine::ui::Image>().color = Color::FromBytes(200, 40, 60);
        Term(LayoutHelpers::Child(badge, "Text", {0.5f, 0.5f}, {0, 0}, {76, 26}), "Shop",
             "FirstPurchaseBonus", 16);
        // Added after the entry is active, since the badge is a child with its own component and
        // takes no part in the entry's lookup of its store.
        badge.AddComponent<FirstPurchaseView>().Type = CurrencyType::Blood;
        // No click handler is set here. The page helper receives the button together with its
        // action, so a new pack needs its own PageAction value.
        pages.buttons.push_back({PageHelper::Page::Shop, kPacks[i].action, &button});
    }
}

// The offers sold once a month, each under a root tagged with its offer.
void MonthlyPacks(SceneObject& list) {
    struct Pack {
        const char* tag;
        const char* product;
        const char* titleKey;
        const char* sprite;
    };
    // The tag goes both on the root and on the MonthlyShopItem below it, so the two agree by
    // coming from one field.
    static constexpr std::array<Pack, 3> kPacks{{
        {"Luxury Pack", "luxury_pack", "Shop/LuxuryPack", "Chest"},
        {"Selection Chest", "selection_chest", "Shop/SelectionChest", "Chest"},
        {"Extravagant Chest", "extravagant_chest", "Shop/ExtravagantChest", "Chest"},
    }};
    for (const Pack& pack : kPacks) {
        SceneObject& root = list.CreateChild(pack.product);
        root.tag = pack.tag;
        engine::ui::RectOf(root).sizeDelta = {kCell, 200};
        SceneObject& o = LayoutHelpers::Child(root, "Entry", {0.5f, 0.5f}, {0, 0}, {kCell, 200});
        o.SetActive(false);
        // Same order as for the value packs: store component, then Tile, then the price label that
        // Tile made.
        auto& store = o.AddComponent<platform::StorePurchaseButton>();
        store.productId = ProductId(pack.product);
        ShopItemView& view = Tile(o, pack.sprite, Color::FromBytes(230, 120, 200));
        store.priceLabel = view.PriceText;
        // A localisation path of sheet and key in one string, unlike the value packs, which set a
        // finished Title.
        view.LocalizationString = pack.titleKey;
        o.AddComponent<MonthlyShopItem>().Tag = pack.tag;
        o.SetActive(true);
    }
}

// Places the lasting purchases in two columns by hand. The fifth one stands alone on the left of
// the third row, at x -122 and y -264.
void OneTimeProducts(SceneObject& section) {
    // The second string is the title's key and also the object's name. ShowOneTimeProduct takes
    // that name as its argument, so renaming one here means changing its callers too.
    static constexpr std::array<std::pair<const char*, const char*>, 5> kProducts{{
        {"remove_ads", "RemoveAds"},
        {"extend_offline_earnings", "ExtendOffline"},
        {"reliquary_premium", "ReliquaryPremium"},
        {"blood_rite", "BloodRite"},
        {"blood_sacrament", "BloodSacrament"},
    }};
    for (size_t i = 0; i < kProducts.size(); ++i) {
        const float x = i % 2 == 0 ? -122.f : 122.f;
        const float y = -80.f - static_cast<float>(i / 2) * 92.f;
        SceneObject& o =
            LayoutHelpers::Child(section, kProducts[i].second, {0.5f, 1}, {x, y}, {236, 80});
        // Stays inactive until the store component, the view and the owned overlay are joined up.
        o.SetActive(false);
        o.AddComponent<engine::ui::Image>().color = kPanel;
        o.AddComponent<engine::ui::Button>();
        Term(LayoutHelpers::Child(o, "Title", {0.5f, 1}, {0, -22}, {226, 30}), "Shop",
             kProducts[i].second, 20);
        auto& store = o.AddComponent<platform::StorePurchaseButton>();
        store.productId = ProductId(kProducts[i].first);
        store.priceLabel = &Text(o, "Price", {0.5f, 0}, {0, 20}, {226, 28}, 20);
        auto& view = o.AddComponent<ShopItemView>();
        SceneObject& owned = LayoutHelpers::Child(o, "Collected", {0.5f, 0.5f}, {0, 0}, {236, 80});
        owned.AddComponent<engine::ui::Image>().color = Color::FromBytes(0, 0, 0, 150);
        owned.SetActive(false);
        view.Collected = &owned;
        // Goes on last, when the entry view and its overlay are already in place.
        o.AddComponent<NonConsumableShopItem>();
        o.SetActive(true);
    }
}

}  // namespace

// Opens the shop and scrolls to a one-time product, named as in OneTimeProducts, such as
// "BloodRite". The path is spelled out from object names, so "Scroll", "Content" and "OneTime" in
// BuildPage must stay as they are. Returns false if the tile or the page is not there.
bool ShopScreens::ShowOneTimeProduct(const std::string& tile) {
    // Each lookup passes a null on to the next, so a missing scene, canvas or page ends in the
    // single check below.
    engine::Scene* scene = engine::Scenes::Active();
    SceneObject* canvas = scene ? scene->FindRoot("HomeCanvas") : nullptr;
    SceneObject* scroll = canvas ? canvas->Find("Pages/Content/ShopPage/Scroll") : nullptr;
    SceneObject* entry = scroll ? scroll->Find("Content/OneTime/" + tile) : nullptr;
    auto* view = scroll ? scroll->GetComponent<engine::ui::ScrollView>() : nullptr;
    // Checked before the shop is opened, so a failed call leaves the player on the current page.
    if (!entry || !view || !view->content) return false;
    GUIManager::ShowShop();
    // How far the tile's top lies below the content's top, in the content's units.
    engine::Vec2 content[4], product[4];
    // Corners 0 and 1 span the content's height, and corner 1 is the top one, used for both the
    // content and the tile.
    view->content->GetScreenCorners(content);
    engine::ui::RectOf(*entry).GetScreenCorners(product);
    const float height = view->content->rect().height;
    // Screen size per layout unit. If 2104 units cover 1052 on screen, the scale is 0.5, and a
    // tile 879 below on screen is 1758 units down. A zero height or scale falls back to 1, which
    // avoids a division by zero.
    const float scale = height > 0 ? std::abs(content[1].y - content[0].y) / height : 1;
    const float below = std::abs(content[1].y - product[1].y) / (scale > 0 ? scale : 1);
    constexpr float kAbove = 60;  // room for the section's title
    // The furthest scroll that still fills the viewport. Content shorter than the viewport gives
    // 0, which also keeps the clamp's upper bound from falling below its lower one.
    const float most = std::max(0.f, height - engine::ui::RectOf(*scroll).rect().height);
    // The content hangs from its top edge, so its y equals the distance scrolled. With 2104 units
    // in an 800-high viewport, a tile at 1758 asks for 1698 and gets 1304, the end of the list.
    // The x is kept.
    view->content->SetAnchoredPosition(
        {view->content->anchoredPosition().x, std::clamp(below - kAbove, 0.f, most)});
    // Ends any scrolling still under way, which would otherwise carry the content off the new
    // position.
    view->StopMovement();
    return true;
}

// Registers the builders for the tiles that ShopView creates by name. Nothing is built here; the
// functions run when a prefab is asked for.
void ShopScreens::Register() {
    engine::Prefabs::Register(kDailyTile, DailyTile);
    engine::Prefabs::Register(kDealCurrency, [](SceneObject& root) {
        DealTemplate(root, StyleGuide::CurrencySprite(CurrencyType::Nether));
    });
    engine::Prefabs::Register(kDealItem, [](SceneObject& root) { DealTemplate(root, "Chest"); });
    // The index is captured by value because the builder runs after this loop has ended.
    for (size_t i = 0; i < kValuePacks.size(); ++i)
        engine::Prefabs::Register(kValuePacks[i], [i](SceneObject& root) {
            ValuePackTemplate(root, static_cast<int>(i));
        });
}

// Fills the page from top to bottom and sets the fields ShopView works with: its lists, labels,
// refresh button, prefab names and deal data. The deal and value lists are left empty for
// ShopView, while the monthly, blood and one-time entries are built here once.
void ShopScreens::BuildPage(SceneObject& page, ShopView& shop, PageHelper& pages) {
    // A page built without the game's registration (a test's) still draws its entries.
    if (!engine::Prefabs::Exists(kDealCurrency)) Register();
    // Below the title and the daily gift's strip.
    SceneObject& scroll = page.CreateChild("Scroll");
    auto& viewport = engine::ui::RectOf(scroll);
    viewport.anchorMin = {0, 0};
    viewport.anchorMax = {1, 1};
    // Height shrinks by 220 and the centre moves down 110, so the whole cut falls at the top. On a
    // page 1000 high the viewport is the lower 780.
    viewport.sizeDelta = {0, -220};
    viewport.SetAnchoredPosition({0, -110});
    scroll.AddComponent<engine::ui::RectMask>();
    auto& view = scroll.AddComponent<engine::ui::ScrollView>();
    view.horizontal = false;
    SceneObject& content = scroll.CreateChild("Content");
    auto& crt = engine::ui::RectOf(content);
    // Anchored and pivoted at the top centre, so position 0 shows the start of the page and a
    // larger y scrolls down. ShowOneTimeProduct relies on this.
    crt.anchorMin = {0.5f, 1};
    crt.anchorMax = {0.5f, 1};
    crt.pivot = {0.5f, 1};
    crt.sizeDelta = {kWidth, kContentHeight};
    crt.SetAnchoredPosition({0, 0});
    view.content = &crt;

    SceneObject& deals = CountdownSection<DailyBundlesLabel>(content, "Deals", "DailyDeals",
                                                             kDealsTop - 50, kDealsHeight + 50);
    shop.StockTMP = &Text(deals, "Stock", {1, 1}, {-150, -22}, {170, 30}, 18);
    shop.StockTMP->text = "{0}";
    SceneObject& refresh = LayoutHelpers::Child(deals, "Refresh", {1, 1}, {-60, -22}, {100, 44});
    refresh.AddComponent<engine::ui::Image>().color = Color::FromBytes(106, 70, 160);
    shop.DailyDealsRefreshBtn = &refresh.AddComponent<engine::ui::Button>();
    // Holds a Ref and tests it, so a click after the shop view is gone does nothing.
    shop.DailyDealsRefreshBtn->onClick.AddLambda([s = engine::Ref<ShopView>(&shop)] {
        if (s) s->ResetDailyDeals();
    });
    shop.DailyDealsRefreshText = &DialogLayout::AddLabel(refresh, "", 14);
    // Sits at the section's bottom and is 50 shorter than the section, which leaves that strip for
    // the header, the stock label and the refresh button.
    SceneObject& dealsBody = LayoutHelpers::Child(deals, "Body", {0.5f, 0}, {0, kDealsHeight / 2},
                                                  {kWidth, kDealsHeight});
    // Nine cells fit: three rows of 176 and two gaps make 548 of the 558 available.
    shop.DealsContent = &Grid(dealsBody, "List", 3, {kCell, 176});
    // The day's gift leads the deals; the tutorial finds it, made anew each day, by this tag.
    auto& gift = shop.DealsContent->AddComponent<tutorial::ChildTargetTag>();
    gift.content = &engine::ui::RectOf(*shop.DealsContent);
    // Points at the list's first child, so the daily gift has to stay in front of the deals.
    gift.Index = 0;
    gift.lookForButton = true;
    gift.Type = &engine::Resources::Load<tutorial::HighlightTarget>(kDailyGiftTarget);
    shop.DailyPrefab = kDailyTile;
    shop.CurrencyPrefab = kDealCurrency;
    // Chests and equipment share one template; currency deals have their own.
    shop.ShopPrefabs = {{ItemType::Chest, kDealItem}, {ItemType::Equipment, kDealItem}};
    shop.ShopDeals = LoadDeals();
    shop.CatalogConfiguration =
        engine::Resources::TryLoad<CatalogConfiguration>("Shop/CatalogConfiguration");

    SceneObject& value = CountdownSection<ValueBundlesLabel>(content, "ValuePacks", "WeekendDeals",
                                                             kValueTop - 50, kValueHeight + 50);
    SceneObject& valueBody = LayoutHelpers::Child(value, "Body", {0.5f, 0}, {0, kValueHeight / 2},
                                                  {kWidth, kValueHeight});
    shop.ValueContent = &Grid(valueBody, "List", 3, {kCell, 200});
    // The order carries over: the first name builds pack I, the last pack III.
    shop.ValueBundlePrefabs.assign(kValuePacks.begin(), kValuePacks.end());

    SceneObject& monthly = CountdownSection<MonthlyBundlesLabel>(
        content, "MonthlyPacks", "MonthlyBundles", kMonthlyTop - 50, kMonthlyHeight + 50);
    MonthlyPacks(Grid(LayoutHelpers::Child(monthly, "Body", {0.5f, 0}, {0, kMonthlyHeight / 2},
                                           {kWidth, kMonthlyHeight}),
                      "List", 3, {kCell, 200}));

    BloodPacks(Section(content, "BloodPacks", "BloodPacks", kBloodTop - 50, kBloodHeight + 50),
               pages);
    // The section's name is part of the path that ShowOneTimeProduct searches.
    OneTimeProducts(Section(content, "OneTime", "OneTime", kOneTimeTop - 50, kOneTimeHeight + 50));
    SpecialOffersScreens::AddStarterSection(content, shop);
    // The sections' grids take their places at once, inner ones first, so the first frame and a
    // scroll to an entry find every entry where it stays.
    content.AddComponent<ContentFitterRefresh>();
}

SceneObject& ShopScreens::BuildPiggyBankPopup(SceneObject& layer) {
    SceneObject& window = DialogLayout::Build(layer, "PiggyBankPopup", "", "", true);
    DialogLayout::AddCloseButton(window);
    Term(LayoutHelpers::Child(window, "Title", {0.5f, 1}, {0, -60}, {400, 50}), "Menu", "PiggyBank",
         32);
    LayoutHelpers::AddImage(LayoutHelpers::Child(window, "Jar", {0.5f, 1}, {0, -170}, {120, 120}),
                            "PiggyBank", Color::White());
    auto& view = window.AddComponent<PiggyBankPopupView>();
    view.bloodTMP = &Text(window, "Blood", {0.5f, 1}, {0, -260}, {400, 40}, 28);
    // The level's number after its word, so it reads as a level.
    Term(LayoutHelpers::Child(window, "LevelCaption", {0.5f, 1}, {-30, -300}, {140, 30}),
         "ArmoryView", "Level", 20);
    view.levelTMP = &Text(window, "Level", {0.5f, 1}, {50, -300}, {60, 30}, 20);
    // The capacity's sizes are those of a layout twice this one's: laid out at that size and
    // shown at half, this level's line (size 55) stands over the next level's.
    view.capacityTMP = &Text(window, "Capacity", {0.5f, 1}, {0, -370}, {880, 200}, 40);
    // Shrinks the box from 880 by 200 to 440 by 100 on screen, and a line of size 55 to 27.5.
    view.capacityTMP->object().transform().SetLocalScale({0.5f, 0.5f, 1});
    view.infoTMP = &Text(window, "Info", {0.5f, 1}, {0, -456}, {420, 60}, 18);
    SceneObject& full = LayoutHelpers::Child(window, "Full", {0.5f, 1}, {90, -150}, {80, 32});
    full.AddComponent<engine::ui::Image>().color = Color::FromBytes(200, 40, 60);
    Term(LayoutHelpers::Child(full, "Text", {0.5f, 0.5f}, {0, 0}, {80, 32}), "Shop", "PiggyFull",
         16);
    // Starts hidden and is handed to the view, which decides when the jar counts as full.
    full.SetActive(false);
    view.fullRef = &full;
    SceneObject& buy = LayoutHelpers::Child(window, "Buy", {0.5f, 0}, {0, 80}, {260, 64});
    // Inactive until the store component, the price label and the entry view are connected.
    buy.SetActive(false);
    buy.AddComponent<engine::ui::Image>().color = Color::FromBytes(60, 150, 80);
    view.buyBTN = &buy.AddComponent<engine::ui::Button>();
    auto& store = buy.AddComponent<platform::StorePurchaseButton>();
    store.productId = ProductId("piggy_bank");
    store.priceLabel = &Text(buy, "Price", {0.5f, 0.5f}, {0, 0}, {250, 56}, 20);
    auto& entry = buy.AddComponent<ShopItemViewDefaultText>();
    // The entry and the store component write to one and the same label.
    entry.PriceText = store.priceLabel;
    view.shopItemView = &entry;
    buy.SetActive(true);
    return window;
}

// Adds two signs to an existing button: a badge in the corner and a "full" strip at the top, with
// the components that switch them.
void ShopScreens::AddPiggyBankToggle(SceneObject& button) {
    // The notification view takes its first child as the badge.
    SceneObject& holder =
        LayoutHelpers::Child(button, "Notification", {1, 1}, {-14, -14}, {28, 28});
    SceneObject& badge = LayoutHelpers::Child(holder, "Badge", {0.5f, 0.5f}, {0, 0}, {28, 28});
    badge.AddComponent<engine::ui::Image>().color = Color::FromBytes(220, 40, 50);
    DialogLayout::AddLabel(LayoutHelpers::Child(badge, "Mark", {0.5f, 0.5f}, {0, 0}, {28, 28}), "!",
                           20);
    // The badge is hidden, not its holder, so the notification component on the holder stays
    // active and can bring the badge back.
    badge.SetActive(false);
    auto& notification = holder.AddComponent<PiggyBankNotificationView>();
    // A full jar also shows on the button itself.
    SceneObject& full = LayoutHelpers::Child(button, "Full", {0.5f, 1}, {0, -12}, {90, 22});
    full.AddComponent<engine::ui::Image>().color = Color::FromBytes(200, 40, 60);
    Term(LayoutHelpers::Child(full, "Text", {0.5f, 0.5f}, {0, 0}, {90, 22}), "Shop", "PiggyFull",
         14);
    button.AddComponent<PiggyBankShowWhenActiveView>().objects.emplace_back(&full);
    auto& toggle = button.AddComponent<PiggyBankToggleView>();
    toggle.piggyBankNotificationView = &notification;
}

// Builds the premium popup and returns it inactive: it is switched off before its view goes on and
// is not switched on again here, so showing it is left to others.
SceneObject& ShopScreens::BuildBattlePassPremiumPopup(SceneObject& layer) {
    SceneObject& window = DialogLayout::Build(layer, "BattlePassPremiumPopup", "", "", true);
    DialogLayout::AddCloseButton(window);
    Term(LayoutHelpers::Child(window, "Title", {0.5f, 1}, {0, -60}, {400, 50}), "Title",
         "BattlePass", 32);
    Term(LayoutHelpers::Child(window, "Premium", {0.5f, 1}, {0, -110}, {400, 36}), "Battlepass",
         "Premium", 24, kHeader);
    engine::ui::Image& preview = LayoutHelpers::AddImage(
        LayoutHelpers::Child(window, "Preview", {0.5f, 1}, {0, -200}, {110, 110}), "BattlePass",
        Color::FromBytes(230, 190, 90));
    engine::ui::Label& timer = Text(window, "Timer", {0.5f, 1}, {0, -335}, {400, 30}, 20);
    timer.color = kHeader;
    SceneObject& value = LayoutHelpers::Child(window, "Value", {0.5f, 1}, {0, -290}, {400, 40});
    // The term goes on the value object itself, not on a child, so the Label_i2L can be fetched
    // from it below.
    Term(value, "Battlepass", "Value", 28);
    // The popup finds its parts when created, so it goes on once they are built.
    window.SetActive(false);
    auto& view = window.AddComponent<battle_pass::BattlePassPremiumPopupView>();
    view.ValueI2L = value.GetComponent<Label_i2L>();
    view.Preview = &preview;
    view.Timer = &timer;
    // The four buttons take the same spot and are left inactive here. They share one place in the
    // window, so no more than one should be active at a time. The view receives them in this
    // order.
    for (const char* product :
         {"didozo_pass_a", "didozo_pass_b", "didozo_pass_c", "didozo_pass_d"}) {
        SceneObject& buy = LayoutHelpers::Child(window, product, {0.5f, 0}, {0, 80}, {260, 64});
        buy.SetActive(false);
        buy.AddComponent<engine::ui::Image>().color = Color::FromBytes(60, 150, 80);
        buy.AddComponent<engine::ui::Button>();
        auto& store = buy.AddComponent<platform::StorePurchaseButton>();
        store.productId = ProductId(product);
        store.priceLabel = &Text(buy, "Price", {0.5f, 0.5f}, {0, 0}, {250, 56}, 24);
        buy.AddComponent<ShopItemView>();
        view.Buttons.emplace_back(&buy);
    }
    return window;
}

// Builds the battle pass entry on the page and links it to the popup, which must already exist.
// The entry stays inactive until the view has all its parts.
SceneObject& ShopScreens::BuildBattlePassButton(SceneObject& page, SceneObject& popup) {
    SceneObject& entry =
        LayoutHelpers::Child(page, "BattlePassButton", {0.5f, 1}, {44, -110}, {230, 64});
    entry.SetActive(false);
    entry.AddComponent<engine::ui::Image>().color = kPanel;
    auto& button = entry.AddComponent<engine::ui::Button>();
    auto& view = entry.AddComponent<battle_pass::BattlePassButton>();
    // A press goes straight to the view's own method, so the view has to be on the object before
    // the handler is added.
    button.onClick.Add(&view, &battle_pass::BattlePassButton::PressedButton);
    view.BattlePassPopup = &popup;
    Term(LayoutHelpers::Child(entry, "Caption", {0, 1}, {148, -16}, {140, 24}), "Title",
         "BattlePass", 18);
    SceneObject& tier = LayoutHelpers::Child(entry, "Tier", {0, 0.5f}, {38, 0}, {60, 52});
    tier.AddComponent<engine::ui::Image>().color = Color::FromBytes(90, 60, 130);
    view.TierText = &Text(tier, "Text", {0.5f, 0.5f}, {0, 0}, {60, 52}, 28);
    SceneObject& progress = LayoutHelpers::Child(entry, "Progress", {0, 0}, {148, 17}, {140, 22});
    progress.AddComponent<engine::ui::Image>().color = Color::FromBytes(20, 8, 12);
    SceneObject& fill = progress.CreateChild("Fill");
    engine::ui::RectOf(fill).Stretch();
    // Dark enough that the white count over it stays readable.
    fill.AddComponent<engine::ui::Image>().color = Color::FromBytes(146, 88, 200);
    auto& slider = progress.AddComponent<engine::ui::Slider>();
    // The slider only displays progress; the player cannot drag it.
    slider.interactable = false;
    slider.fillRect = &engine::ui::RectOf(fill);
    view.Progress = &progress;
    view.ProgressSlider = &slider;
    view.ProgressText = &Text(progress, "Text", {0.5f, 0.5f}, {0, 0}, {140, 22}, 15);
    // A pattern with two slots, current and needed, not text to be shown as it stands.
    view.ProgressText->text = "{0}/{1}";
    // Claim, Max and the progress bar share the same centre, so they are alternatives. The bar
    // starts visible and the other two hidden, and the view switches between them.
    SceneObject& claim = LayoutHelpers::Child(entry, "Claim", {0, 0}, {148, 17}, {140, 24});
    claim.AddComponent<engine::ui::Image>().color = Color::FromBytes(60, 150, 80);
    Term(LayoutHelpers::Child(claim, "Text", {0.5f, 0.5f}, {0, 0}, {140, 24}), "Button", "Claim",
         18);
    claim.SetActive(false);
    view.Claim = &claim;
    SceneObject& max = LayoutHelpers::Child(entry, "Max", {0, 0}, {148, 17}, {140, 24});
    Term(max, "Common", "Max", 18, kHeader);
    max.SetActive(false);
    view.Max = &max;
    // Last step on purpose: the view first becomes active with its popup, labels, slider and state
    // objects all set.
    entry.SetActive(true);
    return entry;
}

}  // namespace dusk
