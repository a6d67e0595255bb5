#pragma once
// RespawnConfigReference: the remote-backed asset of the respawn numbers; a remote value that
// would corrupt (see ValidationError) is refused and the previous one stays.
#include "battle/second_generation/RespawnConfig.h"
#include "core/config/CheckedRemoteReferenceData.h"

namespace dusk::combat_v2 {

class RespawnConfigReference : public CheckedRemoteReferenceData<RespawnConfig> {};

}  // namespace dusk::combat_v2
