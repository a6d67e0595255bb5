#pragma once
// The in-app store, the least the game needs: purchase completion and restore. The local
// store keeps a ledger of owned products in <data>/store.ledger (JSON, written atomically);
// Restore re-delivers each owned non-consumable through PurchaseCompleted on the next frame,
// as a platform store re-delivers owned products. A ledger that does not read is set aside as
// store.ledger.bad, with an error, and the store starts empty. Main thread only.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "platform/store/StoreProduct.h"

namespace dusk::platform {

class Store {
  public:
    explicit Store(std::filesystem::path ledgerFile);
    virtual ~Store() = default;

    // A purchase (or a re-delivery) completed: the game pays out what the product carries.
    engine::Event<const StoreProduct&> PurchaseCompleted;

    // Re-delivers every owned non-consumable, in the ledger's order, on the next frame.
    virtual void RestorePurchases();
    // The products the ledger holds.
    const std::vector<StoreProduct>& Owned() const { return owned_; }
    bool Owns(const std::string& productId) const;

    // Test and console call: the product is owned from now on (the ledger is written);
    // a product already owned stays once. Throws std::runtime_error when the write fails.
    void MarkOwned(const StoreProduct& product);

    const std::filesystem::path& ledgerFile() const { return ledger_; }

    // The store in use: the local one in the data folder unless another was installed.
    static Store& Instance();
    // Replaces it (null: back to the local one) until the next process reset.
    static void Install(std::shared_ptr<Store> store);

  private:
    void Load();
    std::filesystem::path ledger_;
    std::vector<StoreProduct> owned_;
};

}  // namespace dusk::platform
