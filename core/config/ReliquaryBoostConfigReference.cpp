/*
 * Hands out the boost inside the wrapper in use, throwing when there is none rather than returning
 * a default.
 */
#include "core/config/ReliquaryBoostConfigReference.h"

#include <stdexcept>

namespace dusk {

const ReliquaryBoostConfig& ReliquaryBoostConfigReference::Config() const {
    const ReliquaryBoostConfigWrapper& inUse = Value();
    if (!inUse.bosterWithCharges) throw std::logic_error("the reliquary boost has no config");
    return *inUse.bosterWithCharges;
}

}  // namespace dusk
