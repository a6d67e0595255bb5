#pragma once
// LimitedPurchasePending, LimitedPurchaseDelivery: how a limited offer is paid once. The picks
// are written to the preferences before the store is asked ("limited_purchase"), so a
// completion that comes again after a kill pays what the player picked; the payout, the offer
// marked bought and the credit of the transaction then reach the disk in one write, as the
// shop's entries do. LimitedPurchaseDelivery sits on the manager's object with a store
// component per size product, to take completions left pending at start while no popup is open.
#include <string>
#include <vector>

#include "core/rewards/RewardConfig.h"
#include "engine/Behaviour.h"
#include "online/LimitedOffer.h"
#include "platform/Record.h"
#include "platform/store/Store.h"

namespace dusk {

struct LimitedPurchasePending {
    LimitedOffer Offer;
    int32_t Size = 0;
    std::vector<RewardConfig> Rewards;
    std::string Product;
};
DUSK_RECORD(LimitedPurchasePending, "LimitedPurchasePending", (), (Offer, Size, Rewards, Product))

class LimitedPurchaseDelivery : public engine::Behaviour {
  public:
    static constexpr const char* kPendingKey = "limited_purchase";
    // The size's store product: the application id, a dot and "limited_offer_" + the size.
    static std::string Product(int size);
    // The size of one of the three products, or -1.
    static int SizeOf(const std::string& productId);

    // Kept, and on disk, before the store is asked; false when it could not be written.
    static bool Remember(const LimitedPurchasePending& pending);
    // The picks kept for `productId`, if any.
    static std::optional<LimitedPurchasePending> Pending(const std::string& productId);

    // Pays the picks: currencies at once, items through the temporary bag into their bags, the
    // purchase reported and the offer marked bought. Throws on a reward it cannot pay (what
    // was paid before stays paid); the temporary bag is cleared either way.
    static void Payout(const LimitedOffer& offer, int size, const std::vector<RewardConfig>& picks);
    // A store completion of a size product: paid once, whatever kill came between. `failed`
    // is called with the message when the payout failed (the offer comes back as a free
    // claim); `paid` when it was paid now.
    static engine::Routine<> Complete(platform::StorePurchase purchase, bool failPurchase,
                                      std::function<void(const std::string&)> failed,
                                      std::function<void()> paid);
    // Writes what a payout queued, with no transaction (a free claim).
    static void CommitFree();

    // Adds a hidden store component per size product under this object.
    void OnCreate() override;
};

}  // namespace dusk
