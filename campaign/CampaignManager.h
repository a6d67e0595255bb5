#pragma once
// Stand-in for the campaign until it is built: the current kingdom's stages with their ready
// waves, the current difficulty, the completion of a stage, and the number of cleared stages the
// start-up chain reads to send a new player into the tutorial battle.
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
    static void CompleteStage(int selectedStageIndex);

    // Cleared stages summed over every difficulty of every kingdom; 0 for a new player.
    static int StagesCleared();
    // Until the campaign keeps its stage progress, the tutorial battle's stand-in reports its
    // win here. Nothing stores it: every run starts as a new player.
    static void SetStagesCleared(int count);
};

}  // namespace dusk
