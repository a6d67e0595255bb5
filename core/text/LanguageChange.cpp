/*
 * Passes languageKey to the localization service as it stands.
 */
#include "core/text/LanguageChange.h"

#include "platform/localization/Localization.h"

namespace dusk {

void LanguageChange::ChangeLanguage() { platform::Localization::ChooseLanguage(languageKey); }

}  // namespace dusk
