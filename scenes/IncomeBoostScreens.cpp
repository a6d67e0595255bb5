#include "scenes/IncomeBoostScreens.h"

#include <string>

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

constexpr Color kGlow = Color::FromBytes(255, 170, 60, 150);
constexpr Color kSmoke = Color::FromBytes(190, 180, 205, 170);
constexpr const char* kGlowMaterial = "ui/materials/LanternGlow";
constexpr const char* kSmokeMaterial = "ui/materials/LanternSmoke";
constexpr Color kPanel = Color::FromBytes(40, 27, 60);
constexpr Color kCharge = Color::FromBytes(60, 150, 80);
constexpr Color kTrack = Color::FromBytes(30, 20, 44);
constexpr Color kStep = Color::FromBytes(196, 58, 72);
constexpr Color kBadge = Color::FromBytes(220, 40, 40);

SceneObject& Badge(SceneObject& parent) {
    SceneObject& dot = LayoutHelpers::Child(parent, "Notification", {1, 1}, {-8, -8}, {22, 22});
    auto& image = dot.AddComponent<engine::ui::Image>();
    image.color = kBadge;
    image.raycastTarget = false;
    dot.SetActive(false);
    return dot;
}

}  // namespace

void IncomeBoostScreens::BuildController(engine::Scene& scene) {
    scene.CreateObject("IncomeBoostController").AddComponent<IncomeBoostController>();
}

void IncomeBoostScreens::BuildLantern(SceneObject& lanternImage, SceneObject& window) {
    SceneObject& entry = *lanternImage.parent();
    // The glow behind the lantern rises, and the smoke over it thickens, with the charges of
    // time left: their materials' shader draws both.
    auto& glowMaterial = engine::Resources::Load<engine::Material>(kGlowMaterial);
    auto& smokeMaterial = engine::Resources::Load<engine::Material>(kSmokeMaterial);
    SceneObject& glow = LayoutHelpers::Child(entry, "Glow", {0.5f, 0.5f}, {0, 14}, {84, 84});
    glow.SetSiblingIndex(0);
    auto& glowImage = glow.AddComponent<engine::ui::Image>();
    glowImage.color = kGlow;
    glowImage.raycastTarget = false;
    glowImage.material = &glowMaterial;
    SceneObject& smoke = LayoutHelpers::Child(entry, "Smoke", {0.5f, 0.5f}, {0, 46}, {56, 40});
    smoke.SetSiblingIndex(1);
    auto& smokeImage = LayoutHelpers::AddImage(smoke, "Currency_Dust", kSmoke);
    smokeImage.raycastTarget = false;
    smokeImage.preserveAspect = true;
    smokeImage.material = &smokeMaterial;

    auto& lantern = lanternImage.AddComponent<IncomeBoostButton>();
    lantern.view = &window;
    lantern.glowMaterial = &glowMaterial;
    lantern.smokeMaterial = &smokeMaterial;
    lantern.boostText = &PlacedLabel(entry, "Boost", {0, 1}, {24, -16}, {44, 26}, 20);
    // Between the lantern's foot and the caption.
    lantern.timerText = &PlacedLabel(entry, "Timer", {0.5f, 0}, {0, 36}, {124, 18}, 14);
    lantern.notification = &Badge(entry);
}

void IncomeBoostScreens::BuildPanel(SceneObject& window) {
    SceneObject& panel =
        LayoutHelpers::Child(window, "IncomeBoost", {0.5f, 1}, {0, -150}, {480, 110});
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
    hearts.SetActive(false);
    view.heartsCurrency = &hearts;
}

}  // namespace dusk
