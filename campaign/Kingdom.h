#pragma once
// A campaign kingdom: its stages and, per difficulty, whether it is open and how many of its
// stages are cleared.
#include <array>
#include <cstdint>
#include <vector>

#include "campaign/Stage.h"
#include "core/types/StageDifficulty.h"
#include "economy/KingdomState.h"

namespace dusk {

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

}  // namespace dusk
