#pragma once
// Endless mode's owner: the record wave and the chests won at the end of runs, at most four,
// with their draw by the wave reached, one unlock at a time, ad boosts and the unlock-now
// price. Saves "endless.save".
//
// RestoreView: set on entering an endless battle, so the main screen reopens the endless popup
// when it starts again (the popup clears it).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/endless/EndlessBattleContextAsset.h"
#include "campaign/endless/EndlessModeReference.h"
#include "campaign/endless/EndlessSave.h"
#include "core/save/IDataProvider.h"
#include "core/save/SaveProviders.h"
#include "core/save/ScriptableSingletonManager.h"
#include "core/time/DateTimeManager.h"
#include "engine/Ref.h"

namespace dusk {

struct EndlessManagerNames {
    std::string Configuration;
    std::string Context;
};
DUSK_RECORD(EndlessManagerNames, "EndlessManagerNames", (), (Configuration, Context))

class EndlessManager : public ScriptableSingletonManager<EndlessManager>, public IDataProvider {
  public:
    static constexpr const char* StaticKey = "endless.save";
    static constexpr int32_t MaxRewards = 4;

    static constexpr int kEndlessBattleScene = 8;

    engine::Ref<EndlessModeConfiguration> Configuration;
    engine::Ref<EndlessBattleContextAsset> Context;
    std::shared_ptr<EndlessSave> _save = std::make_shared<EndlessSave>();

    static bool& RestoreView();
    std::string Key() const override { return StaticKey; }

    // --- static ones act on the instance (std::logic_error without one)
    static const EndlessModeReference& Settings();
    static std::vector<std::shared_ptr<EndlessReward>>& Rewards();
    static std::shared_ptr<EndlessReward> LatestReward();
    // Not saved.
    static void LatestReward(std::shared_ptr<EndlessReward> reward);
    static int32_t MaxWave();
    static void MaxWave(int32_t wave);
    static void Save();
    // A run: the popup is to reopen afterwards, the team is rebuilt, the endless battle loads.
    static void Enter();
    // Draws one chest by the wave reached; none with four held or nothing to draw.
    static std::optional<RewardConfig> GiveReward(int32_t wave);
    // False while another reward unlocks.
    static bool StartReward(EndlessReward& reward);
    static bool StartReward(EndlessReward& reward, DateTime now);
    // Takes the ad's minutes off a running unlock, outside the cooldown only.
    static void BoostReward(EndlessReward& reward);
    static void BoostReward(EndlessReward& reward, DateTime now);
    // By identity.
    static void RemoveReward(const EndlessReward& reward);
    static void ClearLatestReward();
    // The save store's load handler: a record of another type is set aside and the manager
    // keeps the one it has.
    void Load();

    void Bind(std::string_view json) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    static EndlessManager& Get();
};
DUSK_SAVE_PROVIDER(EndlessManager, EndlessSave)

}  // namespace dusk
