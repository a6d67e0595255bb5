#pragma once
// Stand-in for the shop page until the shop is built: the page's object with its main tab, and
// the nested record of one possible deal, which the shop save keeps.
#include <string>

#include "core/types/CurrencyType.h"
#include "core/rewards/RewardConfig.h"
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
