#include "online/UploadCloudSaveButton.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "online/PlayFabManager.h"

namespace dusk::play_fab {

namespace {
constexpr int kMainScene = 1;

bool InMainScene() {
    const engine::Scene* s = engine::Scenes::Active();
    return s && s->buildIndex() == kMainScene;
}
}  // namespace

void UploadCloudSaveButton::OnCreate() {
    Behaviour::OnCreate();
    if (!uploadBTN) uploadBTN = object().GetComponent<engine::ui::Button>();
}

void UploadCloudSaveButton::OnStart() {
    Behaviour::OnStart();
    if (!InMainScene()) {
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
    b->interactable = InMainScene() && !(cloud && cloud->Uploading());
}

}  // namespace dusk::play_fab
