#pragma once
// PiggyBankConfig, PiggyBankEventRewards: the jar's remote value "Piggy Bank": its capacity by
// level, the share that must be in it before it is sold, and the Blood each game event drops.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Record.h"

namespace dusk {

struct PiggyBankEventRewards {
    float rankUpMinion = 0;
    float rankUpNecromancer = 0;
    float rankUpEquipment = 0;
    float stageCleared = 0;
    float boosterActivated = 0;
    float dailyQuestCompleted = 0;
    float weeklyQuestCompleted = 0;
    float achievementUnlocked = 0;
    float researched = 0;
    float equipmentRerolled = 0;
    float gifCollected = 0;
    float piggyBankRedeemed = 0;

    // The field of exactly that name; nothing for a name that is no field.
    std::optional<float> operator[](std::string_view eventName) const;
    bool operator==(const PiggyBankEventRewards&) const = default;
};
DUSK_RECORD(PiggyBankEventRewards, "PiggyBankEventRewards", (),
            (rankUpMinion, rankUpNecromancer, rankUpEquipment, stageCleared, boosterActivated,
             dailyQuestCompleted, weeklyQuestCompleted, achievementUnlocked, researched,
             equipmentRerolled, gifCollected, piggyBankRedeemed))

struct PiggyBankConfig {
    float percentageRequiredToCollect = 0;
    int32_t baseReward = 0;
    int32_t maxLevel = 0;
    int32_t rewardGrowthPerLevel = 0;
    std::optional<PiggyBankEventRewards> eventRewards;
    bool operator==(const PiggyBankConfig&) const = default;
};
DUSK_RECORD(PiggyBankConfig, "PiggyBankConfig", (),
            (percentageRequiredToCollect, baseReward, maxLevel, rewardGrowthPerLevel, eventRewards))

// Shares from 0 to 1, capacities, levels and event drops finite and not negative, and bounded
// so the jar's capacity stays an int at its last level. Empty when usable.
std::string ValidationError(const PiggyBankConfig& c);

}  // namespace dusk
