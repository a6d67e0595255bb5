#include "battle/components/LootableEnemiesManager.h"

#include <vector>

#include "battle/components/LootSpawnController.h"
#include "core/config/LootableEnemiesConfiguration.h"
#include "core/config/LootableEnemiesReference.h"
#include "economy/IdleManager.h"
#include "engine/Random.h"
#include "liveops/ChristmasEventController.h"
#include "liveops/HalloweenEventController.h"

namespace dusk::battle {

void LootableEnemiesManager::LootableEnemyKilled(int32_t rarity, engine::Vec3 position) {
    if (LootSpawnController* s = spawnController.get()) s->LootableEnemyKilled(rarity, position);
}

const std::vector<RewardConfig>& LootableEnemiesManager::Rewards(int32_t rarity) const {
    static const std::vector<RewardConfig> none;
    if (!Configuration || !Configuration->remoteData.Rewards) return none;
    const LootableEnemiesRewards& rewards = *Configuration->remoteData.Rewards;
    return rarity == 0 ? rewards.Blue : rewards.Gold;
}

int LootableEnemiesManager::RandomRewardIndex(const std::vector<RewardConfig>& list) {
    return engine::Random::Range(0, static_cast<int>(list.size()));
}

RewardConfig LootableEnemiesManager::RandomRewardFromRarity(int32_t rarity) const {
    const std::vector<RewardConfig>& list = Rewards(rarity);
    if (list.empty()) return {};
    return list[static_cast<size_t>(RandomRewardIndex(list))];
}

void LootableEnemiesManager::GiveUserCurrency(const RewardConfig& reward) {
    const double amount = reward.amount;
    switch (reward.currencyType) {
        case CurrencyType::Nether:
            IdleManager::AddSoftCurrency(amount);
            break;
        case CurrencyType::Souls:
            IdleManager::AddAscensionCurrency(amount, 0, false);
            break;
        case CurrencyType::Blood:
            IdleManager::AddPremiumCurrency(amount, 0);
            break;
        case CurrencyType::Hearts:
            IdleManager::AddReliquaryCurrency(amount, 0);
            break;
        case CurrencyType::Pumpkins:
            HalloweenEventController::AddPumpkins(amount, 0);
            break;
        case CurrencyType::Cookies:
            ChristmasEventController::AddCookies(amount, 0);
            break;
        case CurrencyType::Pages:
        case CurrencyType::Scrolls:
        case CurrencyType::TomesNecromancer:
        case CurrencyType::TomesZombie:
        case CurrencyType::TomesSkeletal:
        case CurrencyType::TomesEthereal:
        case CurrencyType::TomesVampiric:
            IdleManager::AddCurrency(reward.currencyType, amount, 0);
            break;
        default:
            break;  // coffins, shovels, dust, tokens and random tomes come from elsewhere
    }
}

}  // namespace dusk::battle
