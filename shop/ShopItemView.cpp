#include "shop/ShopItemView.h"

#include "core/settings/SettingsManager.h"
#include "online/AnalyticsManager.h"
#include "platform/store/Store.h"
#include "shop/ShopView.h"
#include "ui/LoadingController.h"

namespace dusk {

void ShopItemView::OnEnable() {
    platform::Store::Instance().PurchaseCompleted.Add(this, &ShopItemView::Completed);
}
void ShopItemView::OnDisable() {
    platform::Store::Instance().PurchaseCompleted.Remove(this, &ShopItemView::Completed);
}

void ShopItemView::Completed(const platform::StoreProduct& product) {
    if (ProductID.empty() || product.id == ProductID) OnPurchaseComplete(product);
}

void ShopItemView::OnPurchaseComplete(const platform::StoreProduct& product) {
    // The product's "remove_ads" payout; owned for good.
    const std::string& id = product.id;
    const std::string suffix = kRemoveAdsSuffix;
    if (id.size() >= suffix.size() &&
        id.compare(id.size() - suffix.size(), suffix.size(), suffix) == 0)
        SettingsManager::SetRemoveAds(true);
    if (!ShopView::HasNonConsumable(id)) AnalyticsManager::ShopItemBoughtWithMoney(product);
    if (product.type == platform::ProductType::NonConsumable) ShopView::PurchasedNonConsumable(id);
    LoadingController::Deactivate();
}

}  // namespace dusk
