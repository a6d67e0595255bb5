/*
 * Keeps a button's label in step with the ad removal setting by rebuilding the text on enable and
 * again on each tick, so buying the removal while the button is visible changes it without any
 * event.
 */
#include "shop/RemoveAdButton.h"

#include "core/settings/SettingsManager.h"
#include "core/text/TextReplace.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "platform/localization/Localization.h"

namespace dusk {

std::string RemoveAdButton::LabelText() {
    if (SettingsManager::RemoveAds())
        return platform::Localization::GetTranslation("Button/Claim").value_or("Claim");
    TextReplace::KeyValuePairs pairs;
    pairs["icon"] = "<sprite name=\"icon_ad\">";
    // With no translation the pattern is the bare key, so the label shows just the icon.
    return TextReplace::ProcessDynamicText(
        platform::Localization::GetTranslation("Button/WatchAd").value_or("[icon]"), pairs);
}

void RemoveAdButton::OnCreate() {
    if (!tmp) tmp = object().GetComponent<engine::ui::Label>();
}

void RemoveAdButton::OnEnable() { OnTick(); }

void RemoveAdButton::OnTick() {
    if (engine::ui::Label* l = tmp.get()) l->text = LabelText();
}

}  // namespace dusk
