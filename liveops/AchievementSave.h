#pragma once
// AchievementSave, AchievementProgress: the tiers collected per group (type and minion type).
// The record only grows.
#include <cstdint>
#include <vector>

#include "core/types/GeneratorType.h"
#include "liveops/AchievementType.h"
#include "platform/Record.h"

namespace dusk::quest {

struct AchievementProgress {
    AchievementType type = AchievementType::minionRank;
    // Tiers collected, which is also the current tier's index.
    int32_t collectedIndex = 0;
    GeneratorType minionType = GeneratorType::None;

    AchievementProgress() = default;
    AchievementProgress(AchievementType t, int32_t index) : type(t), collectedIndex(index) {}
    AchievementProgress(AchievementType t, GeneratorType minion, int32_t index)
        : type(t), collectedIndex(index), minionType(minion) {}
    bool operator==(const AchievementProgress&) const = default;
};
DUSK_RECORD(AchievementProgress, "_Quillmoss.Quest.AchievementProgress", (),
            (type, collectedIndex, minionType))

struct AchievementSave {
    std::vector<AchievementProgress> progress;
    bool operator==(const AchievementSave&) const = default;
};
DUSK_RECORD(AchievementSave, "_Quillmoss.Quest.AchievementSave", (), (progress))

}  // namespace dusk::quest
