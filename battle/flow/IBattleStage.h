#pragma once
// The stage a battle is fought on: kingdom, stage index, difficulty and whether it is the last.
#include <cstdint>

#include "core/types/StageDifficulty.h"

namespace dusk::battle {

class IBattleStage {
  public:
    virtual ~IBattleStage() = default;
    virtual int32_t KingdomIndex() const = 0;
    virtual int32_t StageIndex() const = 0;
    virtual StageDifficulty Difficulty() const = 0;
    virtual bool LastStage() const = 0;
};

}  // namespace dusk::battle
