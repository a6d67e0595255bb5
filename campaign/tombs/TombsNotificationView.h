#pragma once
// The tombs badge: on while a token waits and the stage list has not been seen since;
// hidden until the inventory is ready.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class TombsNotificationView : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> notification;

    void _Update();
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    engine::Routine<> WaitForInventory();
    bool subscribed_ = false;
};

}  // namespace dusk
