#pragma once
// A bottom-menu tab: switching its toggle on swipes to its page; its look follows the toggle.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class PageSwiper;
class Toggle;
}  // namespace dusk::engine::ui

namespace dusk {

class MenuButton : public engine::Behaviour {
  public:
    int32_t Page = 0;  // the position of the tab's page in the swiper
    engine::Ref<engine::ui::PageSwiper> ScrollSnap;
    engine::Ref<engine::SceneObject> Background;  // the look while off
    engine::Ref<engine::SceneObject> Selected;    // the look while on
    engine::Ref<engine::ui::Toggle> toggle;       // the toggle on the same object

    void OnValueChanged(bool value);

    void OnCreate() override;
    // The tab that starts switched on shows its page at once.
    void OnStart() override;
    void OnTick() override;
    void OnDestroy() override;
};

}  // namespace dusk
