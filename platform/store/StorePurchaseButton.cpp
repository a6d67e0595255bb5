#include "platform/store/StorePurchaseButton.h"

#include "engine/ui/Label.h"

namespace dusk::platform {

void StorePurchaseButton::Press() {
    if (enabled()) Store::Instance().InitiatePurchase(*this);
}

std::string StorePurchaseButton::PriceText() const {
    const CatalogueProduct* p = Store::Instance().Catalogue().Find(productId);
    return p ? platform::PriceText(p->product) : std::string{};
}

void StorePurchaseButton::OnEnable() {
    Store::Instance().Register(*this);
    Store::Instance().DeliverPending();
}

void StorePurchaseButton::OnStart() {
    if (engine::ui::Label* label = priceLabel.get()) label->text = PriceText();
}

void StorePurchaseButton::OnDisable() { Store::Instance().Unregister(*this); }

}  // namespace dusk::platform
