/*
 * Looks up translations, fills their placeholders and passes icon requests on to the style guide.
 */
#include "inventory/InventoryTexts.h"

#include "platform/localization/Localization.h"
#include "ui/StyleGuide.h"

namespace dusk {

std::string InventoryTexts::Term(const std::string& term) {
    return platform::Localization::GetTranslation(term).value_or(term);
}

std::string InventoryTexts::Term(const std::string& term, const TextReplace::KeyValuePairs& pairs) {
    // Translation comes first, so the placeholders filled are those of the translated text.
    return TextReplace::ProcessDynamicText(Term(term), pairs);
}

std::string InventoryTexts::Icon(CurrencyType type, int size) {
    return StyleGuide::CurrencyIconString(type, size);
}

}  // namespace dusk
