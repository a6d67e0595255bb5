#include "online/PlayFabCloudScripts.h"

#include <filesystem>
#include <memory>
#include <utility>

#include "core/save/DataManager.h"
#include "core/startup/SceneIndices.h"
#include "core/startup/SceneTransitioner.h"
#include "engine/Reset.h"
#include "online/PlayFabManager.h"
#include "platform/DataFolder.h"
#include "platform/backend/GameBackend.h"

namespace dusk {

namespace {

bool& Running() {
    static engine::ProcessValue<bool> running;
    return *running;
}

// The saves set aside before cloud overrides belong to the deleted player too.
void DeleteSetAsideSaves() {
    std::error_code ec;
    std::filesystem::remove_all(platform::DataFolder::PathOf("SaveBackups"), ec);
    if (ec)
        play_fab::PlayFabManager::Log("cannot delete the set-aside saves: " + ec.message(), true);
}

}  // namespace

bool PlayFabCloudScripts::DeletionRunning() { return Running(); }

void PlayFabCloudScripts::DeleteAccountOnBackend(std::function<void()> onComplete,
                                                 std::function<void(const std::string&)> onFail) {
    platform::GameBackend& backend = platform::GameBackend::Instance();
    if (!backend.IsLoggedIn()) {
        // Asked without a login, the back end could not tell whose account to remove.
        platform::CompleteNextFrame().Then(
            [onFail = std::move(onFail)](const auto&) { onFail("not logged in"); });
        return;
    }
    backend.DeleteAccount().Then(
        [onComplete = std::move(onComplete), onFail = std::move(onFail)](const auto& done) {
            const auto& r = done.Get();
            if (r.ok())
                onComplete();
            else
                onFail(r.error.Report());
        });
}

void PlayFabCloudScripts::DeleteAccount(DeletionSteps steps) {
    if (Running()) return;
    Running() = true;
    if (steps.showBusy) steps.showBusy();
    auto shared = std::make_shared<DeletionSteps>(std::move(steps));
    DeleteAccountOnBackend(
        [shared] {
            play_fab::PlayFabManager::Log("Account deleted");
            if (play_fab::PlayFabManager* m = play_fab::PlayFabManager::Instance())
                m->ForgetAllCredentials();
            if (shared->deleteAllBags) shared->deleteAllBags();
            DataManager::DeleteAllData();
            DeleteSetAsideSaves();
            Running() = false;
            // The full chain from the main scene: the saves load empty, the login choice is
            // asked again and the new player starts in the tutorial battle.
            SceneTransitioner::LoadScene(kMainScene, true);
            if (shared->hideBusy) shared->hideBusy();
        },
        [shared](const std::string& error) {
            play_fab::PlayFabManager::Log("Delete Account Failed | " + error, true);
            Running() = false;
            if (shared->hideBusy) shared->hideBusy();
            if (shared->failed) shared->failed(error);
        });
}

}  // namespace dusk
