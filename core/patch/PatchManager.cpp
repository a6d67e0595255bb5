/*
 * Decides whether the running build earns the update reward or a newer build is on offer, by
 * comparing the application version with rewardConfig and save. A completed remote fetch replaces
 * rewardConfig, the load event replaces save, and Bind sets both from the asset. The static
 * queries reach this state through Instance() and answer 0 or false without one.
 */
#include "core/patch/PatchManager.h"

#include <algorithm>
#include <exception>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/config/RemoteConfigurationManager.h"
#include "core/save/DataManager.h"
#include "engine/Log.h"
#include "platform/FormatError.h"
#include "platform/Json.h"
#include "platform/app/AppInfo.h"
#include "platform/remote/RemoteConfig.h"

namespace dusk {

namespace {

// Single precision, as the versions were always compared.
std::optional<float> Number(std::string_view text) {
    auto v = platform::AppInfo::ParseVersion(text);
    return v ? std::optional<float>(static_cast<float>(*v)) : std::nullopt;
}

}  // namespace

int PatchManager::BloodReward() {
    const PatchManager* m = Instance();
    return m ? m->rewardConfig.bloodReward : 0;
}

// The versions are compared as text, so the same number written differently does not match. With
// "1.5" both offered and running, the reward stays claimable until "1.5" is in save.updates.
bool PatchManager::CanClaimPatchReward() {
    const PatchManager* m = Instance();
    if (!m) return false;
    const std::string& version = platform::AppInfo::Version();
    const auto& claimed = m->save.updates;
    return m->rewardConfig.appVersion == version &&
           std::find(claimed.begin(), claimed.end(), version) == claimed.end();
}

// Both versions must parse, so an unreadable one is never news. An offered 1.5 is new to a running
// 1.4; equal versions are not.
bool PatchManager::HasNewPatch() {
    const PatchManager* m = Instance();
    if (!m) return false;
    const auto offered = Number(m->rewardConfig.appVersion);
    const auto running = Number(platform::AppInfo::Version());
    return offered && running && *offered > *running;
}

// Appends without looking for a duplicate, relying on CanClaimPatchReward having been true when
// the reward was offered.
void PatchManager::PatchRewardClaimed() {
    PatchManager* m = Instance();
    if (!m) return;
    m->save.updates.push_back(platform::AppInfo::Version());
    m->Save();
}

void PatchManager::Save() const {
    // Queues a copy of save, so later changes to the member do not reach the record already
    // queued.
    DataManager::Enqueue(StaticKey, platform::Object(std::make_shared<PatchSave>(save)));
}

void PatchManager::LoadSave() {
    try {
        const platform::Object record = DataManager::LoadSave(*this);
        std::shared_ptr<PatchSave> stored = record.Share<PatchSave>();
        // The share is null both when nothing is stored and when the record is of another class;
        // only the second is an error.
        if (record && !stored) {
            engine::Log::Error("PatchManager: {} does not hold a PatchSave; the claims stay",
                               StaticKey);
            return;
        }
        // With nothing stored the claims are emptied, even those that Bind took from the asset.
        save = stored ? *stored : PatchSave{};
    } catch (const std::exception& e) {
        engine::Log::Error("PatchManager: {} could not be loaded ({}); the claims stay", StaticKey,
                           e.what());
    }
}

void PatchManager::UpdateConfig(RemoteConfigurationManager& /*sender*/,
                                const platform::ConfigResponse& /*response*/) {
    const auto config = platform::RemoteConfigService::Instance().appConfig();
    // Read apart from rewardConfig, since a throw halfway through would otherwise leave a mix of
    // old and new fields.
    PatchRewardConfig fresh;
    try {
        platform::json::Read(config ? config->GetJson(kRemoteKey, "{}") : "{}", fresh);
        rewardConfig = std::move(fresh);
    } catch (const std::exception& e) {
        engine::Log::Warning("PatchManager: \"{}\" was refused ({}); the previous value stays",
                             kRemoteKey, e.what());
    }
}

// The parser is told not to throw, so malformed text arrives as a discarded value and ends in the
// same FormatError as a non-object. Both parts are read before either is assigned; an absent key
// puts its part back to the defaults.
void PatchManager::Bind(std::string_view json) {
    const auto j = nlohmann::ordered_json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        throw platform::FormatError("PatchManager: the asset is not a JSON object");
    PatchSave s;
    PatchRewardConfig c;
    if (auto it = j.find("save"); it != j.end()) platform::json::ReadValue(*it, s);
    if (auto it = j.find("rewardConfig"); it != j.end()) platform::json::ReadValue(*it, c);
    save = std::move(s);
    rewardConfig = std::move(c);
}

void PatchManager::OnEnable() {
    ScriptableSingletonManager::OnEnable();
    DataManager::OnLoad.Remove(this, &PatchManager::LoadSave);  // once only
    DataManager::OnLoad.Add(this, &PatchManager::LoadSave);
    RemoteConfigurationManager::OnFetchCompleted.Remove(this, &PatchManager::UpdateConfig);
    RemoteConfigurationManager::OnFetchCompleted.Add(this, &PatchManager::UpdateConfig);
}

void PatchManager::OnDisable() {
    DataManager::OnLoad.Remove(this, &PatchManager::LoadSave);
    RemoteConfigurationManager::OnFetchCompleted.Remove(this, &PatchManager::UpdateConfig);
}

}  // namespace dusk
