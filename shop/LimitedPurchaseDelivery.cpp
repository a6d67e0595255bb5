/*
 * Carries a paid limited offer from the store's answer to the player's bags. The picks are kept
 * under one preferences key before the store is asked; Complete reads them back by product id,
 * hands them to Payout, deletes the key and commits the transaction. A payout that throws turns
 * into a free offer rather than a retry of the purchase. OnCreate adds listeners that send
 * completions down the same path without popup callbacks.
 */
#include "shop/LimitedPurchaseDelivery.h"

#include <array>
#include <stdexcept>

#include "core/save/DataManager.h"
#include "economy/IdleManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "inventory/BagObject.h"
#include "inventory/BagSlot.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemObject.h"
#include "online/AnalyticsManager.h"
#include "platform/Json.h"
#include "platform/Preferences.h"
#include "platform/app/AppInfo.h"
#include "platform/store/StorePurchaseButton.h"
#include "shop/LimitedManager.h"
#include "shop/LimitedPurchasePopupView.h"
#include "shop/ShopItemView.h"

namespace dusk {

namespace {

constexpr std::array<const char*, 3> kSizeProducts{"limited_offer_small", "limited_offer_big",
                                                   "limited_offer_deluxe"};

// Does nothing unless a hook is set on ShopItemView, so a delivery runs the same with or without
// one.
void Step(std::string_view step) {
    if (ShopItemView::DeliveryStep) ShopItemView::DeliveryStep(step);
}

}  // namespace

// The size is an index into kSizeProducts: 1 gives the application identifier, a dot and
// "limited_offer_big", and anything outside 0 to 2 gives an empty string.
std::string LimitedPurchaseDelivery::Product(int size) {
    if (size < 0 || size >= static_cast<int>(kSizeProducts.size())) return {};
    return std::string(platform::AppInfo::Identifier()) + "." +
           kSizeProducts[static_cast<size_t>(size)];
}

int LimitedPurchaseDelivery::SizeOf(const std::string& productId) {
    // Compares whole ids, so a product name without the application identifier in front gives -1.
    for (int i = 0; i < static_cast<int>(kSizeProducts.size()); ++i)
        if (Product(i) == productId) return i;
    return -1;
}

bool LimitedPurchaseDelivery::Remember(const LimitedPurchasePending& pending) {
    // One key holds one record: a new write replaces the picks kept for an earlier purchase,
    // whatever its size.
    platform::Preferences::SetString(kPendingKey, platform::json::Write(pending));
    return platform::Preferences::Flush();
}

std::optional<LimitedPurchasePending> LimitedPurchaseDelivery::Pending(
    const std::string& productId) {
    if (!platform::Preferences::Has(kPendingKey)) return std::nullopt;
    LimitedPurchasePending pending;
    try {
        platform::json::Read(platform::Preferences::GetString(kPendingKey), pending);
    } catch (const std::exception& e) {
        engine::Log::Error("Limited: the kept picks do not read ({})", e.what());
        return std::nullopt;
    }
    // The single record may belong to another size's product, and its picks must not pay for this
    // one.
    if (pending.Product != productId) return std::nullopt;
    return pending;
}

void LimitedPurchaseDelivery::Payout(const LimitedOffer& offer, int size,
                                     const std::vector<RewardConfig>& picks) {
    // Items are gathered in the temporary bag first and move to the real bags only after the whole
    // loop has run, so a pick that throws leaves those bags untouched.
    BagObject* temp = InventoryManager::TempBag();
    // The second loop walks the slots and this list in step, so code that adds to the temporary
    // bag must push a type here too.
    std::vector<ItemType> types;
    try {
        for (const RewardConfig& r : picks) {
            if (r.type == RewardType::Currency) {
                // In the wallet at once (the animated grant lands later): the purchase is
                // committed with its payout in the same write.
                IdleManager::AddAny(r.currencyType, r.amount);
                continue;
            }
            if (r.type != RewardType::Item) throw std::invalid_argument("not a currency or item");
            ItemObject* asset = r.ItemObject();
            if (!asset || !temp) throw std::runtime_error("no such item");
            std::shared_ptr<Item> item = asset->CreateItem(r.rank, r.level);
            if (!item) throw std::runtime_error("the item could not be made");
            if (asset->ID.empty()) {
                // Items without an id do not stack: one entry per copy.
                for (int i = 0; i < r.amount; ++i) {
                    // The item made above serves as the first copy, so an amount of 3 creates two
                    // more.
                    temp->AddItem(i == 0 ? item : asset->CreateItem(r.rank, r.level), 1, true);
                    types.push_back(r.itemType);
                }
            } else {
                temp->AddItem(item, r.amount, true);
                types.push_back(r.itemType);
            }
        }
        if (temp) {
            size_t next = 0;
            for (const std::shared_ptr<BagSlot>& slot : temp->SlotList()) {
                if (next >= types.size()) break;
                // `next` moves on even when the type has no bag, which keeps later slots matched
                // with their types.
                if (BagObject* bag = InventoryManager::Bag(types[next++]))
                    bag->AddItem(slot->Item, slot->Amount, false);
            }
        }
    } catch (...) {
        // Reports and cleans up, then rethrows, because the callers decide what a failure turns
        // into. The offer is not marked bought on this path.
        AnalyticsManager::LimitedOfferFailed(offer, LimitedPurchasePopupView::SizeName(size),
                                             picks);
        if (temp) temp->Clear();
        throw;
    }
    AnalyticsManager::LimitedOfferPurchase(offer, LimitedPurchasePopupView::SizeName(size), picks);
    if (temp) temp->Clear();
    LimitedManager::OfferBought(offer);
}

// The purchase and the callbacks are taken by value because the routine suspends and must not
// depend on the caller's objects.
engine::Routine<> LimitedPurchaseDelivery::Complete(platform::StorePurchase purchase,
                                                    bool failPurchase,
                                                    std::function<void(const std::string&)> failed,
                                                    std::function<void()> paid) {
    Step("answered");
    // A completion can come at start, before the managers used below are ready.
    co_await engine::Until([] {
        return IdleManager::IsReady() && InventoryManager::IsReady() && LimitedManager::IsReady();
    });
    const std::string& tx = purchase.transactionId;
    // When this returns true the routine ends before the picks are read: nothing is paid and
    // neither callback runs.
    if (ShopItemView::FinishIfCredited(tx)) co_return;
    std::optional<LimitedPurchasePending> pending = Pending(purchase.product.id);
    if (!pending) {
        // Nothing says what was picked: it stays pending rather than be paid wrong.
        engine::Log::Error("Limited: {} has no kept picks; left pending", tx);
        co_return;
    }
    std::string message;
    try {
        if (failPurchase) throw std::runtime_error("This is a failed purchase used for debugging.");
        Payout(pending->Offer, pending->Size, pending->Rewards);
    } catch (const std::exception& e) {
        message = e.what();
        engine::Log::Error("Limited: {} failed while paying out ({})", tx, message);
        // Paid for: it comes back as a free claim of the same size.
        LimitedManager::OfferFailed(pending->Offer, pending->Size, message);
    }
    // The picks leave the preferences in the same write that credits the transaction.
    platform::Preferences::Delete(kPendingKey);
    ShopItemView::Commit(tx);
    if (!message.empty()) {
        if (failed) failed(message);
    } else if (paid) {
        paid();
    }
    // Raised after a failed payout as well, since the transaction is committed in both cases.
    platform::StoreProduct record = purchase.product;
    EventManager::ON_SHOP_ITEM_PURCHASED(record);
}

void LimitedPurchaseDelivery::CommitFree() {
    // The queue is saved before the flush so that the flush covers it.
    DataManager::SaveQueue();
    if (!platform::Preferences::Flush())
        engine::Log::Error("Limited: the free claim's write failed");
}

void LimitedPurchaseDelivery::OnCreate() {
    for (int size = 0; size < static_cast<int>(kSizeProducts.size()); ++size) {
        engine::SceneObject& o = object().CreateChild(kSizeProducts[static_cast<size_t>(size)]);
        // Kept inactive until the product id and the handler are set, so the store component does
        // not become active half configured.
        o.SetActive(false);
        auto& store = o.AddComponent<platform::StorePurchaseButton>();
        store.productId = Product(size);
        // With no callbacks, a failed payout here is logged and becomes a free claim, but no
        // dialog opens.
        store.onPurchaseComplete = [self = engine::Ref<LimitedPurchaseDelivery>(this)](
                                       const platform::StorePurchase& purchase) {
            if (LimitedPurchaseDelivery* d = self.get())
                d->StartRoutine(Complete(purchase, false, nullptr, nullptr), "Complete");
        };
        o.SetActive(true);
    }
}

}  // namespace dusk
