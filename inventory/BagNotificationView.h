#pragma once
// The new-item badge of a tab or menu button: shown while any watched bag holds an unseen item.
#include <vector>

#include "core/events/EventSender.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

namespace engine {
class SceneObject;
}
class BagObject;

class BagNotificationView : public engine::Behaviour {
  public:
    std::vector<engine::Ref<BagObject>> bags;
    engine::Ref<engine::SceneObject> notification;

    // Some real slot of some watched bag holds an unseen item.
    virtual bool ShouldNotify() const;
    void _Update();
    void OnSeenChanged(const EventSender& sender);

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
};

}  // namespace dusk
