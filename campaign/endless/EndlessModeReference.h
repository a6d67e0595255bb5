#pragma once
// EnemySpawn, RewardDetails, RewardsStruct, EndlessModeReference, EndlessModeConfiguration:
// how endless waves grow and what their end pays.
#include <cstdint>
#include <string>
#include <vector>

#include "core/config/CheckedRemoteReferenceData.h"
#include "core/rewards/RewardConfig.h"
#include "core/types/EnemyType.h"
#include "platform/Record.h"

namespace dusk {

struct EnemySpawn {
    EnemyType Type = EnemyType::Infantry;
    int32_t Amount = 1;
};
DUSK_RECORD(EnemySpawn, "Quillmoss.Campaign.EnemySpawn", (), (Type, Amount))

struct RewardDetails {
    RewardConfig Reward;
    double DropChanceBase = 0;
    double DropChanceGrowth = 0;
    double UnlockTimeInMinutes = 0;
    double Cost = 0;
};
DUSK_RECORD(RewardDetails, "Quillmoss.Campaign.RewardDetails", (),
            (Reward, DropChanceBase, DropChanceGrowth, UnlockTimeInMinutes, Cost))

struct RewardsStruct {
    int32_t DropChanceCeiling = 50;
    double AdTimeInMinutes = 30;
    double AdCooldownInMinutes = 60;
    std::vector<RewardDetails> List;
};
DUSK_RECORD(RewardsStruct, "Quillmoss.Campaign.RewardsStruct", (),
            (DropChanceCeiling, AdTimeInMinutes, AdCooldownInMinutes, List))

struct EndlessModeReference {
    double PowerBase = 100;
    double PowerGrowth = 0.1;
    int32_t EnemyCountMin = 1;
    int32_t EnemyCountMax = 1;
    std::vector<EnemySpawn> EnemySpawns{EnemySpawn{}};
    RewardsStruct Rewards;

    // The first entry's amount for the type; 0 without one.
    int32_t EnemySpawnAmount(EnemyType type) const;
};
DUSK_RECORD(EndlessModeReference, "Quillmoss.Campaign.EndlessModeReference", (),
            (PowerBase, PowerGrowth, EnemyCountMin, EnemyCountMax, EnemySpawns, Rewards))

// A wave needs 1 <= EnemyCountMin <= EnemyCountMax <= spawns and at least one enemy per
// type picked, or it never ends (or draws out of range).
std::string ValidationError(const EndlessModeReference& settings);

class EndlessModeConfiguration : public CheckedRemoteReferenceData<EndlessModeReference> {};

}  // namespace dusk
