#pragma once
// The blocking wait overlay that the purchase, restore and account-deletion flows switch on and
// off. The overlay is the controller's first child and is shown exactly while `active`.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Reset.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class LoadingController : public engine::Behaviour {
  public:
    bool active = false;
    engine::Ref<engine::SceneObject> container;  // the overlay, taken at creation

    // The controller created last, or null.
    static LoadingController* Instance() { return instance->get(); }
    // Without a controller these log an error and change nothing: the flow that asked goes on.
    static void Activate();
    static void Deactivate();

    void OnCreate() override;
    void OnTick() override;

  private:
    static void Set(bool active);
    static inline engine::ProcessValue<engine::Ref<LoadingController>> instance;
};

}  // namespace dusk
