#include "online/UploadCloudSaveButton.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "online/PlayFabManager.h"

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

void UploadCloudSaveButton::Press() {
    if (PlayFabCloudSave* cloud = PlayFabManager::CloudSaveService()) cloud->Save();
    lastClicked = std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
}

void UploadCloudSaveButton::OnTick() {
    engine::ui::Button* b = uploadBTN.get();
    if (!b) return;
    const PlayFabCloudSave* cloud = PlayFabManager::CloudSaveService();
    b->interactable = InMainScene(object()) && !(cloud && cloud->Uploading());
}

}  // namespace dusk::play_fab
