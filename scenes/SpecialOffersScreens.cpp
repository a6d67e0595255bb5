#include "scenes/SpecialOffersScreens.h"

#include <memory>
#include <string>

#include "core/components/ActiveStateEvents.h"
#include "core/text/Label_i2L.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "platform/app/AppInfo.h"
#include "platform/store/StorePurchaseButton.h"
#include "shop/BundleLabels.h"
#include "shop/ShopItemView.h"
#include "shop/ShopView.h"
#include "shop/VladSpecialDailyTimeLeft.h"
#include "shop/VladSpecialOffersManager.h"
#include "shop/VladSpecialOffersPopup.h"
#include "shop/VladSpecialOffersToggle.h"
#include "ui/DialogLayout.h"
#include "ui/LayoutHelpers.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

constexpr float kSectionHeight = 250;
constexpr Color kPanel = Color::FromBytes(52, 34, 78);
constexpr Color kStarterPanel = Color::FromBytes(96, 30, 52);
constexpr Color kHeader = Color::FromBytes(200, 180, 240);
constexpr Color kGold = Color::FromBytes(255, 210, 120);

std::string StarterProduct() {
    return std::string(platform::AppInfo::Identifier()) + ".starter_pack";
}

engine::ui::Label& Term(SceneObject& o, const char* key, float size, Color color = Color::White()) {
    engine::ui::Label& label = DialogLayout::AddLabel(o, "", size);
    label.color = color;
    auto& i2l = o.AddComponent<Label_i2L>();
    i2l.label = &label;
    i2l.sheet = "Shop";
    i2l.key = key;
    return label;
}

// The countdown to the starter offer's end.
void Countdown(SceneObject& parent, Vec2 anchor, Vec2 at, Vec2 size, float fontSize) {
    SceneObject& o = LayoutHelpers::Child(parent, "TimeLeft", anchor, at, size);
    DialogLayout::AddLabel(o, "", fontSize).color = kGold;
    o.AddComponent<VladSpecialDailyTimeLeft>();
}

// The starter pack's store entry, tagged so its purchase closes the offer; the page and the
// popup each hold one, and the store pays whichever is pressed once.
SceneObject& StarterEntry(SceneObject& parent, Vec2 anchor, Vec2 at, Vec2 size) {
    SceneObject& o = LayoutHelpers::Child(parent, "StarterPack", anchor, at, size);
    o.tag = "Starter Pack";
    // Wired while inactive, so the entry finds its store component when created.
    o.SetActive(false);
    o.AddComponent<engine::ui::Image>().color = kStarterPanel;
    o.AddComponent<engine::ui::Button>();
    LayoutHelpers::AddImage(LayoutHelpers::Child(o, "Icon", {0, 0.5f}, {60, 10}, {84, 84}), "Chest",
                            Color::White());
    Term(LayoutHelpers::Child(o, "Title", {0.5f, 1}, {40, -26}, {size.x - 110, 34}), "StarterPack",
         24, kGold);
    Term(LayoutHelpers::Child(o, "Contents", {0.5f, 0.5f}, {40, 4}, {size.x - 110, 56}),
         "StarterPackContents", 17);
    SceneObject& price = LayoutHelpers::Child(o, "Price", {0.5f, 0}, {40, 24}, {size.x - 110, 32});
    auto& store = o.AddComponent<platform::StorePurchaseButton>();
    store.productId = StarterProduct();
    store.priceLabel = &DialogLayout::AddLabel(price, "", 22);
    o.AddComponent<ShopItemView>();
    o.SetActive(true);
    return o;
}

// Moves every other child of the section's parent down by the section's height while it shows,
// and grows the parent by as much, so nothing is left blank when it hides.
void MakeRoom(SceneObject& section, engine::ui::RectTransform& content) {
    auto& events = section.AddComponent<ActiveStateEvents>();
    auto shifted = std::make_shared<bool>(false);
    auto shift = [s = engine::Ref<SceneObject>(&section),
                  c = engine::Ref<engine::ui::RectTransform>(&content), shifted](bool down) {
        if (!s || !c || *shifted == down) return;
        *shifted = down;
        const float by = down ? -kSectionHeight : kSectionHeight;
        for (SceneObject* o : c->object().children()) {
            if (o == s.get()) continue;
            engine::ui::RectTransform& rect = engine::ui::RectOf(*o);
            rect.SetAnchoredPosition(rect.anchoredPosition() + Vec2{0, by});
        }
        c->sizeDelta = c->sizeDelta + Vec2{0, -by};
    };
    events.OnObjectEnabled.AddLambda([shift] { shift(true); });
    events.OnObjectDisabled.AddLambda([shift] { shift(false); });
}

}  // namespace

void SpecialOffersScreens::AddStarterSection(SceneObject& content, ShopView& shop) {
    engine::ui::RectTransform& contentRect = engine::ui::RectOf(content);
    SceneObject& section = LayoutHelpers::Child(content, "Starter", {0.5f, 1},
                                                {0, -kSectionHeight / 2}, {540, kSectionHeight});
    // Shown by the offers once they know the pack is offered.
    section.SetActive(false);
    // The header carries the offer's countdown.
    SceneObject& title = LayoutHelpers::Child(section, "Title", {0, 1}, {240, -25}, {460, 40});
    Term(title, "StarterBundleHeader", 26, kHeader);
    CountdownHeader<StarterBundlesLabel>(title);
    SceneObject& body =
        LayoutHelpers::Child(section, "Body", {0.5f, 0}, {0, 100}, {540, kSectionHeight - 50});
    shop.StarterContent = &body;
    StarterEntry(body, {0, 0.5f}, {180, 0}, {340, 180});

    SceneObject& toggle =
        LayoutHelpers::Child(body, "SpecialOffers", {1, 0.5f}, {-90, 0}, {160, 180});
    toggle.AddComponent<engine::ui::Image>().color = kPanel;
    toggle.AddComponent<engine::ui::Button>();
    LayoutHelpers::AddImage(LayoutHelpers::Child(toggle, "Vlad", {0.5f, 0.5f}, {0, 24}, {96, 96}),
                            "Vlad", Color::White());
    Term(LayoutHelpers::Child(toggle, "Caption", {0.5f, 0}, {0, 32}, {150, 48}), "SpecialOffers",
         18);
    toggle.AddComponent<VladSpecialOffersToggle>();
    MakeRoom(section, contentRect);
}

void SpecialOffersScreens::Build(engine::Scene& scene, SceneObject& popups, ShopView& shop) {
    auto& offers =
        scene.CreateObject("VladSpecialOffersManager").AddComponent<VladSpecialOffersManager>();
    if (SceneObject* starter = shop.StarterContent ? shop.StarterContent->parent() : nullptr)
        offers.showIfHasDeal.emplace_back(starter);
    // The store hands a starter pack left pending (the game killed before it finished) only to
    // a live entry of the pack; once the offer is over neither the page's nor the popup's is.
    SceneObject& delivery = offers.object().CreateChild("StarterPackDelivery");
    delivery.tag = "Starter Pack";
    delivery.SetActive(false);
    delivery.AddComponent<platform::StorePurchaseButton>().productId = StarterProduct();
    delivery.AddComponent<ShopItemView>().Blocked = true;
    delivery.SetActive(true);

    SceneObject& window = DialogLayout::Build(popups, "VladSpecialOffersPopup", "", "", true);
    DialogLayout::AddCloseButton(window);
    Term(LayoutHelpers::Child(window, "Title", {0.5f, 1}, {0, -56}, {400, 50}), "SpecialOffers", 32,
         kHeader);
    LayoutHelpers::AddImage(LayoutHelpers::Child(window, "Vlad", {0.5f, 1}, {0, -170}, {140, 140}),
                            "Vlad", Color::White());
    Term(LayoutHelpers::Child(window, "Info", {0.5f, 1}, {0, -272}, {420, 60}), "SpecialOffersInfo",
         20);
    Countdown(window, {0.5f, 1}, {0, -318}, {300, 30}, 22);
    StarterEntry(window, {0.5f, 0}, {0, 150}, {420, 180});
    window.AddComponent<VladSpecialOffersPopup>();
}

}  // namespace dusk
