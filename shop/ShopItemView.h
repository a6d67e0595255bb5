#pragma once
// Stand-in for the shop's purchasable entry until the shop is built: the end of a store
// purchase that records a non-consumable, reports a first money purchase and applies the ad
// removal. An entry without a product id completes every product (the one on the kept store
// object, until the shop's own entries exist).
#include <string>

#include "engine/Behaviour.h"
#include "platform/store/StoreProduct.h"

namespace dusk {

class ShopItemView : public engine::Behaviour {
  public:
    static constexpr const char* kRemoveAdsSuffix = ".remove_ads";

    std::string ProductID;

    void OnPurchaseComplete(const platform::StoreProduct& product);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Completed(const platform::StoreProduct& product);
};

}  // namespace dusk
