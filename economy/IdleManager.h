#pragma once
// Stand-in for the idle economy until it is built: the Nether, Souls and Blood balances and the
// collect step that pays currencies out. Amounts are added at once (no currency burst yet);
// item-held currencies go to the inventory's misc bag, TomesRandom split into tome types first.
#include "core/CurrencyType.h"

namespace dusk {

class IdleManager {
  public:
    IdleManager() = delete;

    static double SoftCurrency();
    static double AscensionCurrency();
    static double PremiumCurrency();

    static void AddCurrencyWithAnimation(CurrencyType type, double amount);
};

}  // namespace dusk
