/*
 * Looks up titles with a bounds check and validates the list.
 */
#include "core/config/CampaignKingdoms.h"

namespace dusk {

std::string CampaignKingdoms::Title(int32_t kingdom) const {
    // The negative test must precede the cast, which would turn -1 into a huge index.
    if (!title || kingdom < 0 || static_cast<size_t>(kingdom) >= title->size()) return {};
    return (*title)[static_cast<size_t>(kingdom)];
}

std::string ValidationError(const CampaignKingdoms& k) {
    if (!k.title) return {};  // no key: the record's defaults
    if (k.title->empty()) return "an empty title list";
    // Length is counted in bytes, so accented letters take more than one.
    for (const std::string& t : *k.title)
        if (t.empty() || t.size() > 200) return "a title that is empty or over 200 characters";
    return {};
}

}  // namespace dusk
