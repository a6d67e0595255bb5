/*
 * Picks the sprite by asking the localization service at each call; the returned reference points
 * into this object.
 */
#include "ui/LanguageSelection.h"

#include "platform/localization/Localization.h"

namespace dusk {

const std::string& LanguageSelection::GetSpriteFromLanguageCode(
    std::string_view languageCode) const {
    return platform::Localization::CurrentLanguageCode() == languageCode ? greenSprite : blueSprite;
}

}  // namespace dusk
