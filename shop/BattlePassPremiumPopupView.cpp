/*
 * Fills the premium offer once and then keeps only its countdown moving. Creation sets the value
 * text and subscribes to shop purchases, start picks the preview and the matching store entry, and
 * the tick rewrites the timer. A purchase of the configured product hides the popup.
 */
#include "shop/BattlePassPremiumPopupView.h"

#include "core/text/TextReplace.h"
#include "core/time/DateTimeManager.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/localization/Localization.h"
#include "shop/BattlePassPopupView.h"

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
    // Pairs with the Add in OnCreate, so the event keeps no handler of a destroyed popup.
    EventManager::SHOP_ITEM_PURCHASED.Remove(this,
                                             &BattlePassPremiumPopupView::OnShopItemPurchased);
    Behaviour::OnDestroy();
}

void BattlePassPremiumPopupView::OnStart() {
    Behaviour::OnStart();
    if (!BattlePassManager::Season()) return;
    const std::string& preview = BattlePassManager::Settings().Current().Preview;
    // Without an icon of that name the picture already on the Image stays.
    if (Preview && !preview.empty() && engine::Sprites::HasIcon("Previews/" + preview))
        Preview->SetSprite("Previews/" + preview);
    const std::string& id = BattlePassManager::Settings().Premium.ID;
    for (const auto& button : Buttons) {
        if (!button) continue;
        const auto* store = button->GetComponent<platform::StorePurchaseButton>();
        // An entry with no StorePurchaseButton is hidden too, as it matches no product.
        button->SetActive(store && store->productId == id);
    }
}

void BattlePassPremiumPopupView::OnTick() {
    if (!Timer || !DateTimeManager::IsReady()) return;
    // If the translation is missing, the "[time]" fallback shows the bare countdown.
    Timer->text = TextReplace::ProcessDynamicText(
        platform::Localization::GetTranslation("Battlepass/SeasonEndsIn").value_or("[time]"),
        {{"time", BattlePassPopupView::Countdown()}});
}

void BattlePassPremiumPopupView::OnShopItemPurchased(const EventSender& /*sender*/,
                                                     Product& product) {
    if (product.id == BattlePassManager::Settings().Premium.ID) Hide();
}

}  // namespace dusk::battle_pass
