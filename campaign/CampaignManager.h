#pragma once
// Stand-in for the campaign until it is built: two kingdoms with their stages, ready waves and
// per-difficulty progress, the current difficulty, the completion of a stage, and the number
// of cleared stages the start-up chain reads to send a new player into the tutorial battle.
#include <array>
#include <cstdint>
#include <vector>

#include "battle/flow/Wave.h"
#include "core/types/StageDifficulty.h"
#include "economy/KingdomState.h"

namespace dusk {

struct Stage {
    std::vector<Wave> waves;
};

struct Kingdom {
    static constexpr int kDifficulties = 5;

    std::vector<Stage> stages;
    int32_t kingdomId = 0;
    // Per difficulty: whether it is open, and how many of its stages are cleared.
    std::array<bool, kDifficulties> unlocked{true, false, false, false, false};
    std::array<int32_t, kDifficulties> clearedStages{};

    bool DifficultyUnlocked(StageDifficulty difficulty) const;
    // The highest open difficulty (upward from Hard while open) and its cleared stages; a
    // new value each call.
    KingdomState State() const;
};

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
