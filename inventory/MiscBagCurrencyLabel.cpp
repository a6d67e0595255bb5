/*
 * Polls the total of one currency in the misc bag each tick and writes it to a label looked up
 * once at creation.
 */
#include "inventory/MiscBagCurrencyLabel.h"

#include <string>

#include "core/text/NumberFilter.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "inventory/InventoryManager.h"

namespace dusk {

void MiscBagCurrencyLabel::OnCreate() { label_ = GetComponent<engine::ui::Label>(); }

void MiscBagCurrencyLabel::OnTick() {
    engine::ui::Label* label = label_.get();
    if (!label || !InventoryManager::IsReady()) return;
    InventoryManager::BagCurrency* currency = InventoryManager::MiscBagCurrency();
    // Without a currency holder the amount is 0, so the label reads zero instead of keeping an old
    // balance.
    const int amount = currency ? currency->Amount(Type) : 0;
    label->text = Format ? NumberFilter::Format(amount, true) : std::to_string(amount);
}

void MiscBagCurrencyLabel::OnDisable() {
    if (engine::ui::Label* label = label_.get()) label->text.clear();
}

}  // namespace dusk
