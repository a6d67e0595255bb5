#pragma once
// CatalogReference and its entry Bundle: the catalogue's named values.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Record.h"

namespace dusk {

struct Bundle {
    std::string ID;
    int32_t Value = 0;
};
DUSK_RECORD(Bundle, "Bundle", (), (ID, Value))

struct CatalogReference {
    std::optional<std::vector<Bundle>> Bundles;
    // The value of the first bundle with that ID (case-sensitive); 0 when none matches.
    int32_t Value(const std::string& id) const;
};
DUSK_RECORD(CatalogReference, "CatalogReference", (), (Bundles))

}  // namespace dusk
