/*
 * Answers which difficulties are open and how far the highest one is cleared.
 */
#include "campaign/Kingdom.h"

namespace dusk {

bool Kingdom::DifficultyUnlocked(StageDifficulty difficulty) const {
    const size_t i = static_cast<size_t>(difficulty);
    return i < unlocked.size() && unlocked[i];
}

KingdomState Kingdom::State() const {
    StageDifficulty d = StageDifficulty::Normal;
    for (int i = static_cast<int>(StageDifficulty::Hard); i < kDifficulties; ++i) {
        const auto next = static_cast<StageDifficulty>(i);
        // The first closed difficulty ends the climb, so an open one above it is not reported.
        if (!DifficultyUnlocked(next)) break;
        d = next;
    }
    return {d, clearedStages[static_cast<size_t>(d)]};
}

}  // namespace dusk
