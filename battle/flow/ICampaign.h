#pragma once
// The campaign a battle is fought for: the current kingdom's stages, its id and difficulty,
// completing a stage and the stage rewards. The campaign registers the one source when the
// program starts. Each call reads the current kingdom once, as reading it directly did.
#include <cstdint>
#include <vector>

#include "battle/EnvironmentSettings.h"
#include "core/types/StageDifficulty.h"

namespace dusk {
struct CurrencyDouble;
struct Stage;
struct Wave;
}  // namespace dusk

namespace dusk::battle {

class ICampaign {
  public:
    virtual ~ICampaign() = default;
    virtual int32_t StageCount() = 0;
    // The current kingdom's stage at the index, and its waves; null outside its stages.
    virtual const dusk::Stage* StageAt(int32_t stageIndex) = 0;
    virtual const std::vector<dusk::Wave>* WavesAt(int32_t stageIndex) = 0;
    virtual int32_t KingdomId() = 0;
    virtual StageDifficulty Difficulty() = 0;
    // Completes the stage on the current difficulty of the current kingdom, then saves.
    virtual void CompleteStage(int32_t stageIndex) = 0;
    // The rewards of a stage; none without a campaign.
    virtual std::vector<CurrencyDouble> StageRewards(int32_t kingdom, StageDifficulty difficulty,
                                                     int32_t stage) = 0;

    // How many kingdoms the campaign has (the scenery may pick any of them).
    virtual int32_t KingdomCount() { return 1; }
    // The current difficulty's rain and thunder; none (speed 0) unless the campaign says.
    virtual RainSettings Rain() { return {0, 0}; }
    virtual ThunderSetting Thunder() { return {0, 0.5f}; }

    // The registered campaign; null when none is.
    static ICampaign* Registered();
    // The same; std::logic_error, as the campaign gives without its manager, when none is.
    static ICampaign& Get();
    static void Register(ICampaign* campaign);
};

}  // namespace dusk::battle
