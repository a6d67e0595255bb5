#pragma once
// A monthly offer on the shop page, bought at most once a month: its entry's button is off while
// the special offers record its pack as bought this month (they clear it at the month's turn).
// Before the special offers are ready the button is left alone.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

class ShopItemView;

class MonthlyShopItem : public engine::Behaviour {
  public:
    // "Luxury Pack", "Selection Chest", "Extravagant Chest": the offers sold once a month; any
    // other tag leaves the button unchanged.
    std::string Tag;

    // The offer of that tag was bought this month, as the special offers keep it.
    static bool BoughtThisMonth(const std::string& tag);

    void OnCreate() override;
    void OnTick() override;

  private:
    static bool Monthly(const std::string& tag);
    engine::Ref<ShopItemView> _shopItemView;
};

}  // namespace dusk
