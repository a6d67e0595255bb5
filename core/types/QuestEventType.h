/*
 * Gives each countable happening a fixed number and lists the same names for the record layer.
 * There is no empty member: QuestEventType{} is OnBuildingDestroyed, so an unset event can't be
 * told from a real one by its value.
 */
#pragma once
// The game happening a quest counts, stored as these numbers.
#include <cstdint>

#include "platform/Record.h"

namespace dusk::quest {

enum class QuestEventType : int32_t {
    OnBuildingDestroyed = 0,
    OnIncomeCollected = 1,
    OnFreeGiftCollected = 2,
    OnNecromancerLevelIncreased = 3,
    OnNecromancerRankIncreased = 4,
    OnMinionLevelIncreased = 5,
    OnMinionRankIncreased = 6,
    OnStageEntered = 7,
    OnMinionSummoned = 8,
    OnBoosterActivated = 9,
    OnShopItemBought = 10,
    OnEnemyKilled = 11,
    OnManaSpent = 12,
    // Has a number apart from OnMinionSummoned (8), so comparing with one value does not match the
    // other; OnMinionSpawned (16) is a third.
    OnMinionSummonedLegendary = 13,
    OnEquipmentRankIncreased = 14,
    OnEquipmentRarityIncreased = 15,
    OnMinionSpawned = 16,
    OnReliquaryReward = 17,
    OnShopRefreshed = 18,
    OnEndlessEntered = 19,
};
DUSK_ENUM(QuestEventType, "_Quillmoss.Quest.QuestEventType", OnBuildingDestroyed, OnIncomeCollected,
          OnFreeGiftCollected, OnNecromancerLevelIncreased, OnNecromancerRankIncreased,
          OnMinionLevelIncreased, OnMinionRankIncreased, OnStageEntered, OnMinionSummoned,
          OnBoosterActivated, OnShopItemBought, OnEnemyKilled, OnManaSpent,
          OnMinionSummonedLegendary, OnEquipmentRankIncreased, OnEquipmentRarityIncreased,
          OnMinionSpawned, OnReliquaryReward, OnShopRefreshed, OnEndlessEntered)

}  // namespace dusk::quest
