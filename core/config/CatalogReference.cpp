/*
 * Searches the list in order; a result of 0 can also be a stored value.
 */
#include "core/config/CatalogReference.h"

namespace dusk {

int32_t CatalogReference::Value(const std::string& id) const {
    if (!Bundles) return 0;
    for (const Bundle& b : *Bundles)
        if (b.ID == id) return b.Value;
    return 0;
}

}  // namespace dusk
