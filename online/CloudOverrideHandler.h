#pragma once
// A yes/no overlay for confirming a cloud override. Nothing in the game asks it yet: the
// override rule decides without the player.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk::play_fab {

class CloudOverrideHandler : public engine::Behaviour {
  public:
    bool WaitingForUserInput = true;
    bool UserAccepted = false;
    // The overlay; the handler's own object when not set.
    engine::Ref<engine::SceneObject> canvas;

    void OnCreate() override;
    // Shows the overlay until Confirm or Cancel; read UserAccepted afterwards.
    engine::Routine<> WaitForUserInput();
    void Confirm();
    void Cancel();
    void SetInitialState();
};

}  // namespace dusk::play_fab
