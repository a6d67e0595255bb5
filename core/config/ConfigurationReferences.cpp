/*
 * Lookups into optional configuration records that answer 0 or an empty string when nothing
 * matches, the check by which the checked base refuses negative reinforcement timers, and an
 * accessor that throws instead.
 */
#include "core/config/ConfigurationReferences.h"

#include <stdexcept>

namespace dusk {

int32_t CatalogReference::Value(const std::string& id) const {
    if (!Bundles) return 0;
    for (const Bundle& b : *Bundles)
        if (b.ID == id) return b.Value;
    return 0;
}

std::string CampaignKingdoms::Title(int32_t kingdom) const {
    // An absent list counts as an empty one; with 3 titles, only indexes 0 to 2 pass.
    if (!title || kingdom < 0 || static_cast<size_t>(kingdom) >= title->size()) return {};
    return (*title)[static_cast<size_t>(kingdom)];
}

std::string ValidationError(const CampaignReinforcements& r) {
    if (r.ReinforcementTimer < 0 || r.ReinforcementTimerDecrease < 0 || r.ReinforcementTimerMin < 0)
        return "a negative reinforcement timer";
    return {};
}

const ReliquaryBoostConfig& ReliquaryBoostConfigReference::Config() const {
    const ReliquaryBoostConfigWrapper& inUse = Value();
    if (!inUse.bosterWithCharges) throw std::logic_error("the reliquary boost has no config");
    return *inUse.bosterWithCharges;
}

}  // namespace dusk
