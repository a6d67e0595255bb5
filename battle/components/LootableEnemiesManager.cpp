/*
 * Forwards lootable kills to the spawn controller, draws rewards from the remote configuration,
 * and pays a collected reward out. Paying out picks one of three routes by currency type and by
 * which managers exist: a seasonal event, the wallet, or the temporary income pile.
 */
#include "battle/components/LootableEnemiesManager.h"

#include <vector>

#include "battle/components/LootSpawnController.h"
#include "core/config/LootableEnemiesConfiguration.h"
#include "core/config/LootableEnemiesReference.h"
#include "core/rewards/ISeasonalEvent.h"
#include "economy/IdleManager.h"
#include "economy/IncomeSystem.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "inventory/InventoryManager.h"

namespace dusk::battle {

void LootableEnemiesManager::LootableEnemyKilled(int32_t rarity, engine::Vec3 position) {
    if (LootSpawnController* s = spawnController.get()) s->LootableEnemyKilled(rarity, position);
}

const std::vector<RewardConfig>& LootableEnemiesManager::Rewards(int32_t rarity) const {
    // Static, so the returned reference stays valid when there is no configuration to refer to.
    static const std::vector<RewardConfig> none;
    if (!Configuration || !Configuration->remoteData.Rewards) return none;
    const LootableEnemiesRewards& rewards = *Configuration->remoteData.Rewards;
    return rarity == 0 ? rewards.Blue : rewards.Gold;
}

// The list must not be empty, as there is no index to return; RandomRewardFromRarity checks this
// first.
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
    const CurrencyType type = reward.currencyType;
    switch (type) {
        case CurrencyType::Pumpkins:
        case CurrencyType::Cookies:
            // Event currencies go to their event alone; when none is found for the type, nothing
            // is granted and no other route is tried.
            if (ISeasonalEvent* event = ISeasonalEvent::Of(type)) event->AddCurrency(amount);
            return;
        case CurrencyType::CoffinsNormal:
        case CurrencyType::CoffinsFaction:
        case CurrencyType::ShovelsFriend:
        case CurrencyType::Dust:
        case CurrencyType::TombsToken:
        case CurrencyType::TomesRandom:
            return;  // loot grants none of these
        default:
            break;
    }
    // Hearts, pages, scrolls and tomes are items: the wallet needs the inventory to hold them.
    const bool walletItem =
        type != CurrencyType::Nether && type != CurrencyType::Souls && type != CurrencyType::Blood;
    // Nether, Souls and Blood need only the IdleManager. In a scene with that but no
    // InventoryManager, they are still paid directly, while the item types take the fallback.
    if (!IdleManager::Instance() || (walletItem && !InventoryManager::Instance())) {
        // A scene that cannot hold it: the temporary pile pays it out at home.
        IncomeSystem* income = IncomeSystem::Instance();
        // The pile is used only once the income has loaded; before that the reward is logged and
        // not kept.
        if (income && income->Loaded())
            income->AddTemp({{type, amount}});
        else
            engine::Log::Error("Loot: no wallet and no income to keep {} of currency {}", amount,
                               static_cast<int>(type));
        return;
    }
    IdleManager::AddAny(type, amount);
}

}  // namespace dusk::battle
