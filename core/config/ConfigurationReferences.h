#pragma once
// The smaller configuration assets: catalogue values, kingdom titles, limited offers, lootable
// enemies, reinforcements and the reliquary boost, each a plain record with its asset.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/CheckedRemoteReferenceData.h"
#include "core/rewards/RewardConfig.h"
#include "economy/ReliquaryBoostConfig.h"

namespace dusk {

struct Bundle {
    std::string ID;
    int32_t Value = 0;
};
DUSK_RECORD(Bundle, "Bundle", (), (ID, Value))

struct CatalogReference {
    std::optional<std::vector<Bundle>> Bundles;
    // The value of the first bundle with that ID (case-sensitive); 0 when none matches.
    int32_t Value(const std::string& id) const;
};
DUSK_RECORD(CatalogReference, "CatalogReference", (), (Bundles))

struct CampaignKingdoms {
    std::optional<std::vector<std::string>> title;
    // The title at the zero-based kingdom index; empty outside the list.
    std::string Title(int32_t kingdom) const;
};
DUSK_RECORD(CampaignKingdoms, "CampaignKingdoms", (), (title))

struct LimitedPurchase {
    int32_t Value = 0;
    std::vector<RewardConfig> Rewards;
};
DUSK_RECORD(LimitedPurchase, "LimitedPurchase", (), (Value, Rewards))

struct LimitedPurchaseReference {
    int32_t TimeLimit = 0;  // minutes an offer stays open
    std::vector<int32_t> CampaignStagesTrigger;
    std::vector<int32_t> TowerStagesTrigger;
    std::optional<LimitedPurchase> Small;
    std::optional<LimitedPurchase> Big;
    std::optional<LimitedPurchase> Deluxe;
};
DUSK_RECORD(LimitedPurchaseReference, "LimitedPurchaseReference", (),
            (TimeLimit, CampaignStagesTrigger, TowerStagesTrigger, Small, Big, Deluxe))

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

struct CampaignReinforcements {
    float ReinforcementTimer = 0;
    float ReinforcementTimerDecrease = 0;
    float ReinforcementTimerMin = 0;
};
DUSK_RECORD(CampaignReinforcements, "CampaignReinforcements", (),
            (ReinforcementTimer, ReinforcementTimerDecrease, ReinforcementTimerMin))
// Negative timers would send reinforcements every frame.
std::string ValidationError(const CampaignReinforcements& r);

struct ReliquaryBoostConfigWrapper {
    std::optional<ReliquaryBoostConfig> bosterWithCharges;
};
DUSK_RECORD(ReliquaryBoostConfigWrapper, "ReliquaryBoostConfigWrapper", (), (bosterWithCharges))

class CatalogConfiguration : public CheckedRemoteReferenceData<CatalogReference> {};
class KingdomsConfiguration : public CheckedRemoteReferenceData<CampaignKingdoms> {};
class LimitedPurchaseConfiguration : public CheckedRemoteReferenceData<LimitedPurchaseReference> {};
class LootableEnemiesConfiguration : public CheckedRemoteReferenceData<LootableEnemiesReference> {};
class ReinforcementsConfiguration : public CheckedRemoteReferenceData<CampaignReinforcements> {};
class ReliquaryBoostConfigReference
    : public CheckedRemoteReferenceData<ReliquaryBoostConfigWrapper> {
  public:
    // The wrapper's boost; throws std::logic_error when the wrapper holds none.
    const ReliquaryBoostConfig& Config() const;
};

}  // namespace dusk
