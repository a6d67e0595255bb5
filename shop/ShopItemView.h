#pragma once
// Stand-in for the shop's purchasable entry until the shop is built: what it costs, its price
// caption and the purchase the chest popup confirms; and the end of a store purchase that
// records a non-consumable, reports a first money purchase and applies the ad removal. An entry
// without a product id completes every product (the one on the kept store object, until the
// shop's own entries exist).
#include <functional>
#include <string>

#include "core/types/CurrencyType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "platform/store/StoreProduct.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class ShopItemView : public engine::Behaviour {
  public:
    static constexpr const char* kRemoveAdsSuffix = ".remove_ads";

    std::string ProductID;
    CurrencyType Currency = CurrencyType::Blood;
    double Price = 0;
    engine::Ref<engine::ui::Label> PriceText;
    // Buys and pays; set by the shop.
    std::function<void()> onConfirm;

    void PressedConfirm() {
        if (onConfirm) onConfirm();
    }

    void OnPurchaseComplete(const platform::StoreProduct& product);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Completed(const platform::StoreProduct& product);
};

}  // namespace dusk
