#include "economy/ForceSave.h"

#include <optional>
#include <string>

#include "core/save/DataManager.h"
#include "core/save/SaveHealth.h"
#include "engine/Time.h"
#include "online/PlayFabCloudSave.h"
#include "online/PlayFabManager.h"

namespace dusk {

float ForceSave::Now() { return static_cast<float>(engine::Time::realSinceStart()); }

void ForceSave::OnStart() {
    Behaviour::OnStart();
    _lastQueued = _lastQueuedCloud = Now();
}

void ForceSave::OnEnable() {
    Behaviour::OnEnable();
    if (!subscribed_) DataManager::OnQueue.Add(this, &ForceSave::Queued);
    subscribed_ = true;
}

void ForceSave::OnDisable() {
    if (subscribed_) DataManager::OnQueue.Remove(this, &ForceSave::Queued);
    subscribed_ = false;
    Behaviour::OnDisable();
}

void ForceSave::Queued() {
    _lastQueued = Now();
    if (firstQueued_ < 0) firstQueued_ = _lastQueued;
}

void ForceSave::OnLateTick() {
    // The last write's result first: its key leaves the queue only once it is on disk, and a
    // failed write stays queued to be tried again.
    const bool wrote = DataManager::SavesInFlight();
    DataManager::CollectSaves();
    const float now = Now();
    const std::optional<std::string> next = save_health::NextWritableKey();
    if (!DataManager::HasQueued()) firstQueued_ = -1;
    // One write at a time, so "Saving" and "Saved" lines alternate and a retry follows its
    // failure.
    if (DataManager::SavesInFlight()) return;
    const bool quiet = now >= _lastQueued + delay;
    const bool overdue = firstQueued_ >= 0 && now >= firstQueued_ + maxDelay;
    if ((quiet || overdue) && next) {
        DataManager::StartQueuedSave(*next);
        // With its record handed over, the ceiling counts from the next record queued.
        if (DataManager::Queue().size() <= 1) firstQueued_ = -1;
        return;
    }
    // An upload carries what is on disk: it waits until nothing is left to write (a key waiting
    // after failed writes holds it up no longer), and starts on a frame after the last write's.
    if (next || wrote) return;
    play_fab::PlayFabCloudSave* cloud = play_fab::PlayFabManager::CloudSaveService();
    if (!cloud || cloud->Queue <= 0 || cloud->UploadingState == play_fab::OperationState::Pending ||
        cloud->GlobalFileLock != 0 || now < _lastQueuedCloud + cloudDelay)
        return;
    _lastQueuedCloud = now;
    cloud->Save();
}

}  // namespace dusk
