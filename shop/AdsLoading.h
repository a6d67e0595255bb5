#pragma once
// The sign on every ad button: the button itself while an ad is ready, a waiting sign while
// one loads, a crossed-out sign when the player switched ads off; nothing with the ad removal.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

class AdsLoading : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> Hide;
    engine::Ref<engine::SceneObject> Loading;
    engine::Ref<engine::SceneObject> AdsDisabled;

    void OnCreate() override;
    void OnTick() override;
    void OnDisable() override;
};

}  // namespace dusk
