#include "shop/BattlePassPremiumPopupView.h"

#include <string>

#include "core/text/Label_i2L.h"
#include "engine/SceneObject.h"
#include "platform/store/StorePurchaseButton.h"
#include "shop/BattlePassManager.h"

namespace dusk::battle_pass {

void BattlePassPremiumPopupView::OnCreate() {
    Popup::OnCreate();
    if (ValueI2L)
        ValueI2L->SetDynamicLabel(
            "Battlepass", "Value",
            {{"amount", std::to_string(BattlePassManager::Settings().Premium.Value)}}, true);
    EventManager::SHOP_ITEM_PURCHASED.Add(this, &BattlePassPremiumPopupView::OnShopItemPurchased);
}

void BattlePassPremiumPopupView::OnDestroy() {
    EventManager::SHOP_ITEM_PURCHASED.Remove(this,
                                             &BattlePassPremiumPopupView::OnShopItemPurchased);
    Behaviour::OnDestroy();
}

void BattlePassPremiumPopupView::OnStart() {
    Behaviour::OnStart();
    if (!BattlePassManager::Season()) return;
    const std::string& id = BattlePassManager::Settings().Premium.ID;
    for (const auto& button : Buttons) {
        if (!button) continue;
        const auto* store = button->GetComponent<platform::StorePurchaseButton>();
        button->SetActive(store && store->productId == id);
    }
}

void BattlePassPremiumPopupView::OnShopItemPurchased(const EventSender& /*sender*/,
                                                     Product& product) {
    if (product.id == BattlePassManager::Settings().Premium.ID) Hide();
}

}  // namespace dusk::battle_pass
