#pragma once
// The base of the battle scene objects that read the campaign's battle context, and the plain
// snapshot of a stage they keep.
#include <cstdint>

#include "battle/flow/IBattleContext.h"
#include "core/types/StageDifficulty.h"
#include "ui/TweeningBehaviour.h"

namespace dusk::battle {

class ICampaignBattleContext;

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

class BehaviourWithBattleContext : public TweeningBehaviour {
  public:
    // The campaign context, taken from the battle manager on first read.
    ICampaignBattleContext* Context();

  protected:
    ICampaignBattleContext* _context = nullptr;
};

}  // namespace dusk::battle
