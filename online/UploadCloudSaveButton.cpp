#include "online/UploadCloudSaveButton.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "online/PlayFabCloudSave.h"
#include "online/PlayFabManager.h"
#include "platform/localization/Localization.h"

namespace dusk::play_fab {

namespace {
constexpr int kMainScene = 1;

// The scene the button was built in: the main scene is loaded beside the loading scene and only
// then made active, so the active scene at start may still be the loading one.
bool InMainScene(const engine::SceneObject& o) {
    const engine::Scene* s = o.scene();
    return s && s->buildIndex() == kMainScene;
}
}  // namespace

void UploadCloudSaveButton::OnCreate() {
    Behaviour::OnCreate();
    if (!uploadBTN) uploadBTN = object().GetComponent<engine::ui::Button>();
}

void UploadCloudSaveButton::OnStart() {
    Behaviour::OnStart();
    if (!InMainScene(object())) {
        engine::Engine::Destroy(object());
        return;
    }
    if (engine::ui::Button* b = uploadBTN.get()) {
        b->onClick.Clear();
        b->onClick.Add(engine::Event<>::Handler::Of(*this, [this] { Press(); }));
    }
    lastClicked = DateTimeManager::FromTicks(0);
}

std::string UploadCloudSaveButton::OutcomeTerm(bool started, bool pending, bool succeeded) {
    if (!started) return "Menu/UploadRefused";
    if (pending) return {};
    return succeeded ? "Menu/UploadDone" : "Menu/UploadFailed";
}

void UploadCloudSaveButton::Press() {
    PlayFabCloudSave* cloud = PlayFabManager::CloudSaveService();
    if (cloud) cloud->Save();
    lastClicked = std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
    // A refused upload (no login, no download yet, another file operation) never runs.
    watching_ = cloud && cloud->Uploading();
    if (!watching_) ShowStatus(OutcomeTerm(false, false, false));
}

void UploadCloudSaveButton::ShowStatus(const std::string& term) {
    statusLeft_ = StatusSeconds;
    if (engine::ui::Label* label = statusTMP.get())
        label->text = platform::Localization::GetTranslation(term).value_or("");
}

void UploadCloudSaveButton::OnTick() {
    const PlayFabCloudSave* cloud = PlayFabManager::CloudSaveService();
    if (watching_) {
        const bool pending = cloud && cloud->Uploading();
        if (!pending) {
            watching_ = false;
            ShowStatus(OutcomeTerm(true, false,
                                   cloud && cloud->UploadingState == OperationState::Success));
        }
    } else if (statusLeft_ > 0) {
        statusLeft_ -= engine::Time::unscaledDelta();
        if (statusLeft_ <= 0)
            if (engine::ui::Label* label = statusTMP.get()) label->text.clear();
    }
    engine::ui::Button* b = uploadBTN.get();
    if (!b) return;
    b->interactable = InMainScene(object()) && !(cloud && cloud->Uploading());
}

}  // namespace dusk::play_fab
