/*
 * Fills in the connection dialog each time it is enabled and runs the player's retry. The message
 * depends on the active scene and on the controller's quit wish. The retry waits on
 * CheckConnectionOnce and swaps the retry button for the loading object meanwhile.
 */
#include "online/ConnectionView.h"

#include "core/audio/AudioManager.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "online/ConnectionController.h"

namespace dusk {

namespace {
void Show(engine::Ref<engine::SceneObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

void ConnectionView::OnCreate() {
    Behaviour::OnCreate();
    Show(loadingObj, false);
    Show(quitBtn, false);
}

void ConnectionView::OnEnable() {
    Behaviour::OnEnable();
    const engine::Scene* scene = engine::Scenes::Active();
    const char* message = kMessage;
    // Build index 0 wins over a pending quit wish, and this branch leaves the quit button as it
    // was.
    if (scene && scene->buildIndex() == 0) {
        message = kBootMessage;
    } else if (controller && controller->WantsToQuit()) {
        message = kQuitMessage;
        Show(quitBtn, true);
    } else {
        Show(quitBtn, false);
    }
    if (textTMP) textTMP->text = message;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEnablePopupSFX();
}

void ConnectionView::OnDisable() {
    Behaviour::OnDisable();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayDisablePopupSFX();
}

void ConnectionView::Retry() { StartRoutine(WaitForConnection(), "WaitForConnection"); }

engine::Routine<> ConnectionView::WaitForConnection() {
    Show(retryBtn, false);
    Show(loadingObj, true);
    for (int attempt = 0; attempt < kRetryAttempts && controller; ++attempt) {
        co_await controller->CheckConnectionOnce();
        // The controller is tested again because it may have gone during the await. A failed fifth
        // attempt still waits its second before the retry button returns.
        if (controller && controller->isConnected()) break;
        co_await engine::RealSeconds(1);
    }
    Show(loadingObj, false);
    Show(retryBtn, true);
}

}  // namespace dusk
