#pragma once
// A one-time product's tile: its buy button is switched off once the shop records the product
// as owned, so it cannot be bought twice.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

class ShopItemView;
class ShopView;

class NonConsumableShopItem : public engine::Behaviour {
  public:
    void OnCreate() override;
    void OnTick() override;

  private:
    engine::Ref<ShopView> _shopView;
    engine::Ref<ShopItemView> _shopItemView;
};

}  // namespace dusk
