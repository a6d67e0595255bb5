#pragma once
// The badge on the menu's endless button: shown while no held chest is unlocking.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class EndlessButtonNotification : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> notification;

    // The reward just won is left out: it is not in the list yet.
    static bool NeedsAttention();
    void OnTick() override;
};

}  // namespace dusk
