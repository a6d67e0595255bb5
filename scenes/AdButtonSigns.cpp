#include "scenes/AdButtonSigns.h"

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shop/AdsLoading.h"
#include "shop/RemoveAdButton.h"
#include "ui/DialogLayout.h"
#include "ui/LayoutHelpers.h"

namespace dusk {

AdsLoading& AdButtonSigns::Add(engine::SceneObject& button, engine::SceneObject* shownWhenReady,
                               engine::ui::Label* caption) {
    // The signs sit on a child of their own: with the ad removal owned the sign hides itself,
    // never the button.
    engine::SceneObject& sign =
        LayoutHelpers::Child(button, "AdSign", {1, 1}, {-14, -14}, {26, 26});
    sign.SetActive(false);
    engine::SceneObject& loading =
        LayoutHelpers::Child(sign, "Loading", {0.5f, 0.5f}, {0, 0}, {26, 26});
    auto& dot = loading.AddComponent<engine::ui::Image>();
    dot.color = engine::Color::FromBytes(240, 200, 80);
    dot.raycastTarget = false;
    DialogLayout::AddLabel(loading.CreateChild("Text"), "...", 16).raycastTarget = false;
    engine::SceneObject& disabled =
        LayoutHelpers::Child(sign, "AdsDisabled", {0.5f, 0.5f}, {0, 0}, {26, 26});
    auto& cross = disabled.AddComponent<engine::ui::Image>();
    cross.color = engine::Color::FromBytes(120, 120, 120);
    cross.raycastTarget = false;
    DialogLayout::AddLabel(disabled.CreateChild("Text"), "x", 18).raycastTarget = false;
    auto& ads = sign.AddComponent<AdsLoading>();
    ads.Hide = shownWhenReady;
    ads.Loading = &loading;
    ads.AdsDisabled = &disabled;
    sign.SetActive(true);
    if (caption) caption->object().AddComponent<RemoveAdButton>().tmp = caption;
    return ads;
}

}  // namespace dusk
