#pragma once
// The plain snapshot of a stage: kingdom, stage index, difficulty and whether it is the last.
#include <cstdint>

#include "battle/flow/IBattleStage.h"
#include "core/types/StageDifficulty.h"

namespace dusk::battle {

class BattleStage : public IBattleStage {
  public:
    int32_t kingdom = 0;
    int32_t stage = 0;
    StageDifficulty difficulty{};

    BattleStage() = default;
    BattleStage(int32_t kingdomIndex, int32_t stageIndex, StageDifficulty stageDifficulty,
                bool lastStage)
        : kingdom(kingdomIndex),
          stage(stageIndex),
          difficulty(stageDifficulty),
          _lastStage(lastStage) {}

    int32_t KingdomIndex() const override { return kingdom; }
    int32_t StageIndex() const override { return stage; }
    StageDifficulty Difficulty() const override { return difficulty; }
    bool LastStage() const override { return _lastStage; }

  private:
    bool _lastStage = false;
};

}  // namespace dusk::battle
