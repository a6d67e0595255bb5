#pragma once
// The daily gift chest: a few free claims a day, then a few after a rewarded ad, each giving
// the configured item. Today's counts start again at 04:00 UTC (midnight four hours behind UTC);
// the total of claims is kept for the achievements. A claim is the game event
// FREE_GIFT_COLLECTED, which the views raise only while a claim is left.
#include <memory>
#include <string>

#include "core/save/IDataProvider.h"
#include "core/save/SaveProviders.h"
#include "core/time/DateTimeManager.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "shop/GiftConfig.h"
#include "shop/GiftSaveFile.h"

namespace dusk {

struct EventSender;
class ItemObject;

class ChestGiftController : public engine::Behaviour, public IDataProvider {
  public:
    static constexpr const char* StaticKey = "gift.save";
    static constexpr const char* kRemoteKey = "Daily Gift";

    static ChestGiftController* Instance() { return _instance.get(); }

    // The gift's item; null until a configuration naming one was read.
    engine::Ref<ItemObject> Reward;
    // The configuration in use; the one set with the scene until the remote one is read.
    GiftConfig _config;

    static const GiftConfig& Config();
    const dusk::RewardConfig& RewardConfig() const { return _config.reward; }
    static bool HasFreeClaim();
    static bool HasAdClaim();
    static bool IsAvailable();
    static int CurrentClaimed();
    static int ClaimLimit();
    static DateTime ClaimTime();
    static int64_t CurrentTimeBinary();
    static bool CollectedToday();
    static DateTime ResetTime();
    static int TotalClaims();
    static void ResetClaimTotal();
    // A claim can be made: one is left, there is an item to give and its bag takes it.
    static bool CanClaim();

    std::string Key() const override { return StaticKey; }
    void Save();
    // Reads the remote configuration; a value that cannot be read, or names no item, leaves the
    // configuration as it was (with a warning).
    void ReadConfig();
    // Today's counts start again once a new day has begun on which nothing was claimed.
    void CheckRestart();
    // FREE_GIFT_COLLECTED's handler: adds the item, then counts the claim.
    void OnClaim(const EventSender& sender);
    const GiftSaveFile& SaveData() const { return *_save; }

    void OnCreate() override;
    void OnStart() override { ReadConfig(); }
    void OnTick() override { CheckRestart(); }
    void OnDestroy() override;

  private:
    static inline engine::Ref<ChestGiftController> _instance;
    bool _initialized = false;
    std::shared_ptr<GiftSaveFile> _save = std::make_shared<GiftSaveFile>();
};
DUSK_SAVE_PROVIDER(ChestGiftController, GiftSaveFile)

}  // namespace dusk
