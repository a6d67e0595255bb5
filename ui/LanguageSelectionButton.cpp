/*
 * Asks the popup for the sprite of its own language, once when enabled and again at each localize
 * event until disabled.
 */
#include "ui/LanguageSelectionButton.h"

#include "engine/ui/Image.h"
#include "platform/localization/Localization.h"
#include "ui/LanguageSelection.h"

namespace dusk {

void LanguageSelectionButton::UpdateButtonIcon() {
    if (buttonIcon && languageSelection)
        buttonIcon->SetSprite(languageSelection->GetSpriteFromLanguageCode(languageCode));
}

void LanguageSelectionButton::OnEnable() {
    platform::Localization::OnLocalizeEvent.Add(this, &LanguageSelectionButton::UpdateButtonIcon);
    // The button hears no event while disabled, so the icon is brought up to date here.
    UpdateButtonIcon();
}

void LanguageSelectionButton::OnDisable() {
    platform::Localization::OnLocalizeEvent.Remove(this,
                                                   &LanguageSelectionButton::UpdateButtonIcon);
}

}  // namespace dusk
