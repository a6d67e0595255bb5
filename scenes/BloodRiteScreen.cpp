/*
 * Builds the blood rite interface for two kingdoms: a hidden full-screen page with a scrolling
 * milestone list, and an entry button with a notification badge on the campaign page. For each
 * kingdom the screen is made first, because the view it returns is then handed both to the
 * controller found on the page and to the entry button, so the two work on the same screen. List
 * rows are not created here: the view gets a container and a prefab name, and the builder for that
 * name is registered before either screen exists.
 */
#include "scenes/BloodRiteScreen.h"

#include <array>
#include <string>

#include "campaign/bloodrite/BloodRiteButton.h"
#include "campaign/bloodrite/BloodRiteController.h"
#include "campaign/bloodrite/BloodRiteListItem.h"
#include "campaign/bloodrite/BloodRiteNotificationView.h"
#include "campaign/bloodrite/BloodRiteView.h"
#include "core/text/Label_i2L.h"
#include "engine/Prefabs.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "platform/app/AppInfo.h"
#include "platform/localization/Localization.h"
#include "platform/store/Store.h"
#include "platform/store/StoreCatalogue.h"
#include "scenes/ShopScreens.h"
#include "ui/DialogLayout.h"
#include "ui/GUIManager.h"
#include "ui/LayoutHelpers.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::TextAlign;
using engine::Vec2;

constexpr Color kScreen = Color::FromBytes(30, 10, 18);
constexpr Color kRow = Color::FromBytes(70, 24, 36);
constexpr Color kBlood = Color::FromBytes(200, 30, 40);
constexpr Color kCollect = Color::FromBytes(70, 150, 80);
constexpr float kRowHeight = 84;

// The label starts empty. Callers keep its address in a view or list item field, through which the
// text can be set later.
engine::ui::Label& AddText(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 at,
                           Vec2 size, float textSize) {
    return DialogLayout::AddLabel(LayoutHelpers::Child(parent, name, anchor, at, size), "",
                                  textSize);
}

// The component goes on the label's own object and points back at that label, so the two live and
// die together.
Label_i2L& AddTerm(engine::ui::Label& label) {
    auto& i2l = label.object().AddComponent<Label_i2L>();
    i2l.label = &label;
    return i2l;
}

// The image and the button sit on the same object, with the caption as a child of the full button
// size. The returned reference lets callers add their handler or store the button.
engine::ui::Button& AddTextButton(SceneObject& parent, const std::string& name,
                                  const std::string& caption, Vec2 anchor, Vec2 at, Vec2 size,
                                  Color color) {
    SceneObject& o = LayoutHelpers::Child(parent, name, anchor, at, size);
    o.AddComponent<engine::ui::Image>().color = color;
    DialogLayout::AddLabel(LayoutHelpers::Child(o, "Caption", {0.5f, 0.5f}, {0, 0}, size), caption,
                           22);
    return o.AddComponent<engine::ui::Button>();
}

// One milestone: title and progress on the left, the blood and the collect button right.
void BuildListItem(SceneObject& root) {
    // The row's size is given twice, as its own rectangle and as the layout element's preferred
    // size, which a layout group can read. Change both together.
    engine::ui::RectOf(root).sizeDelta = {480, kRowHeight};
    auto& element = root.AddComponent<engine::ui::LayoutElement>();
    element.preferredWidth = 480;
    element.preferredHeight = kRowHeight;
    root.AddComponent<engine::ui::Image>().color = kRow;
    auto& item = root.AddComponent<BloodRiteListItem>();
    item.titleText = &AddText(root, "Title", {0, 1}, {130, -22}, {240, 32}, 20);
    item.titleI2L = &AddTerm(*item.titleText);
    SceneObject& bar = LayoutHelpers::Child(root, "Progress", {0, 0}, {130, 24}, {240, 24});
    bar.AddComponent<engine::ui::Image>().color = Color::FromBytes(20, 8, 12);
    SceneObject& fill = bar.CreateChild("Fill");
    engine::ui::RectOf(fill).Stretch();
    fill.AddComponent<engine::ui::Image>().color = kBlood;
    auto& slider = bar.AddComponent<engine::ui::Slider>();
    // The bar only displays progress, so the player must not be able to drag it.
    slider.interactable = false;
    slider.fillRect = &engine::ui::RectOf(fill);
    item.progressSlider = &slider;
    item.progressText = &AddText(bar, "Text", {0.5f, 0.5f}, {0, 0}, {240, 24}, 16);
    item.bloodAmountText = &AddText(root, "Blood", {1, 0.5f}, {-200, 0}, {90, 40}, 22);
    LayoutHelpers::AddImage(LayoutHelpers::Child(root, "Icon", {1, 0.5f}, {-140, 0}, {30, 30}),
                            "Currency_Blood", Color::White());
    item.collectButtonRef =
        &AddTextButton(root, "Collect", "Collect", {1, 0.5f}, {-60, 0}, {100, 54}, kCollect);
    // The mark takes the same anchor, offset and size as the collect button, so they overlap while
    // both are active. Neither is hidden here; the item receives pointers to both.
    SceneObject& mark = LayoutHelpers::Child(root, "Collected", {1, 0.5f}, {-60, 0}, {100, 54});
    DialogLayout::AddLabel(mark, "Collected", 18).color = Color::FromBytes(200, 190, 170);
    item.collectedObj = &mark;
}

// The kingdom index counts from zero but the object name from one: kingdom 0 makes
// "BloodRiteScreenK1". The returned view is a component of the screen, so it is valid only as long
// as that object exists.
BloodRiteView& BuildScreen(engine::Scene& scene, int kingdom) {
    SceneObject& screen = LayoutHelpers::AddCanvas(
        scene.CreateObject("BloodRiteScreenK" + std::to_string(kingdom + 1)),
        BloodRiteScreen::kSortingOrder);
    engine::ui::RectOf(screen).Stretch();
    screen.AddComponent<engine::ui::Image>().color = kScreen;
    auto& view = screen.AddComponent<BloodRiteView>();
    view.titleText = &AddText(screen, "Title", {0.5f, 1}, {0, -50}, {360, 50}, 32);
    view.titleI2L = &AddTerm(*view.titleText);
    view.subTitleText = &AddText(screen, "Description", {0.5f, 1}, {0, -120}, {480, 80}, 20);
    view.subTitleText->wordWrap = true;
    view.subTitleI2L = &AddTerm(*view.subTitleText);
    // Going back only deactivates the screen, so the same object can be opened again. The handler
    // holds a Ref and tests it before use.
    AddTextButton(screen, "Back", "Back", {0, 1}, {60, -50}, {100, 50}, kRow)
        .onClick.AddLambda([s = engine::Ref<SceneObject>(&screen)] {
            if (s) s->SetActive(false);
        });
    // The purchase runs in the shop, which unlocks the track when it completes: the button
    // names the product's price, closes this screen and shows the product there.
    for (auto* button : {&view.unlockButton, &view.unlockButtonK2}) {
        // Each screen gets both unlock buttons, in the same place and both inactive. Comparing the
        // field's address tells which of the two products this pass is for.
        const bool first = button == &view.unlockButton;
        const char* product = first ? "blood_rite" : "blood_sacrament";
        // The catalogue is searched by the full identifier: the application's own, a dot, then the
        // short name, as in "<identifier>.blood_rite". A product that is not found leaves the
        // price empty, and the caption is then the unlock word alone, without a trailing space.
        const platform::CatalogueProduct* p = platform::Store::Instance().Catalogue().Find(
            std::string(platform::AppInfo::Identifier()) + "." + product);
        const std::string price = p ? platform::PriceText(p->product) : std::string();
        const std::string unlock =
            platform::Localization::GetTranslation("Button/Unlock").value_or("Unlock");
        *button = &AddTextButton(screen, first ? "Unlock" : "UnlockK2",
                                 price.empty() ? unlock : unlock + " " + price, {0.5f, 0}, {0, 60},
                                 {220, 70}, kBlood);
        (*button)->onClick.AddLambda(
            [s = engine::Ref<SceneObject>(&screen), tile = first ? "BloodRite" : "BloodSacrament"] {
                // The screen is hidden before the shop is shown. If the shop cannot show this
                // particular product, the shop is opened in general instead, so the tap still
                // leads somewhere.
                if (s) s->SetActive(false);
                if (!ShopScreens::ShowOneTimeProduct(tile)) GUIManager::ShowShop();
            });
        (*button)->object().SetActive(false);
    }

    engine::ui::RectTransform& crt = LayoutHelpers::ScrollColumn(screen, 6);
    // The column helper must run first: the "Viewport" child is dereferenced without a null check.
    // The offsets keep the list clear of the title and description above (170) and of the unlock
    // button below (110).
    auto& vrt = engine::ui::RectOf(*screen.Find("Viewport"));
    vrt.SetOffsetMax({0, -170});
    vrt.SetOffsetMin({0, 110});
    view.container = &crt;
    view.listItemTemplate.prefab = BloodRiteScreen::kListItemPrefab;
    // Hidden from the start, so its list is made when the player first opens it.
    screen.SetActive(false);
    return view;
}

// The kingdom's entry, in a holder shown only while that kingdom is the current one.
void BuildButton(SceneObject& page, BloodRiteView& view, int kingdom) {
    // Both kingdoms' holders use the same position on the page, so they would cover each other if
    // shown together.
    SceneObject& holder = LayoutHelpers::Child(
        page, "BloodRiteButtonK" + std::to_string(kingdom + 1), {0, 1}, {150, -110}, {84, 64});
    SceneObject& o = LayoutHelpers::Child(holder, "Button", {0.5f, 0.5f}, {0, 0}, {84, 64});
    o.AddComponent<engine::ui::Image>().color = kRow;
    LayoutHelpers::AddImage(LayoutHelpers::Child(o, "Icon", {0.5f, 0.5f}, {0, 6}, {36, 36}),
                            "Currency_Blood", Color::White());
    DialogLayout::AddTerm(LayoutHelpers::Child(o, "Caption", {0.5f, 0}, {0, 10}, {90, 20}), "Menu",
                          kingdom == 0 ? "Rite" : "Sacrament", 14);
    // The notification component sits on the badge's parent, which stays active, so hiding the
    // badge does not deactivate the component.
    SceneObject& watcher = LayoutHelpers::Child(o, "Notification", {1, 1}, {-8, -8}, {22, 22});
    SceneObject& badge = LayoutHelpers::Child(watcher, "Badge", {0.5f, 0.5f}, {0, 0}, {22, 22});
    LayoutHelpers::AddImage(badge, "", Color::FromBytes(220, 60, 60));
    badge.SetActive(false);
    auto& notification = watcher.AddComponent<BloodRiteNotificationView>();
    notification.kingdomIndex = kingdom;
    // The button and its notification must carry the same kingdom index. The container is the
    // outer holder, not the button's own object.
    auto& button = o.AddComponent<BloodRiteButton>();
    button.view = &view;
    button.notificationView = &notification;
    button.kingdomIndex = kingdom;
    button.container = &holder;
}

}  // namespace

void BloodRiteScreen::RegisterListItem() {
    engine::Prefabs::Register(kListItemPrefab, BuildListItem);
}

void BloodRiteScreen::Build(engine::Scene& scene, SceneObject& page) {
    RegisterListItem();
    // The order matters: the array index is the kingdom index, so entry 0 pairs with the "K1"
    // screen.
    const std::array<const char*, 2> controllers{"BloodRiteK1", "BloodRiteK2"};
    for (int kingdom = 0; kingdom < 2; ++kingdom) {
        BloodRiteView& view = BuildScreen(scene, kingdom);
        // A page without this controller object or component is accepted: the screen and its
        // button are still built, and only the controller link is skipped.
        if (SceneObject* o = page.Find(controllers[kingdom]))
            if (auto* controller = o->GetComponent<BloodRiteController>()) controller->view = &view;
        BuildButton(page, view, kingdom);
    }
}

}  // namespace dusk
