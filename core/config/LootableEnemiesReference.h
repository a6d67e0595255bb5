#pragma once
// LootableEnemiesReference and its parts LootableEnemiesSettings, LootableEnemiesRewards and
// LootableEnemiesRarityChance: how many lootable enemies a battle holds and what they drop.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/rewards/RewardConfig.h"
#include "platform/Record.h"

namespace dusk {

struct LootableEnemiesSettings {
    int32_t max_total = 0;
    int32_t min_total = 0;
    int32_t wave_devision_number = 0;
    int32_t max_wave = 0;
};
DUSK_RECORD(LootableEnemiesSettings, "LootableEnemiesSettings", (),
            (max_total, min_total, wave_devision_number, max_wave))

struct LootableEnemiesRewards {
    std::vector<RewardConfig> Blue;
    std::vector<RewardConfig> Gold;
};
DUSK_RECORD(LootableEnemiesRewards, "LootableEnemiesRewards", (), (Blue, Gold))

struct LootableEnemiesRarityChance {
    int32_t blue = 0;
    int32_t gold = 0;
};
DUSK_RECORD(LootableEnemiesRarityChance, "LootableEnemiesRarityChance", (), (blue, gold))

struct LootableEnemiesReference {
    std::optional<LootableEnemiesSettings> Settings;
    std::optional<LootableEnemiesRewards> Rewards;
    std::optional<LootableEnemiesRarityChance> Rarity_Chance_Percentage;
};
DUSK_RECORD(LootableEnemiesReference, "LootableEnemiesReference", (),
            (Settings, Rewards, Rarity_Chance_Percentage))
// A negative reward amount would take currency; a negative chance makes no sense.
std::string ValidationError(const LootableEnemiesReference& r);

}  // namespace dusk
