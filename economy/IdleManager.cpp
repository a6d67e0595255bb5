#include "economy/IdleManager.h"

#include <cmath>

#include "engine/Reset.h"
#include "inventory/InventoryManager.h"

namespace dusk {

namespace {
struct Balances {
    double nether = 0, souls = 0, blood = 0;
};
Balances& Wallet() {
    static Balances b;
    static const bool reset = engine::OnProcessReset([] { b = {}; });
    (void)reset;
    return b;
}
}  // namespace

double IdleManager::SoftCurrency() { return Wallet().nether; }
double IdleManager::AscensionCurrency() { return Wallet().souls; }
double IdleManager::PremiumCurrency() { return Wallet().blood; }

void IdleManager::AddCurrencyWithAnimation(CurrencyType type, double amount) {
    switch (type) {
        case CurrencyType::Nether:
            Wallet().nether += amount;
            return;
        case CurrencyType::Souls:
            Wallet().souls += amount;
            return;
        case CurrencyType::Blood:
            Wallet().blood += amount;
            return;
        case CurrencyType::TomesRandom:
            for (const auto& [tome, count] : InventoryManager::ConvertTomes(amount))
                AddCurrencyWithAnimation(tome, count);
            return;
        default:
            InventoryManager::AddCurrency(type, static_cast<int>(std::lround(amount)));
    }
}

}  // namespace dusk
