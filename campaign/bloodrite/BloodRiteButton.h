#pragma once
// The campaign page's way into a kingdom's blood rite: it opens and closes the screen, marks
// the badge seen, and shows its container only while its kingdom is the current one.
#include <cstdint>

#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class BloodRiteView;
class BloodRiteNotificationView;

class BloodRiteButton : public engine::ui::Button {
  public:
    // Found in the scene, inactive objects included, when not set.
    engine::Ref<BloodRiteView> view;
    engine::Ref<BloodRiteNotificationView> notificationView;
    int32_t kingdomIndex = 0;
    engine::Ref<engine::SceneObject> container;

    void Toggle();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    void KingdomChanged();
};

}  // namespace dusk
