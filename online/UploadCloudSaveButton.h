#pragma once
// The upload-by-hand button of the main scene: starts a cloud upload; not interactable while
// one is pending; gone in any other scene.
#include "core/time/DateTimeManager.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Button;
}

namespace dusk::play_fab {

class UploadCloudSaveButton : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> uploadBTN;
    DateTime lastClicked{};

    void OnCreate() override;
    void OnStart() override;
    void OnTick() override;
    void Press();
};

}  // namespace dusk::play_fab
