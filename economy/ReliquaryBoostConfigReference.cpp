/*
 * Gives access to the boost inside the remote wrapper and checks a wrapper's values, returning the
 * first problem found as text.
 */
#include "economy/ReliquaryBoostConfigReference.h"

#include <stdexcept>

namespace dusk {

const ReliquaryBoostConfig& ReliquaryBoostConfigReference::Config() const {
    const ReliquaryBoostConfigWrapper& inUse = Value();
    if (!inUse.bosterWithCharges) throw std::logic_error("the reliquary boost has no config");
    return *inUse.bosterWithCharges;
}

std::string ValidationError(const ReliquaryBoostConfigWrapper& w) {
    // Must come first, because the next checks dereference the optional.
    if (!w.bosterWithCharges) return "bosterWithCharges is missing";
    if (w.bosterWithCharges->charges <= 0) return "charges is not positive";
    if (w.bosterWithCharges->duration <= 0) return "duration is not positive";
    return {};
}

}  // namespace dusk
