/*
 * Counts, resets and repairs the saved stage entries; Validate fits them to a kingdom's definition
 * and, run after ResetProgress, also reopens the first stage.
 */
#include "campaign/kingdoms/StageProgress.h"

#include <algorithm>

#include "campaign/kingdoms/StageDefinition.h"

namespace dusk {

int32_t KingdomDifficultyProgress::ClearedStages() const {
    return static_cast<int32_t>(std::count_if(progress.begin(), progress.end(), [](const auto& p) {
        return p.state == StageState::Completed;
    }));
}

void KingdomDifficultyProgress::ResetProgress() {
    for (StageProgress& p : progress) {
        p.state = StageState::Locked;
        std::fill(p.rewardsClaimed.begin(), p.rewardsClaimed.end(), false);
    }
}

void KingdomDifficultyProgress::Validate(const KingdomDefinition& definition) {
    const std::vector<StageDefinition> stages = definition.Stages();
    for (size_t i = 0; i < stages.size(); ++i) {
        // An appended entry starts Locked, overriding the Unlocked default of StageProgress.
        if (progress.size() <= i) progress.push_back({StageState::Locked, {false}});
        StageProgress& p = progress[i];
        // A changed chest count clears the claims already made on that stage; an equal count keeps
        // them.
        if (p.rewardsClaimed.size() != stages[i].chests.size())
            p.rewardsClaimed.assign(stages[i].chests.size(), false);
        if (i == 0 && p.state == StageState::Locked) p.state = StageState::Unlocked;
    }
}

}  // namespace dusk
