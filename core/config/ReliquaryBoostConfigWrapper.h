#pragma once
// ReliquaryBoostConfigWrapper: the remote form of the reliquary boost, one optional field.
#include <optional>

#include "economy/ReliquaryBoostConfig.h"
#include "platform/Record.h"

namespace dusk {

struct ReliquaryBoostConfigWrapper {
    std::optional<ReliquaryBoostConfig> bosterWithCharges;
};
DUSK_RECORD(ReliquaryBoostConfigWrapper, "ReliquaryBoostConfigWrapper", (), (bosterWithCharges))

}  // namespace dusk
