#pragma once
// PatchSave, PatchRewardConfig: the versions whose update reward was claimed ("patch.save"),
// and the remote "Patch Reward" value naming the rewarded version and its blood.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Record.h"

namespace dusk {

struct PatchSave {
    std::vector<std::string> updates;
    bool operator==(const PatchSave&) const = default;
};
DUSK_RECORD(PatchSave, "PatchSave", (), (updates))

struct PatchRewardConfig {
    std::string appVersion;
    int32_t bloodReward = 0;
    bool operator==(const PatchRewardConfig&) const = default;
};
DUSK_RECORD(PatchRewardConfig, "PatchRewardConfig", (), (appVersion, bloodReward))

}  // namespace dusk
