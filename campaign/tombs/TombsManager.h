#pragma once
// The tombs' one owner: the chosen faction and each faction's cleared level, the tomb tokens
// (misc items of the inventory) with their daily refill and ad tokens, and the cleared levels
// whose reward waits for the stage list. Saves "tombs.save".
//
// A loaded record is fitted: a faction outside the four reads as Zombie, a reset date outside
// the date range as long past; a record of another type is set aside and a new one used.
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/tombs/TombBattleContextAsset.h"
#include "campaign/tombs/TombDefinition.h"
#include "campaign/tombs/TombEnemiesFactory.h"
#include "campaign/tombs/TombsOfRuinSettings.h"
#include "campaign/tombs/TombsSave.h"
#include "core/save/IDataProvider.h"
#include "core/save/SaveProviders.h"
#include "core/save/ScriptableSingletonManager.h"
#include "core/time/DateTimeManager.h"
#include "core/types/StageDifficulty.h"
#include "core/units/EnemyBaseValuesReference.h"
#include "core/units/EnemyConfigsReference.h"
#include "core/units/RankModifiersReference.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "inventory/BagObject.h"

namespace dusk {

// The ladder's blocks and the settings, by asset name in the manager's file.
struct TombsConfig {
    std::vector<const TombsRemote*> tombs;
    const TombsOfRuinSettingsReference* settings = nullptr;

    // Every block's definitions in block order, then stably by level.
    std::vector<TombDefinition> Tombs() const;
    const TombsOfRuinSettings& Settings() const;
};

struct TombsManagerNames {
    std::vector<std::string> tombs;
    std::string settings;
    std::string miscBag;
    std::vector<std::string> normal, hard, nightmare, hell, impossible;
    std::string enemyRankModifiers;
    std::string enemyBaseValues;
    double enemyStatGrowth = 1.01;
    std::string context, ownedBag, necrobag;
};
DUSK_RECORD(TombsManagerNames, "TombsManagerNames", (),
            (tombs, settings, miscBag, normal, hard, nightmare, hell, impossible,
             enemyRankModifiers, enemyBaseValues, enemyStatGrowth, context, ownedBag, necrobag))

class TombsManager : public ScriptableSingletonManager<TombsManager>, public IDataProvider {
  public:
    static constexpr const char* StaticKey = "tombs.save";

    TombsConfig config;
    engine::Ref<BagObject> miscBag;
    std::vector<const dusk::EnemyConfigsReference*> normal, hard, nightmare, hell, impossible;
    const RankModifiersReference* enemyRankModifiers = nullptr;
    const EnemyBaseValuesReference* enemyBaseValues = nullptr;
    double enemyStatGrowth = 1.01;
    engine::Ref<BagObject> selectedTeam;
    engine::Ref<TombBattleContextAsset> context;
    engine::Ref<BagObject> ownedBag, necrobag;
    TombsSave save;
    engine::Event<> NotificationChanged;

    std::string Key() const override { return StaticKey; }
    const std::vector<int32_t>& JustCleared() const { return save.justCleared; }
    bool ShowNotification() const;
    RaceType Faction() const { return save.selectedFaction; }
    // Saves only a change.
    void Faction(RaceType value);
    std::vector<TombDefinition> TombDefinitions() const { return config.Tombs(); }
    const TombsOfRuinSettings& Settings() const { return config.Settings(); }
    // --- static ones act on the instance (std::logic_error without one, unless said)
    static RaceType CurrentFaction();
    // False without an instance.
    static bool PendingRewards();
    // 0 while the inventory is not ready.
    static int32_t Tokens();
    DateTime ResetDate() const;
    void ResetDate(DateTime value);
    // An extra token by ad: one is ready (or ads are removed), ads are allowed, and today's
    // are not used up.
    static bool AllowAds();
    int32_t AdsWatched() const { return save.adsWatched; }
    static bool Unlocked();
    int32_t Progress() const { return Progress(save.selectedFaction); }
    // 0 for a race outside the four factions.
    int32_t Progress(RaceType faction) const;
    static void SelectTeam(BagObject* teamBag);

    // One token; while the inventory is not ready it is counted and charged later.
    void UseToken();
    // The tokens counted while the inventory was not ready, charged in full.
    void ChargeRetries();
    void AddTokens() { AddTokens(10); }
    // Up to the daily amount; tokens above it stay.
    void AddTokens(int32_t amount);
    void AddDailyTokens();
    void CheckReset() { CheckReset(DateTimeManager::UtcNow()); }
    // Refills once when `now` is at or after the reset date, and moves the date to 04:00 UTC
    // of the day after now.
    void CheckReset(DateTime now);
    static void FreeCharge();
    void StageCompleted(const Tomb& tomb);
    // Removes every entry of the level; true (and saved) when there was one.
    static bool TryCollect(int32_t level);
    void DisableNotification();
    void ResetNotification();
    void Save() const;
    // The save store's load handler.
    void Load();
    void ResetSave() { save = TombsSave{}; }

    // --- building tombs
    // The five tombs around the selected faction's progress (Nightmare enemies).
    std::vector<Tomb> ViewModel();
    // The five tombs around a ladder index, clamped to the ladder (a shorter ladder shows
    // what it has); charges retries first.
    std::vector<Tomb> GetSurroundingStages(StageDifficulty difficulty, int32_t stageIndex);
    // std::out_of_range outside the ladder.
    Tomb GetTombStage(int32_t stageIndex) const;
    Tomb GetTombStage(const TombDefinition& definition, StageDifficulty difficulty) const;
    static Tomb GetTombStage(const TombDefinition& definition,
                             const TombEnemiesFactory& enemyFactory);
    // The local configurations of a difficulty's assets, joined, as one asset.
    std::unique_ptr<dusk::EnemyConfigsReference> EnemyConfigsReference(
        StageDifficulty difficulty) const;
    TombEnemiesFactory Factory(StageDifficulty difficulty) const;
    // Pays a cleared level's reward once: the grant is worked out first, then the level
    // collected, then paid. A reward not payable now (its manager or bag missing) stays for a
    // later showing; one that never can be (no type, a skin) is logged and collected. True
    // when paid.
    static bool CollectReward(int32_t level, const RewardConfig& reward);

    // --- the battle road (scene 7)
    static constexpr int kTombBattleScene = 7;
    static constexpr int kMainScene = 1;
    void EnterTomb(int32_t stageIndex) { EnterTomb(GetTombStage(stageIndex)); }
    // Nothing without a token: the context gets the team, the tomb's wave, the scenery and
    // the faction, a token is spent and the tomb battle loads.
    void EnterTomb(const Tomb& stage);
    // The same tomb again for a token, or back without one.
    static void Retry();
    // Out of the battle scene: to the main scene when the battle was entered from itself (a
    // retry), else to the scene before it.
    static void Back();

    void Bind(std::string_view json) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    static TombsManager& Get();
    void MiscChanged(BagObject& bag, const BagObject::ItemsEventArgs* args);
    bool _notificationDisabled = false;
    std::mutex lockObj;
};
DUSK_SAVE_PROVIDER(TombsManager, TombsSave)

}  // namespace dusk
