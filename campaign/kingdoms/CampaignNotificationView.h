#pragma once
// The campaign badge: lit while chests of the current kingdom and difficulty wait to be
// claimed.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class CampaignNotificationView : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> notification;  // the first child when unset

    void Refresh();
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dusk
