#pragma once
// ReliquaryBoostConfigWrapper: the remote form of the reliquary boost, one optional field.
#include <optional>
#include <string>

#include "economy/ReliquaryBoostConfig.h"
#include "platform/Record.h"

namespace dusk {

struct ReliquaryBoostConfigWrapper {
    std::optional<ReliquaryBoostConfig> bosterWithCharges;
};
DUSK_RECORD(ReliquaryBoostConfigWrapper, "ReliquaryBoostConfigWrapper", (), (bosterWithCharges))

// Why a remote value would break the boost (no boost, or charges or seconds per charge not
// positive: both divide); empty when it is usable.
std::string ValidationError(const ReliquaryBoostConfigWrapper& w);

}  // namespace dusk
