#pragma once
// LimitedPurchaseConfiguration: the remote-backed asset of the limited offers.
#include "core/config/CheckedRemoteReferenceData.h"
#include "core/config/LimitedPurchaseReference.h"

namespace dusk {

class LimitedPurchaseConfiguration : public CheckedRemoteReferenceData<LimitedPurchaseReference> {};

}  // namespace dusk
