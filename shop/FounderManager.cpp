/*
 * Decides whether the account gets the founder offer and keeps its state in the save record.
 * OnEnable subscribes Load to the save system and OnLogin to the back end's ready event; Check
 * then unlocks or locks the offer by the account's creation time. Accepting gives the skin, resets
 * the idle economy and raises OnAccepted, while TimeLeft and Format serve the countdowns.
 */
#include "shop/FounderManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/save/DataManager.h"
#include "core/time/DeviceClock.h"
#include "economy/IdleManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "inventory/WardrobeManager.h"
#include "inventory/WardrobeSkin.h"
#include "online/PlayFabManager.h"
#include "platform/FormatError.h"
#include "platform/backend/GameBackend.h"

namespace dusk {

namespace {

// The mask keeps the low 62 bits, the ticks, and clears both kind bits. The work is done unsigned
// because a code with the top bit set is negative as int64_t.
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
constexpr uint64_t kLocalBit = uint64_t{1} << 63;

}  // namespace

DateTime FounderSaveFile::FirstShownAt() {
    // Zero stands for unset, so this getter may write to the record; it does not queue a save.
    if (firstShownAtLong == 0) FirstShownAt(device_clock::AsSet());
    // Kept as UTC ticks whatever its kind: the device's zone shifts both ends of the window.
    return DateTimeManager::FromTicks(
        static_cast<int64_t>(static_cast<uint64_t>(firstShownAtLong) & kTicksMask));
}

void FounderSaveFile::FirstShownAt(DateTime deviceTime) {
    // A local time: its UTC ticks with the top bit set.
    firstShownAtLong = static_cast<int64_t>(
        static_cast<uint64_t>(DateTimeManager::ToTicks(deviceTime)) | kLocalBit);
}

// First shown on the 1st at 10:00, the offer has 2d 01h 00m left on the 4th at 09:00.
Ticks FounderManager::TimeLeft() { return save->FirstShownAt() + kWindow - device_clock::AsSet(); }

std::string FounderManager::Format(Ticks left) {
    using namespace std::chrono;
    // Seconds are cut off, and a time below zero shows as 00h 00m. 6185 minutes split into 4 days,
    // 7 hours (103 % 24) and 5 minutes.
    const auto m = duration_cast<minutes>(std::max(left, Ticks{0}));
    const auto d = m.count() / (24 * 60);
    const auto h = (m.count() / 60) % 24;
    const auto mm = m.count() % 60;
    if (d > 0) return fmt::format("{}d {:02}h {:02}m", d, h, mm);
    return fmt::format("{:02}h {:02}m", h, mm);
}

void FounderManager::Load() {
    platform::Object record = DataManager::LoadSave(*this);
    std::shared_ptr<FounderSaveFile> loaded = record.Share<FounderSaveFile>();
    if (record && !loaded)
        engine::Log::Error("FounderManager: {} holds another record; starting locked", StaticKey);
    save = loaded ? std::move(loaded) : std::make_shared<FounderSaveFile>();
}

void FounderManager::Save() { DataManager::Enqueue(StaticKey, platform::Object(save)); }

void FounderManager::OnLogin() { Check(play_fab::PlayFabManager::LoginInfo()); }

void FounderManager::Check(const platform::LoginResult* login) {
    const bool founder = login && login->created.ticks < kFounderBeforeTicks;
    if (founder) {
        // A later founder's login must not move the start, or the five days would begin again each
        // time.
        if (save->founderUnlocked) return;
        save->founderUnlocked = true;
        save->FirstShownAt(device_clock::AsSet());
        engine::Log::Info("FounderManager: a founder's account; the offer is open for five days");
        Save();
    } else if (save->founderUnlocked) {
        save->founderUnlocked = false;
        Save();
    }
}

void FounderManager::AcceptReset() {
    save->resetAccepted = true;
    if (WardrobeSkin* skin = founderSkin.get()) {
        WardrobeManager::UnlockSkin(skin, true);
        WardrobeManager::SelectSkin(skin);
    }
    IdleManager::FoundersReset();
    Save();
    // Raised last, so that listeners such as FounderToggle find the trade already recorded.
    OnAccepted();
}

void FounderManager::DeclineReset() {
    save->resetAccepted = false;
    Save();
}

void FounderManager::OnEnable() {
    ScriptableSingletonManager::OnEnable();
    DataManager::OnLoad.Remove(this, &FounderManager::Load);  // once only
    DataManager::OnLoad.Add(this, &FounderManager::Load);
    play_fab::PlayFabManager::OnReady.Remove(this, &FounderManager::OnLogin);
    play_fab::PlayFabManager::OnReady.Add(this, &FounderManager::OnLogin);
}

void FounderManager::OnDisable() {
    DataManager::OnLoad.Remove(this, &FounderManager::Load);
    play_fab::PlayFabManager::OnReady.Remove(this, &FounderManager::OnLogin);
}

void FounderManager::Bind(std::string_view text) {
    // Exceptions are off for the parse; bad text comes back as a discarded value and is reported
    // as a FormatError.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        throw platform::FormatError("FounderManager: the asset is not a JSON object");
    founderSkinAsset = j.value("founderSkin", std::string());
    founderSkin = founderSkinAsset.empty()
                      ? nullptr
                      : engine::Resources::TryLoad<WardrobeSkin>(founderSkinAsset);
}

}  // namespace dusk
