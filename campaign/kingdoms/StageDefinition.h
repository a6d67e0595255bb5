#pragma once
// StageDefinition, StagesReference, KingdomDefinition: the authored stages of a kingdom, read
// from remote configuration in two halves.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/flow/Wave.h"
#include "core/config/CheckedRemoteReferenceData.h"
#include "platform/Record.h"

namespace dusk {

struct StageDefinition {
    std::string title;
    int32_t index = 0;
    int32_t waveCount = 0;
    std::vector<EnemySpawnDetailDefinition> enemies;
    std::vector<int32_t> chests;  // indices into the chests database, one per chest
};
DUSK_RECORD(StageDefinition, "Quillmoss.Campaign.StageDefinition", (),
            (title, index, waveCount, enemies, chests))

// An empty half would leave the kingdom without stages (the stage count divides).
std::string ValidationError(const std::vector<StageDefinition>& stages);

class StagesReference : public CheckedRemoteReferenceData<std::vector<StageDefinition>> {};

struct KingdomDefinition {
    std::vector<const StagesReference*> stageConfigs;

    // Every half's stages in list order, then stably by index.
    std::vector<StageDefinition> Stages() const;
};

}  // namespace dusk
