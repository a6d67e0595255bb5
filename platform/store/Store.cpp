#include "platform/store/Store.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <system_error>

#include "engine/Dispatch.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "platform/DataFolder.h"
#include "platform/Json.h"
#include "platform/Preferences.h"
#include "platform/backend/DeviceId.h"
#include "platform/detail/ServiceSlot.h"
#include "platform/store/StorePurchaseButton.h"

namespace dusk::platform {

namespace {

// The ledger file's content.
struct StoreLedger {
    std::vector<StoreProduct> owned;
};
DUSK_RECORD(StoreLedger, "Store+StoreLedger", (), (owned))

std::filesystem::path CataloguePath() { return engine::Resources::PathOf("store/catalogue"); }

// The catalogue's record of the product, or one that names only the id.
StoreProduct ProductOf(const CatalogueProduct* p, const std::string& id) {
    if (p) return p->product;
    StoreProduct named;
    named.id = id;
    return named;
}

detail::ServiceSlot<Store>& Slot() {
    static detail::ServiceSlot<Store> slot([] {
        return std::make_shared<Store>(DataFolder::PathOf("store.ledger"),
                                       StoreCatalogue::Load(CataloguePath()),
                                       DataFolder::PathOf("store.pending"));
    });
    return slot;
}

}  // namespace

Store::Store(std::filesystem::path ledgerFile) : ledger_(std::move(ledgerFile)) { Load(); }

Store::Store(std::filesystem::path ledgerFile, StoreCatalogue catalogue,
             std::filesystem::path pendingFile)
    : ledger_(std::move(ledgerFile)),
      catalogue_(std::move(catalogue)),
      pending_(std::make_unique<PendingPurchases>(std::move(pendingFile))) {
    Load();
}

void Store::Load() {
    std::error_code ec;
    if (!std::filesystem::exists(ledger_, ec)) return;
    try {
        StoreLedger read;
        std::string text;
        {
            std::FILE* f = std::fopen(ledger_.c_str(), "rb");
            if (!f) throw FormatError("it cannot be opened");
            char buffer[4096];
            for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
                text.append(buffer, n);
            std::fclose(f);
        }
        json::Read(text, read);
        owned_ = std::move(read.owned);
    } catch (const std::exception& e) {
        // Kept for a look, never overwritten: the next write starts a new ledger.
        std::filesystem::path aside = ledger_;
        aside += ".bad";
        std::filesystem::rename(ledger_, aside, ec);
        engine::Log::Error("Store: the ledger {} does not read ({}); set aside as {}",
                           ledger_.string(), e.what(), aside.filename().string());
        owned_.clear();
    }
}

bool Store::Owns(const std::string& productId) const {
    return std::any_of(owned_.begin(), owned_.end(),
                       [&](const StoreProduct& p) { return p.id == productId; });
}

void Store::MarkOwned(const StoreProduct& product) {
    if (Owns(product.id)) return;
    std::vector<StoreProduct> next = owned_;
    next.push_back(product);
    WriteFileAtomically(ledger_, json::Write(StoreLedger{next}, /*indented=*/true));
    owned_ = std::move(next);
}

void Store::RestorePurchases() {
    std::vector<StoreProduct> owned;
    for (const StoreProduct& p : owned_)
        if (p.type == ProductType::NonConsumable) owned.push_back(p);
    engine::MainThread::Post([this, owned = std::move(owned)] {
        for (const StoreProduct& p : owned) PurchaseCompleted.Raise(p);
    });
}

const std::string& Store::Key() {
    // Made on the first purchase: a store that never sells leaves no key behind.
    if (key_.empty()) key_ = StoreReceiptKey();
    return key_;
}

void Store::Register(StorePurchaseButton& button) {
    Unregister(button);
    buttons_.emplace_back(button);
}

void Store::Unregister(StorePurchaseButton& button) {
    std::erase_if(buttons_, [&](const engine::Ref<StorePurchaseButton>& b) {
        return !b || b.get() == &button;
    });
}

const CatalogueProduct* Store::OpenPurchase() const {
    return openProduct_.empty() ? nullptr : catalogue_.Find(openProduct_);
}

void Store::Fail(engine::Ref<StorePurchaseButton> button, StoreProduct product,
                 PurchaseFailureReason reason) {
    engine::Log::Info("Store: purchase of {} failed ({})", product.id,
                      static_cast<int32_t>(reason));
    engine::MainThread::Post([button, product = std::move(product), reason] {
        if (StorePurchaseButton* b = button.get(); b && b->onPurchaseFailed)
            b->onPurchaseFailed(product, reason);
    });
}

void Store::InitiatePurchase(StorePurchaseButton& button) {
    const CatalogueProduct* p = catalogue_.Find(button.productId);
    StoreProduct product = ProductOf(p, button.productId);
    if (!pending_) return Fail(button, product, PurchaseFailureReason::PurchasingUnavailable);
    if (!openProduct_.empty())
        return Fail(button, product, PurchaseFailureReason::ExistingPurchasePending);
    if (!p) return Fail(button, product, PurchaseFailureReason::ProductUnavailable);
    // An owned one-time product is never sold again: the store answers as for a repeat.
    if (p->product.type == ProductType::NonConsumable && Owns(p->product.id))
        return Fail(button, product, PurchaseFailureReason::DuplicateTransaction);
    openProduct_ = p->product.id;
    openButton_ = button;
}

void Store::Answer(StoreAnswer answer) {
    const CatalogueProduct* p = OpenPurchase();
    if (!p) return;
    const StoreProduct product = p->product;
    engine::Ref<StorePurchaseButton> button = openButton_;
    openProduct_.clear();
    openButton_ = nullptr;
    if (answer == StoreAnswer::Cancel)
        return Fail(button, product, PurchaseFailureReason::UserCancelled);
    if (answer == StoreAnswer::Decline)
        return Fail(button, product, PurchaseFailureReason::PaymentDeclined);
    StoreCompletion completion;
    try {
        completion = pending_->Add(product.id, Key());
        if (product.type == ProductType::NonConsumable) MarkOwned(product);
    } catch (const std::exception& e) {
        engine::Log::Error("Store: the purchase of {} cannot be kept ({})", product.id, e.what());
        return Fail(button, product, PurchaseFailureReason::Unknown);
    }
    handedOut_.push_back(completion.transactionId);
    Deliver(button, completion);
}

void Store::Deliver(engine::Ref<StorePurchaseButton> button, const StoreCompletion& completion) {
    const CatalogueProduct* p = catalogue_.Find(completion.productId);
    StorePurchase purchase;
    purchase.product = ProductOf(p, completion.productId);
    if (p) purchase.payouts = p->payouts;
    purchase.transactionId = completion.transactionId;
    const bool valid = p && ReceiptValid(Key(), completion);
    engine::MainThread::Post([button, purchase = std::move(purchase), valid] {
        StorePurchaseButton* b = button.get();
        // Gone before the answer: the completion stays pending and comes again at start.
        if (!b) return;
        if (!valid) {
            if (b->onPurchaseFailed)
                b->onPurchaseFailed(purchase.product, PurchaseFailureReason::SignatureInvalid);
            return;
        }
        if (b->onPurchaseComplete) b->onPurchaseComplete(purchase);
    });
}

void Store::DeliverPending() {
    if (!pending_) return;
    for (const StoreCompletion& c : pending_->Pending()) {
        if (std::find(handedOut_.begin(), handedOut_.end(), c.transactionId) != handedOut_.end())
            continue;
        auto it = std::find_if(buttons_.begin(), buttons_.end(),
                               [&](const engine::Ref<StorePurchaseButton>& b) {
                                   return b && b->enabled() && b->productId == c.productId;
                               });
        if (it == buttons_.end()) continue;
        handedOut_.push_back(c.transactionId);
        Deliver(*it, c);
    }
}

namespace {

constexpr std::string_view kCreditedKey = "store_credited";

// The noted transaction ids, one a line.
std::vector<std::string> NotedCredits() {
    std::vector<std::string> ids;
    const std::string text = Preferences::GetString(kCreditedKey);
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        if (end > at) ids.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return ids;
}

void KeepNotedCredits(const std::vector<std::string>& ids) {
    if (ids.empty()) return Preferences::Delete(kCreditedKey);
    std::string text;
    for (const std::string& id : ids) text += id + '\n';
    Preferences::SetString(kCreditedKey, text);
}

}  // namespace

void Store::FinishTransaction(const std::string& transactionId) {
    if (pending_) pending_->Finish(transactionId);
    // Finished, so never delivered again: the note has done its work.
    std::vector<std::string> noted = NotedCredits();
    if (std::erase(noted, transactionId) > 0) KeepNotedCredits(noted);
}

void Store::NoteCredited(const std::string& transactionId) {
    std::vector<std::string> noted = NotedCredits();
    if (std::find(noted.begin(), noted.end(), transactionId) != noted.end()) return;
    noted.push_back(transactionId);
    KeepNotedCredits(noted);
}

void Store::MarkCredited(const std::string& transactionId) {
    if (!pending_) throw std::runtime_error("the store keeps no purchases");
    pending_->MarkCredited(transactionId);
}

bool Store::Credited(const std::string& transactionId) const {
    if (pending_ && pending_->Credited(transactionId)) return true;
    const std::vector<std::string> noted = NotedCredits();
    return std::find(noted.begin(), noted.end(), transactionId) != noted.end();
}

const std::vector<StoreCompletion>& Store::Pending() const {
    static const std::vector<StoreCompletion> kNone;
    return pending_ ? pending_->Pending() : kNone;
}

Store& Store::Instance() { return Slot().Get(); }

void Store::Install(std::shared_ptr<Store> store) { Slot().Set(std::move(store)); }

}  // namespace dusk::platform
