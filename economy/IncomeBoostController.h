#pragma once
// The income boost: each charge (a rewarded ad, or free with the remove-ads purchase) adds one
// charge's worth of time, up to the configured charges, during which the income system doubles
// Nether and Souls. Each charge is a step on a five-step track whose fifth step pays Blood; on
// a new day with the track at 0 the popup grants one free step. Kept in "boost.save", measured
// on network time, so a boost runs on while the game is closed.
//
// The static readers answer for the live instance; without one no boost runs, and the charges
// and seconds per charge are the authored configuration's.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/save/PersistantManager.h"
#include "core/save/SaveProviders.h"
#include "core/time/DateTimeManager.h"
#include "economy/BoostSaveFile.h"
#include "economy/ReliquaryBoostConfig.h"
#include "engine/Ref.h"
#include "online/AdsManager.h"

namespace dusk {

class ReliquaryBoostConfigReference;
class TweenExplosionController;

class IncomeBoostController : public PersistantManager<IncomeBoostController, BoostSaveFile> {
  public:
    static constexpr const char* StaticKey = "boost.save";
    static constexpr int32_t kTrackSteps = 5;

    std::shared_ptr<BoostSaveFile> save;  // the live record, handed to the save store
    bool waitingResult = false;
    engine::Ref<TweenExplosionController> premiumTweenExplosion;  // pays the fifth step
    const ReliquaryBoostConfigReference* config = nullptr;        // the authored asset if unset

    ReliquaryBoostConfig Config() const;
    static int32_t MaxCharges();
    static int32_t DurationPerCharge();
    static int32_t RewardPremium();
    // Until the boost runs out, never below 0.
    static double SecondsLeft();
    // When the boost time runs out; the minimum without an instance.
    static DateTime FinishedAt();
    static bool Active();
    static std::string TimeLeftString();
    // Charges of time left, rounded up.
    static int32_t FillAmount();
    static bool Full();
    static std::string FillSprite();
    static int32_t CurrentCharge();
    // A new day, with the track at 0.
    static bool FreeReward();
    // A charge fits and can be paid (an ad is ready, or the remove-ads purchase is owned).
    static bool Interactable();
    static bool Premium();
    static bool CanBuy();
    static int32_t UpgradesAvailable();
    static void UnlockPremmium();
    // The daily free step: the track moves, no time is added.
    static void ClaimFreeReward();
    // The charge button: free with remove-ads, else an ad, else the no-ads notice.
    static void OnClick();
    // Today's day of the year on the network clock.
    static int32_t DayOfYear(DateTime utc);

    void OnSaveEvent();
    // One charge: the track moves (its fifth step pays), time is added from the later of now
    // and the old end, and it is saved.
    void IncreaseStep();
    void ResetTimers();
    void onFinishedAd();
    void onFailedAd();

    std::string SAVE_FILE() const override { return StaticKey; }
    std::shared_ptr<BoostSaveFile> CreateSaveData() override { return save; }
    void OnCreate() override;
    void OnDestroy() override;

  protected:
    bool requiredForStartup() const override;
    engine::Routine<> Initialize(bool loadedSaveFile) override;
    void LoadSaveData(std::shared_ptr<BoostSaveFile> saveFile) override;

  private:
    std::optional<AdsManager::Handler> finished_, failed_;  // while registered
};
DUSK_SAVE_PROVIDER(IncomeBoostController, BoostSaveFile)

}  // namespace dusk
