#pragma once
// Stand-in for the campaign until it is built: two kingdoms with their stages, ready waves and
// per-difficulty progress, the current difficulty, the completion of a stage, and the number
// of cleared stages the start-up chain reads to send a new player into the tutorial battle.
#include <cstdint>
#include <vector>

#include "campaign/Kingdom.h"
#include "core/types/StageDifficulty.h"

namespace dusk {

class CampaignManager {
  public:
    static constexpr int kKingdoms = 2;

    CampaignManager() = delete;
    // The kingdom being played (the first one in this stand-in).
    static dusk::Kingdom& Kingdom();
    // Kingdom 0 or 1; std::out_of_range for any other index.
    static dusk::Kingdom& GetKingdom(int kingdom);
    // The Hard difficulty of the first kingdom is open.
    static bool K2Unlocked();
    static StageDifficulty& currentDifficulty();
    // The stages completed so far, in order (the real campaign saves its progress).
    static std::vector<int>& Completed();
    // Records the stage; on the current difficulty of the kingdom being played, the stages up
    // to it (zero-based index) count as cleared.
    static void CompleteStage(int selectedStageIndex);

    // Cleared stages summed over every difficulty of every kingdom; 0 for a new player.
    static int StagesCleared();
    // Until the campaign keeps its stage progress, the tutorial battle's stand-in reports its
    // win here. Nothing stores it: every run starts as a new player.
    static void SetStagesCleared(int count);
};

}  // namespace dusk
