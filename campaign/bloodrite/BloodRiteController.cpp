/*
 * Keeps one kingdom's reward track: loads its record, applies purchases and collections to it, and
 * pushes the result to the screen and to listeners such as the badge. OnStart loads the record
 * unless Unlock already had to, then runs AfterLoad and draws if the kingdom is the current one.
 * Changes are made on the live save first and then queued for storage. The view reads the same
 * list of collected milestones that Collect appends to.
 */
#include "campaign/bloodrite/BloodRiteController.h"

#include <algorithm>
#include <exception>

#include "campaign/CampaignManager.h"
#include "campaign/bloodrite/BloodRiteControllerK1.h"
#include "campaign/bloodrite/BloodRiteControllerK2.h"
#include "core/save/DataManager.h"
#include "economy/IdleManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "platform/Object.h"

namespace dusk {

const BloodRiteConfig& BloodRiteController::Config() const {
    // Static, so the returned reference stays valid when no config is set.
    static const BloodRiteConfig defaults;
    return config ? config->Value() : defaults;
}

dusk::Kingdom* BloodRiteController::TrackedKingdom() const {
    CampaignManager* campaign = CampaignManager::Instance();
    if (!campaign || kingdomIndex < 0 ||
        static_cast<size_t>(kingdomIndex) >= campaign->kingdoms.size())
        return nullptr;
    return campaign->kingdoms[static_cast<size_t>(kingdomIndex)].get();
}

BloodRiteController* BloodRiteController::ForKingdom(int32_t kingdomIndex) {
    if (kingdomIndex == 0) return BloodRiteControllerK1::Instance();
    if (kingdomIndex == 1) return BloodRiteControllerK2::Instance();
    return nullptr;
}

bool BloodRiteController::CanCollect() const {
    dusk::Kingdom* kingdom = TrackedKingdom();
    // Comparing counts is enough because Collect admits a milestone once and only up to the
    // cleared count: 3 collected of 4 cleared leaves one waiting.
    return kingdom && static_cast<int32_t>(save->collected.size()) < kingdom->ClearedStages();
}

void BloodRiteController::Collect(int32_t stagesNeeded) {
    dusk::Kingdom* kingdom = TrackedKingdom();
    const auto& collected = save->collected;
    if (!save->unlocked || !kingdom || stagesNeeded < 1 ||
        stagesNeeded > kingdom->ClearedStages() ||
        std::find(collected.begin(), collected.end(), stagesNeeded) != collected.end()) {
        engine::Log::Warning("BloodRite: milestone {} of kingdom {} cannot be collected",
                             stagesNeeded, kingdomIndex);
        return;
    }
    // Recorded before the redraw, which reads this list to move the item to the collected ones.
    save->collected.push_back(stagesNeeded);
    UpdateView();
    if (IdleManager::Instance())
        IdleManager::AddCurrencyWithAnimation(CurrencyType::Blood, Config().bloodPerStage);
    Save();
    OnChange.Raise();
}

void BloodRiteController::Unlock() {
    // Loading later would replace the save and lose the purchase. Once loaded_ is set, OnStart
    // does not read again.
    if (!loaded_) LoadSaveFile();
    save->unlocked = true;
    StartRoutine("DelayedUnlock");
    Save();
}

void BloodRiteController::Save() const { DataManager::Enqueue(Key(), platform::Object(save)); }

void BloodRiteController::UpdateView() {
    dusk::Kingdom* kingdom = TrackedKingdom();
    if (!kingdom || !view) return;
    // The pointer to the list shares ownership of the whole save, so the view's list stays alive
    // even after ResetSave swaps the save for another.
    view->SetData({Config().bloodPerStage, save->unlocked, kingdom->ClearedStages(),
                   kingdom->StageCount() * dusk::Kingdom::kDifficulties,
                   std::shared_ptr<const std::vector<int32_t>>(save, &save->collected),
                   kingdomIndex});
}

void BloodRiteController::ResetSave() {
    save = std::make_shared<BloodRiteSave>();
    OnChange.Raise();
    UpdateView();
}

void BloodRiteController::LoadSaveFile() {
    const platform::Object record = DataManager::LoadSave(*this);
    std::shared_ptr<BloodRiteSave> stored = record.Share<BloodRiteSave>();
    // Tells a record of the wrong type from no record at all; both end with a new save.
    if (record && !stored) DataManager::SetAside(Key(), "its record is not a BloodRiteSave");
    save = stored ? stored : std::make_shared<BloodRiteSave>();
    loaded_ = true;
}

void BloodRiteController::UseConfigAsset(const char* name) {
    if (!config) config = &engine::Resources::Load<BloodRiteConfigReference>(name);
}

void BloodRiteController::OnCreate() {
    DefineRoutine("DelayedUnlock", [this]() -> engine::Routine<> {
        // Waits a frame before listeners hear of the unlock; Unlock itself has set the flag and
        // queued the save by then.
        co_await engine::NextFrame();
        CampaignManager* campaign = CampaignManager::Instance();
        if (campaign && kingdomIndex == campaign->currentKingdom) UpdateView();
        OnUnlock.Raise();
    });
}

void BloodRiteController::OnEnable() {
    // The kingdom is remembered so that OnDisable removes the handler from the same one.
    subscribed_ = TrackedKingdom();
    if (subscribed_) subscribed_->KingdomChanged.Add(this, &BloodRiteController::KingdomChanged);
}

void BloodRiteController::OnDisable() {
    if (subscribed_) subscribed_->KingdomChanged.Remove(this, &BloodRiteController::KingdomChanged);
    subscribed_ = nullptr;
}

void BloodRiteController::OnStart() {
    if (!loaded_) LoadSaveFile();
    // Must follow the load, since an override may test Unlocked() on the stored record.
    AfterLoad();
    CampaignManager* campaign = CampaignManager::Instance();
    if (campaign && kingdomIndex == campaign->currentKingdom) KingdomChanged();
}

void BloodRiteController::KingdomChanged() {
    OnChange.Raise();
    UpdateView();
}

}  // namespace dusk
