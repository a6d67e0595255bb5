#pragma once
// Stand-in for the shop page until the shop is built: the page's object with its main tab, the
// nested record of one possible deal, which the shop save keeps, and the set of non-consumables
// recorded as bought (held for the run here; the shop keeps it in its save).
#include <string>

#include "core/rewards/RewardConfig.h"
#include "core/types/CurrencyType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "platform/Record.h"

namespace dusk::engine::ui {
class Toggle;
}

namespace dusk {

class ShopView : public engine::Behaviour {
  public:
    // The shop's main tab.
    engine::Ref<engine::ui::Toggle> ShopToggle;

    static bool HasNonConsumable(const std::string& id);
    // Records the id once; a first record counts for a running restore.
    static void PurchasedNonConsumable(const std::string& id);

    struct ShopDeal {
        // One possible offer of a deal slot.
        struct ShopPool {
            std::string Title;
            std::string LocalizationString;
            CurrencyType Currency = CurrencyType::Blood;
            double Price = 0;
            // Relative weight among the slot's pools.
            float Rate = 1;
            RewardConfig Content;
            std::string DealName;
            bool operator==(const ShopPool&) const = default;
        };
    };
};
DUSK_RECORD(ShopView::ShopDeal::ShopPool, "ShopView+ShopDeal+ShopPool", (),
            (Title, LocalizationString, Currency, Price, Rate, Content, DealName))

}  // namespace dusk
