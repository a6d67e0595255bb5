#pragma once
// The limited offers: a pick-your-rewards pack offered for a while after the player clears one
// of the configured campaign stages (any kingdom and difficulty) or tomb levels (per faction).
// The manager owns the offers and their record "limited.save": it makes an offer when a trigger
// is cleared, catches up once per daily reset on triggers cleared earlier, expires paid offers
// after their time limit, and turns a purchase that failed while paying out into a free claim
// of the same size. The popup that sells them pays the rewards out. Main thread only.
#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "core/config/LimitedPurchaseConfiguration.h"
#include "core/events/EventManager.h"
#include "core/save/PersistantManager.h"
#include "core/save/SaveProviders.h"
#include "core/time/DateTimeManager.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "shop/LimitedSaveFile.h"

namespace dusk {

class LimitedManager : public PersistantManager<LimitedManager, LimitedSaveFile> {
  public:
    static constexpr const char* StaticKey = "limited.save";
    // The asset the scene gives the manager when it sets none of its own.
    static constexpr const char* kConfigurationAsset = "Shop/LimitedPurchaseConfiguration";
    static inline engine::StaticEvent<> OffersChanged;

    engine::Ref<LimitedPurchaseConfiguration> Configuration;

    // The configuration in use; the record's defaults without a manager or asset.
    static const LimitedPurchaseReference& Settings();
    // The live offers not bought, in list order (empty without a manager).
    static auto Offers() {
        static const std::vector<LimitedOffer> none;
        LimitedManager* m = Instance();
        return std::views::filter(m ? m->_offersList : none,
                                  [](const LimitedOffer& o) { return !o.Bought; });
    }
    // The live offer equal to `offer` (same trigger and time), or null.
    static LimitedOffer* Find(const LimitedOffer& offer);
    static void OfferSeen(const LimitedOffer& offer);
    static void OfferBought(const LimitedOffer& offer);
    static void OfferFailed(const LimitedOffer& offer, int size, const std::string& message);

    // When a paid offer runs out: its making plus the time limit.
    static DateTime Expiry(const LimitedOffer& offer);
    // Until it runs out, never below zero and never above the whole time limit (a clock set
    // back does not lengthen what the player is shown).
    static Ticks TimeLeft(const LimitedOffer& offer);
    static bool SameTrigger(const LimitedOffer& a, const LimitedOffer& b);

    // Expires paid offers whose time is up and re-issues failed purchases as free claims.
    void ValidateOffers();
    // Offers one trigger cleared earlier and not offered yet, at most once per reset period.
    void QueueOffer();
    // `index` is the 0-based stage just cleared in the selected kingdom.
    void OnStageCompleted(const EventSender& sender, int index);
    void OnTombStageCompleted(const EventSender& sender, int stage);

    const std::vector<LimitedOffer>& OffersList() const { return _offersList; }
    const std::vector<LimitedOffer>& OffersExpired() const { return _offersExpired; }
    const std::vector<LimitedOfferFailed>& OffersFailed() const { return _offersFailed; }
    DateTime OfferQueueResetTime() const;

    std::string SAVE_FILE() const override { return StaticKey; }
    void OnCreate() override;
    void OnDestroy() override;
    void OnTick() override;

  protected:
    std::shared_ptr<LimitedSaveFile> CreateSaveData() override;
    void LoadSaveData(std::shared_ptr<LimitedSaveFile> save) override;
    engine::Routine<> Initialize(bool loadedSaveFile) override;

  private:
    bool Holds(const std::vector<LimitedOffer>& list, const LimitedOffer& offer) const;
    void Add(LimitedOffer offer);
    // The record shares these lists, so a save writes them as they are.
    std::shared_ptr<LimitedSaveFile> _record = std::make_shared<LimitedSaveFile>();
    std::vector<LimitedOffer>& _offersList = _record->OffersList;
    std::vector<LimitedOffer>& _offersExpired = _record->OffersExpired;
    std::vector<LimitedOfferFailed>& _offersFailed = _record->OffersFailed;
    bool subscribed_ = false;
};
DUSK_SAVE_PROVIDER(LimitedManager, LimitedSaveFile)

}  // namespace dusk
