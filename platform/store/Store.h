#pragma once
// The in-app store: purchases started by a purchase component, the dialog's question, signed
// completions and restore. The local store keeps a ledger of owned products in
// <data>/store.ledger and its unfinished completions in <data>/store.pending (both JSON, written
// atomically). One purchase is open at a time; its answer (Buy, Cancel, or a scripted failure)
// reaches the component that started it on the next frame. A completion stays pending until the
// game finishes it and is re-delivered at start to one live component of its product. Restore
// re-delivers each owned non-consumable through PurchaseCompleted on the next frame, as a
// platform store re-delivers owned products. A ledger that does not read is set aside as
// store.ledger.bad, with an error, and the store starts empty. Main thread only.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "platform/store/PendingPurchases.h"
#include "platform/store/StoreCatalogue.h"
#include "platform/store/StoreProduct.h"

namespace dusk::platform {

class StorePurchaseButton;

// What a completed purchase hands the game: the product, what it pays and its transaction.
struct StorePurchase {
    StoreProduct product;
    std::vector<StorePayout> payouts;
    std::string transactionId;
};

// The player's (or a test's) answer to the open purchase.
enum class StoreAnswer { Buy, Cancel, Decline };

class Store {
  public:
    // A store without a catalogue or pending file sells nothing (restore only).
    explicit Store(std::filesystem::path ledgerFile);
    Store(std::filesystem::path ledgerFile, StoreCatalogue catalogue,
          std::filesystem::path pendingFile);
    virtual ~Store() = default;

    // A re-delivery of an owned product (restore): the game applies what the product unlocks.
    engine::Event<const StoreProduct&> PurchaseCompleted;

    const StoreCatalogue& Catalogue() const { return catalogue_; }
    // Starts a purchase for the component's product. The failure (another purchase open, a
    // product not sold, an owned non-consumable) reaches the component on the next frame;
    // otherwise the purchase is open (the dialog shows it) until Answer.
    void InitiatePurchase(StorePurchaseButton& button);
    // The product of the open purchase, or null.
    const CatalogueProduct* OpenPurchase() const;
    // Answers the open purchase; nothing when none is open.
    void Answer(StoreAnswer answer);
    // The game has paid the transaction (or had already): it is not delivered again.
    // Throws std::runtime_error when the write fails (it then stays pending).
    void FinishTransaction(const std::string& transactionId);
    // The game is about to pay it; on disk before it returns (throws when the write fails).
    void MarkCredited(const std::string& transactionId);
    // The game has paid it: the mark goes into the preferences ("store_credited") and reaches
    // the disk with their next flush, so one write can hold it together with the payout's
    // saves. It leaves them when the transaction is finished.
    void NoteCredited(const std::string& transactionId);
    // Marked in the pending file or noted in the preferences.
    bool Credited(const std::string& transactionId) const;
    const std::vector<StoreCompletion>& Pending() const;
    // Hands each pending completion not yet handed out in this run to the first live, enabled
    // component of its product, on the next frame. Components call it when enabled.
    void DeliverPending();

    // The components alive and enabled, in the order they were enabled.
    void Register(StorePurchaseButton& button);
    void Unregister(StorePurchaseButton& button);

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
    void Fail(engine::Ref<StorePurchaseButton> button, StoreProduct product,
              PurchaseFailureReason reason);
    void Deliver(engine::Ref<StorePurchaseButton> button, const StoreCompletion& completion);
    const std::string& Key();
    std::filesystem::path ledger_;
    std::vector<StoreProduct> owned_;
    StoreCatalogue catalogue_;
    std::unique_ptr<PendingPurchases> pending_;
    std::string key_;
    std::vector<engine::Ref<StorePurchaseButton>> buttons_;
    // The open purchase: its product and the component that started it.
    std::string openProduct_;
    engine::Ref<StorePurchaseButton> openButton_;
    // Pending transactions already handed to a component in this run.
    std::vector<std::string> handedOut_;
};

}  // namespace dusk::platform
