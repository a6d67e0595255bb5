/*
 * On each tick, sets the button of the ShopItemView on the same object from the purchase state
 * VladSpecialOffersManager reports for this Tag. Nothing is remembered here, so the button comes
 * back on once that state clears.
 */
#include "shop/MonthlyShopItem.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "shop/ShopItemView.h"
#include "shop/VladSpecialOffersManager.h"

namespace dusk {

bool MonthlyShopItem::Monthly(const std::string& tag) {
    return tag == "Luxury Pack" || tag == "Selection Chest" || tag == "Extravagant Chest";
}

bool MonthlyShopItem::BoughtThisMonth(const std::string& tag) {
    if (tag == "Luxury Pack") return VladSpecialOffersManager::LuxuryPackBought();
    if (tag == "Selection Chest") return VladSpecialOffersManager::SelectionChestBought();
    if (tag == "Extravagant Chest") return VladSpecialOffersManager::ExtravagantChestBought();
    return false;
}

void MonthlyShopItem::OnCreate() { _shopItemView = object().GetComponent<ShopItemView>(); }

void MonthlyShopItem::OnTick() {
    const ShopItemView* view = _shopItemView.get();
    // The Monthly test is needed because BoughtThisMonth returns false for an unknown tag, which
    // would switch that button on instead of leaving it alone.
    if (!view || !Monthly(Tag) || !VladSpecialOffersManager::IsReady()) return;
    if (engine::ui::Button* button = view->Button.get())
        button->interactable = !BoughtThisMonth(Tag);
}

}  // namespace dusk
