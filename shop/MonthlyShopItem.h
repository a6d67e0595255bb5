#pragma once
// A monthly offer on the shop page, bought at most once a month: its entry's button is off from
// the purchase until the next monthly reset (the first of the month, 04:00 UTC on network time).
// The month is kept per tag in the preferences as the reset instant it lasts until, so moving
// the clock back never sells it twice. Before network time is known the button is left alone.
#include <optional>
#include <string>

#include "core/events/EventManager.h"
#include "core/time/DateTimeManager.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

class ShopItemView;

class MonthlyShopItem : public engine::Behaviour {
  public:
    // "Luxury Pack", "Selection Chest", "Extravagant Chest": the offers sold once a month; any
    // other tag leaves the button unchanged.
    std::string Tag;

    // The offer of that tag was bought this month (as of network time now).
    static bool BoughtThisMonth(const std::string& tag);
    // Records a purchase made at `now`: bought until the monthly reset after it.
    static void Purchased(const std::string& tag, DateTime now);
    // The preferences key of a tag's record.
    static std::string PrefsKey(const std::string& tag);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTick() override;

  private:
    static bool Monthly(const std::string& tag);
    void OnPurchased(const EventSender& sender, Product& product);
    engine::Ref<ShopItemView> _shopItemView;
};

}  // namespace dusk
