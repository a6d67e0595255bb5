#pragma once
// StageState, StageProgress, KingdomDifficultyProgress: the saved progress of one kingdom at
// one difficulty, one entry per stage.
#include <cstdint>
#include <vector>

#include "core/types/StageDifficulty.h"
#include "platform/Record.h"
#include "platform/Values.h"

namespace dusk {

struct KingdomDefinition;

enum class StageState : int32_t {
    Locked = 0,
    Unlocked = 1,
    Completed = 2,
};
DUSK_ENUM(StageState, "Quillmoss.Campaign.StageState", Locked, Unlocked, Completed)

struct StageProgress {
    StageState state = StageState::Unlocked;
    // One flag per chest of the stage, true once claimed.
    platform::Array<bool> rewardsClaimed{false};
    bool operator==(const StageProgress&) const = default;
};
DUSK_RECORD(StageProgress, "Quillmoss.Campaign.StageProgress", (), (state, rewardsClaimed))

struct KingdomDifficultyProgress {
    int32_t kingdomID = 0;
    std::vector<StageProgress> progress;
    StageDifficulty difficulty = StageDifficulty::Normal;

    // Entries that are Completed; stages are won in order, so also the next stage to play.
    int32_t ClearedStages() const;
    // Every entry Locked, every claim flag false.
    void ResetProgress();
    // One entry per stage and one flag per chest of it; the first stage at least Unlocked.
    void Validate(const KingdomDefinition& definition);
    bool operator==(const KingdomDifficultyProgress&) const = default;
};
DUSK_RECORD(KingdomDifficultyProgress, "Quillmoss.Campaign.KingdomDifficultyProgress", (),
            (kingdomID, progress, difficulty))

}  // namespace dusk
