/*
 * Polls ownership by the entry's product id on each tick and sets its button to match. It does
 * nothing unless a ShopView is found above it and a ShopItemView on its own object.
 */
#include "shop/NonConsumableShopItem.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "shop/ShopItemView.h"
#include "shop/ShopView.h"

namespace dusk {

void NonConsumableShopItem::OnCreate() {
    _shopView = object().GetComponentInParent<ShopView>(true);
    _shopItemView = object().GetComponent<ShopItemView>();
}

void NonConsumableShopItem::OnTick() {
    const ShopItemView* view = _shopItemView.get();
    if (!_shopView || !view) return;
    if (engine::ui::Button* button = view->Button.get())
        button->SetEnabled(!ShopView::HasNonConsumable(view->ProductID()));
}

}  // namespace dusk
