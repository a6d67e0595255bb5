#pragma once
// The endless mode's save record ("endless.save"): the highest wave reached, the chests held
// (at most four) and the one drawn last, which is one of them (the same record, kept by
// identity in the save).
#include <cstdint>
#include <memory>
#include <vector>

#include "campaign/endless/EndlessReward.h"
#include "core/save/SaveFile.h"

namespace dusk {

struct EndlessSave : SaveFile {
    int32_t MaxWave = 0;
    std::vector<std::shared_ptr<EndlessReward>> Rewards;
    std::shared_ptr<EndlessReward> LatestReward;
};
DUSK_RECORD(EndlessSave, "Quillmoss.Campaign.EndlessSave", (SaveFile),
            (MaxWave, Rewards, LatestReward))

}  // namespace dusk
