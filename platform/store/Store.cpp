#include "platform/store/Store.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "engine/Dispatch.h"
#include "engine/Log.h"
#include "platform/DataFolder.h"
#include "platform/Json.h"
#include "platform/detail/ServiceSlot.h"

namespace dusk::platform {

namespace {

// The ledger file's content.
struct StoreLedger {
    std::vector<StoreProduct> owned;
};
DUSK_RECORD(StoreLedger, "Store+StoreLedger", (), (owned))

detail::ServiceSlot<Store>& Slot() {
    static detail::ServiceSlot<Store> slot(
        [] { return std::make_shared<Store>(DataFolder::PathOf("store.ledger")); });
    return slot;
}

}  // namespace

Store::Store(std::filesystem::path ledgerFile) : ledger_(std::move(ledgerFile)) { Load(); }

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

Store& Store::Instance() { return Slot().Get(); }

void Store::Install(std::shared_ptr<Store> store) { Slot().Set(std::move(store)); }

}  // namespace dusk::platform
