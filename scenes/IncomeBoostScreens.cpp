/*
 * Builds the income boost's part of the home screen as scene objects and wires the pointers
 * between them; what changes later happens in the views and in the tabs' callbacks. BuildPanel
 * makes the window's child "IncomeBoost", which BuildTabs finds by that name, and BuildTabs makes
 * "Tabs/Booster" and "Tabs/Upgrades", whose badges BuildLantern looks up. On one window the order
 * is therefore panel, tabs, lantern. The relic tracks must also be in the window before BuildTabs,
 * which gathers them once.
 */
#include "scenes/IncomeBoostScreens.h"

#include <string>
#include <vector>

#include "campaign/views/ReliquaryUpgradesNotificationView.h"
#include "core/text/Label_i2L.h"
#include "economy/views/ReliquaryBoosterNotificationView.h"

#include "economy/IncomeBoostController.h"
#include "economy/views/HeartsCounter.h"
#include "economy/views/IncomeBoostButton.h"
#include "economy/views/IncomeBoostPopupView.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/fx/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "inventory/views/ReliquaryView.h"
#include "scenes/AdButtonSigns.h"
#include "scenes/PlacedLabel.h"
#include "ui/LayoutHelpers.h"
#include "ui/StyleGuide.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::TextAlign;
using engine::Vec2;

// The fourth value is the opacity: about 59% for the glow and 67% for the smoke, so what lies
// behind them stays visible.
constexpr Color kGlow = Color::FromBytes(255, 170, 60, 150);
constexpr Color kSmoke = Color::FromBytes(190, 180, 205, 170);
constexpr const char* kGlowMaterial = "ui/materials/LanternGlow";
constexpr const char* kSmokeMaterial = "ui/materials/LanternSmoke";
constexpr Color kPanel = Color::FromBytes(40, 27, 60);
constexpr Color kCharge = Color::FromBytes(60, 150, 80);
constexpr Color kTrack = Color::FromBytes(30, 20, 44);
constexpr Color kStep = Color::FromBytes(196, 58, 72);
constexpr Color kTab = Color::FromBytes(66, 44, 98);
constexpr Color kTabLit = Color::FromBytes(150, 110, 220);
constexpr Color kBadge = Color::FromBytes(220, 40, 40);

// The dot starts hidden and ignores taps, so a tap on it reaches the button or tab it marks. The
// caller hands it to the view that switches it.
SceneObject& Badge(SceneObject& parent) {
    SceneObject& dot = LayoutHelpers::Child(parent, "Notification", {1, 1}, {-8, -8}, {22, 22});
    auto& image = dot.AddComponent<engine::ui::Image>();
    image.color = kBadge;
    image.raycastTarget = false;
    dot.SetActive(false);
    return dot;
}

// A tab of the window: lit while on, it shows `shown` and hides them again when switched off.
engine::ui::Toggle& Tab(SceneObject& row, const char* name, const char* key, float x,
                        engine::ui::ToggleGroup& group, std::vector<SceneObject*> shown) {
    SceneObject& o = LayoutHelpers::Child(row, name, {0.5f, 0.5f}, {x, 0}, {210, 50});
    o.AddComponent<engine::ui::Image>().color = kTab;
    SceneObject& lit = LayoutHelpers::Child(o, "Lit", {0.5f, 0.5f}, {0, 0}, {210, 50});
    auto& litImage = lit.AddComponent<engine::ui::Image>();
    litImage.color = kTabLit;
    litImage.raycastTarget = false;
    engine::ui::Label& caption = PlacedLabel(o, "Caption", {0.5f, 0.5f}, {0, 0}, {200, 46}, 22);
    caption.raycastTarget = false;
    auto& term = caption.object().AddComponent<Label_i2L>();
    term.label = &caption;
    term.sheet = "Reliquary";
    term.key = key;
    auto& toggle = o.AddComponent<engine::ui::Toggle>();
    toggle.graphic = &litImage;
    toggle.SetGroup(&group);
    // The callback outlives this call and the `shown` pointers could go stale, so it owns a list
    // of Refs and tests each before use.
    std::vector<engine::Ref<SceneObject>> refs(shown.begin(), shown.end());
    toggle.onValueChanged.AddLambda([refs](bool on) {
        for (const auto& r : refs)
            if (r) r->SetActive(on);
    });
    return toggle;
}

// The dot of a tab, in its top right corner; the badge on the tab lights it.
template <class View>
void TabBadge(engine::ui::Toggle& tab) {
    // `View` needs the fields Toggle and Notification. The tab is left switched on whatever it was
    // before, which suits the tabs fresh from Tab().
    SceneObject& o = tab.object();
    o.SetActive(false);  // set up before its first enable
    auto& badge = o.AddComponent<View>();
    badge.Toggle = &tab;
    badge.Notification = &Badge(o);
    o.SetActive(true);
}

}  // namespace

// Makes one tab for the boost panel and one for all relic tracks together. A track is recognised
// by its ReliquaryView among the window's children, so one added after this call would not follow
// the tab.
void IncomeBoostScreens::BuildTabs(SceneObject& window) {
    SceneObject* booster = window.Find("IncomeBoost");
    std::vector<SceneObject*> tracks;
    for (SceneObject* c : window.children())
        if (c->GetComponent<ReliquaryView>()) tracks.push_back(c);
    // The tabs' positions are 224 apart and each is 210 wide, which leaves a gap of 14 between
    // them.
    SceneObject& row = LayoutHelpers::Child(window, "Tabs", {0.5f, 1}, {0, -108}, {440, 52});
    auto& group = row.AddComponent<engine::ui::ToggleGroup>();
    engine::ui::Toggle& boosterTab = Tab(row, "Booster", "BoosterTab", -112, group, {booster});
    engine::ui::Toggle& upgradesTab = Tab(row, "Upgrades", "UpgradesTab", 112, group, tracks);
    TabBadge<ReliquaryBoosterNotificationView>(boosterTab);
    TabBadge<ReliquaryUpgradesNotificationView>(upgradesTab);
    // The window opens on the boost; the relics wait behind their tab.
    boosterTab.SetIsOnWithoutNotify(true);
    // Setting the state without notifying skips the tabs' callbacks, so the tracks have to be
    // hidden by hand here; the boost panel is simply left as it is.
    upgradesTab.SetIsOnWithoutNotify(false);
    for (SceneObject* t : tracks) t->SetActive(false);
}

void IncomeBoostScreens::BuildController(engine::Scene& scene) {
    scene.CreateObject("IncomeBoostController").AddComponent<IncomeBoostController>();
}

// The picture must have a parent: glow, smoke, texts and dot are added to that parent as the
// picture's siblings.
void IncomeBoostScreens::BuildLantern(SceneObject& lanternImage, SceneObject& window) {
    SceneObject& entry = *lanternImage.parent();
    // The glow behind the lantern rises, and the smoke over it thickens, with the charges of
    // time left: their materials' shader draws both.
    auto& glowMaterial = engine::Resources::Load<engine::Material>(kGlowMaterial);
    auto& smokeMaterial = engine::Resources::Load<engine::Material>(kSmokeMaterial);
    SceneObject& glow = LayoutHelpers::Child(entry, "Glow", {0.5f, 0.5f}, {0, 14}, {84, 84});
    // Siblings draw in order, so the first place puts the glow behind the picture.
    glow.SetSiblingIndex(0);
    auto& glowImage = glow.AddComponent<engine::ui::Image>();
    glowImage.color = kGlow;
    glowImage.raycastTarget = false;
    glowImage.material = &glowMaterial;
    SceneObject& smoke = LayoutHelpers::Child(entry, "Smoke", {0.5f, 0.5f}, {0, 46}, {56, 40});
    // Second place: over the glow but under the entry's older children. The smoke sits at 46,
    // which is 32 higher than the glow.
    smoke.SetSiblingIndex(1);
    auto& smokeImage = LayoutHelpers::AddImage(smoke, "Currency_Dust", kSmoke);
    smokeImage.raycastTarget = false;
    smokeImage.preserveAspect = true;
    smokeImage.material = &smokeMaterial;

    auto& lantern = lanternImage.AddComponent<IncomeBoostButton>();
    lantern.view = &window;
    // These are the same material objects the two images draw with, so a value the lantern sets on
    // them shows up in the images.
    lantern.glowMaterial = &glowMaterial;
    lantern.smokeMaterial = &smokeMaterial;
    lantern.boostText = &PlacedLabel(entry, "Boost", {0, 1}, {24, -16}, {44, 26}, 20);
    // Between the lantern's foot and the caption.
    lantern.timerText = &PlacedLabel(entry, "Timer", {0.5f, 0}, {0, 36}, {124, 18}, 14);
    lantern.notification = &Badge(entry);
    // The tab is missing when BuildTabs has not run on this window; the badge pointer then stays
    // as it was.
    if (SceneObject* tab = window.Find("Tabs/Booster"))
        lantern.boosterBadge = tab->GetComponent<ReliquaryBoosterNotificationView>();
    if (SceneObject* tab = window.Find("Tabs/Upgrades"))
        lantern.upgradesBadge = tab->GetComponent<ReliquaryUpgradesNotificationView>();
}

void IncomeBoostScreens::BuildPanel(SceneObject& window) {
    SceneObject& panel =
        LayoutHelpers::Child(window, "IncomeBoost", {0.5f, 1}, {0, -220}, {480, 110});
    auto& bg = panel.AddComponent<engine::ui::Image>();
    bg.color = kPanel;
    bg.raycastTarget = false;
    auto& view = panel.AddComponent<IncomeBoostPopupView>();

    view.boostText =
        &PlacedLabel(panel, "Boost", {0, 1}, {90, -24}, {170, 36}, 26, TextAlign::Left);
    view.timerText =
        &PlacedLabel(panel, "Timer", {0, 1}, {90, -52}, {170, 24}, 18, TextAlign::Left);

    // The five-step track; its fifth step pays the reward.
    auto& slider = PlacedBar(panel, "Track", {0, 0}, {130, 26}, {240, 16}, kTrack, kStep);
    slider.minValue = 0;
    // Steps count from zero: with five steps the bar runs from 0 to 4 and is full on the fifth.
    slider.maxValue = IncomeBoostController::kTrackSteps - 1;
    view.slider = &slider;
    view.rewardText = &PlacedLabel(panel, "Reward", {0, 0}, {290, 26}, {70, 26}, 20);

    SceneObject& charge = LayoutHelpers::Child(panel, "Charge", {1, 0.5f}, {-82, 0}, {148, 96});
    charge.AddComponent<engine::ui::Image>().color = kCharge;
    view.button = &charge.AddComponent<engine::ui::Button>();
    view.buttonText = &PlacedLabel(charge, "Caption", {0.5f, 0.5f}, {0, 0}, {144, 90}, 22);
    view.buttonNotification = &Badge(charge);
    AdButtonSigns::Add(charge, nullptr, nullptr);

    // The Hearts held, over the panel's left end while it is open.
    SceneObject& hearts = LayoutHelpers::Child(panel, "Hearts", {0, 1}, {44, 16}, {84, 32});
    hearts.AddComponent<engine::ui::Image>().color = kPanel;
    LayoutHelpers::AddImage(LayoutHelpers::Child(hearts, "Icon", {0, 0.5f}, {16, 0}, {28, 28}),
                            StyleGuide::CurrencySprite(CurrencyType::Hearts),
                            StyleGuide::CurrencyColor(CurrencyType::Hearts));
    auto& counter = hearts.AddComponent<HeartsCounter>();
    counter.valueTMP = &PlacedLabel(hearts, "Value", {1, 0.5f}, {-28, 0}, {52, 28}, 20);
    // Starts hidden. The view gets the whole plate, not just the counter, so icon and number
    // appear and vanish together.
    hearts.SetActive(false);
    view.heartsCurrency = &hearts;
}

}  // namespace dusk
