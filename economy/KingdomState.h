#pragma once
// A point of progress in one kingdom: a difficulty and a stage count on it.
#include <cstdint>

#include "core/types/StageDifficulty.h"
#include "platform/Record.h"

namespace dusk {

struct KingdomState {
    StageDifficulty difficulty = StageDifficulty::Normal;
    int32_t stage = 0;

    KingdomState() = default;
    KingdomState(StageDifficulty difficulty_, int32_t stage_)
        : difficulty(difficulty_), stage(stage_) {}
    bool operator==(const KingdomState&) const = default;
};
DUSK_RECORD(KingdomState, "Quillmoss.Viri.KingdomState", (), (difficulty, stage))

}  // namespace dusk
