#include "economy/ForceSave.h"

#include <optional>
#include <string>

#include "core/save/DataManager.h"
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
    const float now = Now();
    const std::optional<std::string> next = DataManager::NextQueuedKey();
    if (!next) firstQueued_ = -1;
    const bool quiet = now >= _lastQueued + delay;
    const bool overdue = firstQueued_ >= 0 && now >= firstQueued_ + maxDelay;
    if ((quiet || overdue) && next) {
        // Drops the key only once it is on disk; a failed write is tried again.
        DataManager::SaveQueuedEntry(*next);
        if (!DataManager::HasQueued()) firstQueued_ = -1;
        return;
    }
    // An upload carries what is on disk: it waits until nothing is left to write.
    if (next) return;
    PlayFabCloudSave* cloud = PlayFabManager::CloudSaveService();
    if (!cloud || cloud->Queue <= 0 || cloud->UploadingState == OperationState::Pending ||
        cloud->GlobalFileLock != 0 || now < _lastQueuedCloud + cloudDelay)
        return;
    _lastQueuedCloud = now;
    cloud->Save();
}

}  // namespace dusk
