#include "core/config/LootableEnemiesReference.h"

namespace dusk {

std::string ValidationError(const LootableEnemiesReference& r) {
    if (r.Rewards)
        for (const auto* list : {&r.Rewards->Blue, &r.Rewards->Gold})
            for (const RewardConfig& reward : *list)
                if (reward.amount < 0) return "a negative reward amount";
    if (r.Rarity_Chance_Percentage &&
        (r.Rarity_Chance_Percentage->blue < 0 || r.Rarity_Chance_Percentage->gold < 0))
        return "a negative rarity chance";
    return {};
}

}  // namespace dusk
