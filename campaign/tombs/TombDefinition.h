#pragma once
// TombDefinition, TombsRemote, TombsDefinition, Tomb: the tomb ladder as configured, in keyed
// blocks, and one playable tomb.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/flow/Wave.h"
#include "core/config/CheckedRemoteReferenceData.h"
#include "core/rewards/RewardConfig.h"
#include "platform/Record.h"

namespace dusk {

struct TombDefinition {
    int32_t level = 0;  // 1 for the first tomb
    std::vector<EnemySpawnDetailDefinition> enemies;
    RewardConfig reward;
};
DUSK_RECORD(TombDefinition, "Quillmoss.Campaign.TombDefinition", (), (level, enemies, reward))

// A level below 1 could never be looked up in the ladder.
std::string ValidationError(const std::vector<TombDefinition>& block);

class TombsRemote : public CheckedRemoteReferenceData<std::vector<TombDefinition>> {};

struct TombsDefinition {
    std::vector<TombDefinition> tombs;
};
DUSK_RECORD(TombsDefinition, "Quillmoss.Campaign.TombsDefinition", (), (tombs))

class Tomb {
  public:
    Tomb() = default;
    Tomb(const TombDefinition& definition, std::vector<Wave> waves)
        : level(definition.level), reward(definition.reward), waves(std::move(waves)) {}
    int32_t Level() const { return level; }
    const RewardConfig& Reward() const { return reward; }
    const std::vector<Wave>& Waves() const { return waves; }

    int32_t level = 0;
    RewardConfig reward;
    std::vector<Wave> waves;
};

}  // namespace dusk
