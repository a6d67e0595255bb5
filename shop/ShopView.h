#pragma once
// Stand-in for the shop page until the shop is built: only the nested record of one possible
// deal, which the shop save keeps.
#include <string>

#include "core/CurrencyType.h"
#include "core/RewardConfig.h"
#include "platform/Record.h"

namespace dusk {

class ShopView {
  public:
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
