#pragma once
// The update reward: blood once per application version for the build the remote "Patch
// Reward" names, and the news of a newer build for older ones. A configuration asset
// (assets/Managers/PatchManager.json) and the owner of "patch.save".
#include <string>
#include <string_view>

#include "core/patch/PatchSave.h"
#include "core/save/IDataProvider.h"
#include "core/save/SaveProviders.h"
#include "core/save/ScriptableSingletonManager.h"

namespace dusk::platform {
struct ConfigResponse;
}

namespace dusk {

class RemoteConfigurationManager;

class PatchManager : public ScriptableSingletonManager<PatchManager>, public IDataProvider {
  public:
    static constexpr const char* StaticKey = "patch.save";
    static constexpr const char* kRemoteKey = "Patch Reward";

    PatchSave save;
    PatchRewardConfig rewardConfig;

    // All of these read the singleton; without one nothing is claimable or new.
    static int BloodReward();
    // This exact version text is the rewarded one and was not claimed yet.
    static bool CanClaimPatchReward();
    // The rewarded version, read as a number, is above this one.
    static bool HasNewPatch();
    static void PatchRewardClaimed();

    void Save() const;
    // Takes the stored record; one of another class is logged and the claims stay.
    void LoadSave();
    // A value that does not read as the record is logged and the previous one stays.
    void UpdateConfig(RemoteConfigurationManager& sender, const platform::ConfigResponse& response);

    std::string Key() const override { return StaticKey; }
    void Bind(std::string_view json) override;
    void OnEnable() override;
    void OnDisable() override;
};
DUSK_SAVE_PROVIDER(PatchManager, PatchSave)

}  // namespace dusk
