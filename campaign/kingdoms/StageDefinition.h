#pragma once
// StageDefinition, StagesReference, KingdomDefinition, KingdomDefinitionAssets,
// KingdomDefinitionReference: the authored stages of a kingdom, read from remote configuration
// in two halves.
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
// Why one enemy rule cannot be built over `waveCount` waves (a level or group size out of
// range, a wave number outside the stage), or empty.
std::string SpawnRangeError(const EnemySpawnDetailDefinition& e, int32_t waveCount);

class StagesReference : public CheckedRemoteReferenceData<std::vector<StageDefinition>> {};

struct KingdomDefinition {
    std::vector<const StagesReference*> stageConfigs;

    // Every half's stages in list order, then stably by index.
    std::vector<StageDefinition> Stages() const;
    // Stages().size(), asked on every battle's stage lookups.
    size_t StageCount() const;
};

// A kingdom definition as data: its stage halves by asset name.
struct KingdomDefinitionAssets {
    std::vector<std::string> stageConfigs;
    bool operator==(const KingdomDefinitionAssets&) const = default;
};
DUSK_RECORD(KingdomDefinitionAssets, "Quillmoss.Campaign.KingdomDefinitionAssets", (),
            (stageConfigs))

class KingdomDefinitionReference : public RemoteReferenceData<KingdomDefinitionAssets> {
  public:
    // The definition over the named halves; a name without an asset file is logged and left
    // out.
    KingdomDefinition Definition() const;
};

}  // namespace dusk
