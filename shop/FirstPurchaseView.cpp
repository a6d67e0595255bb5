/*
 * Asks the shop on each tick; without a ShopView the badge stays.
 */
#include "shop/FirstPurchaseView.h"

#include "engine/SceneObject.h"
#include "shop/ShopView.h"

namespace dusk {

void FirstPurchaseView::OnTick() {
    if (ShopView::Instance() && ShopView::HasFirstPurchase(Type)) object().SetActive(false);
}

}  // namespace dusk
