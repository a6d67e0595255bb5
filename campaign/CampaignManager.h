#pragma once
// Stand-in for the campaign until it is built: the current kingdom's stages with their ready
// waves, the current difficulty, and the completion of a stage.
#include <cstdint>
#include <vector>

#include "battle/flow/Wave.h"
#include "core/StageDifficulty.h"

namespace dusk {

struct Stage {
    std::vector<Wave> waves;
};

struct Kingdom {
    std::vector<Stage> stages;
    int32_t kingdomId = 0;
};

class CampaignManager {
  public:
    CampaignManager() = delete;
    static dusk::Kingdom& Kingdom();
    static StageDifficulty& currentDifficulty();
    // The stages completed so far, in order (the real campaign saves its progress).
    static std::vector<int>& Completed();
    static void CompleteStage(int selectedStageIndex) { Completed().push_back(selectedStageIndex); }
};

}  // namespace dusk
