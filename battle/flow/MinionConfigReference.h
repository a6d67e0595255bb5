#pragma once
// The remote-backed asset of one minion kind's config.
#include "core/config/CheckedRemoteReferenceData.h"
#include "core/units/MinionConfig.h"

namespace dusk {

class MinionConfigReference : public CheckedRemoteReferenceData<MinionConfig> {};

}  // namespace dusk
