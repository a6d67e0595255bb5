#pragma once
// LimitedPurchaseReference and its offer record LimitedPurchase: the limited offers, when
// they open and what each of the three sizes grants.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/rewards/RewardConfig.h"
#include "platform/Record.h"

namespace dusk {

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

}  // namespace dusk
