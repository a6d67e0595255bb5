#pragma once
// The remote-backed asset of one minion kind's config.
#include "battle/flow/MinionConfig.h"
#include "core/config/CheckedRemoteReferenceData.h"

namespace dusk {

class MinionConfigReference : public CheckedRemoteReferenceData<MinionConfig> {};

}  // namespace dusk
