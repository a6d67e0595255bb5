#pragma once
// ReliquaryBoostConfigReference: the remote-backed asset of the reliquary boost.
#include "core/config/CheckedRemoteReferenceData.h"
#include "economy/ReliquaryBoostConfigWrapper.h"

namespace dusk {

class ReliquaryBoostConfigReference
    : public CheckedRemoteReferenceData<ReliquaryBoostConfigWrapper> {
  public:
    // The wrapper's boost; throws std::logic_error when the wrapper holds none.
    const ReliquaryBoostConfig& Config() const;
};

}  // namespace dusk
