#pragma once
// A store purchase component: the product an entry sells for money, its own price label and
// the callbacks of the purchase. Press starts the purchase while the component is enabled; the
// store answers on a later frame with complete (a completion the game finishes once paid) or
// failed with a reason. While enabled it takes pending completions of its product at start.
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "platform/store/Store.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk::platform {

class StorePurchaseButton : public engine::Behaviour {
  public:
    std::string productId;
    // Shows the store's price when set.
    engine::Ref<engine::ui::Label> priceLabel;
    std::function<void(const StorePurchase&)> onPurchaseComplete;
    std::function<void(const StoreProduct&, PurchaseFailureReason)> onPurchaseFailed;

    // Starts the purchase; nothing while disabled.
    void Press();
    // The store's price text of the product ("€4.99"); empty when the store does not sell it.
    std::string PriceText() const;

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
};

}  // namespace dusk::platform
