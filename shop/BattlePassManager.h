#pragma once
// The battle pass: a monthly season track. Every enemy killed in any battle is one experience
// point; experience buys tiers at the configured costs; a reached tier's free reward can be
// claimed, and its premium reward too once the season's pass is bought. Without the pass the
// tiers open a few a day over the month, or one at a time for Blood. Rewards of past seasons
// earned and never claimed are offered once at start and granted in one go.
//
// All queries act on the current season and answer as for no season (0, false) without one or
// without the manager. Every change saves "battlepass.save" at once. A reward is granted once:
// a claim is recorded only after its grant succeeded, and never twice.
#include <memory>
#include <string>
#include <string_view>

#include "core/save/IDataProvider.h"
#include "core/save/SaveProviders.h"
#include "core/save/ScriptableSingletonManager.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "shop/BattlePassConfiguration.h"
#include "shop/BattlePassSave.h"

namespace dusk {
struct EventSender;
}

namespace dusk::battle_pass {

class BattlePassManager : public ScriptableSingletonManager<BattlePassManager>,
                          public IDataProvider {
  public:
    static constexpr const char* StaticKey = "battlepass.save";

    engine::Ref<BattlePassConfiguration> Configuration;
    std::shared_ptr<BattlePassSave> save = std::make_shared<BattlePassSave>();

    // The tier or the experience cost changed.
    static inline engine::StaticEvent<> TierUpdated;

    static const BattlePassReference& Settings();
    // The current season's save entry (made when missing, unsaved); null without a season.
    static SeasonData* Season();
    static bool Premium();
    static int CurrentTier();
    static int NextTier() { return CurrentTier() + 1; }
    static int CurrentExp();
    static int NextExp();
    // The highest tier reachable now: all of them with the pass, else the day's share.
    static int MaxTier();
    static bool ReachedMaxTier();
    static bool RewardAvailable();
    static bool FreeRewardClaimed(int tier);
    static bool PremiumRewardClaimed(int tier);
    // Grants the reward of a reached tier (0-based) and records the claim, only when it is not
    // claimed yet, the tier is reached (and, for premium, the pass bought) and the grant worked.
    static bool ClaimFreeReward(int tier);
    static bool ClaimPremiumReward(int tier);
    // Grants one reward; false (logged) when nothing was granted.
    static bool GiveReward(const RewardConfig& model);
    static void UpdateTier();
    // One tier up; the caller has charged the price.
    static void SkipTier();
    // Turns the current season premium. With no season running the purchase goes to the
    // newest season of the save, whose rewards the past-season grant pays.
    static void UnlockPremium();
    // Asks once, when a past season has rewards left, then grants them all (GrantPastSeasons).
    static void UnclaimedRewards();
    // Grants every past season's unclaimed rewards and saves once. A reward the configuration
    // no longer has is skipped and recorded, so it is not asked for again.
    static void GrantPastSeasons();

    std::string Key() const override { return StaticKey; }
    void Save() const;
    // The save store's load handler.
    void Load();
    void OnEnemyKilled(const EventSender& sender);

    void Bind(std::string_view json) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    static bool Claim(int tier, bool premium);
    static bool HasPastRewards();
};
DUSK_SAVE_PROVIDER(BattlePassManager, BattlePassSave)

}  // namespace dusk::battle_pass
