#pragma once
// The bottom menu's tilt: pressing the campaign tab tilts the bar from the tab last pressed;
// any other tab stops the tilt.
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class Animator;
}

namespace dusk {

class NavigationMenu : public engine::Behaviour {
  public:
    static constexpr int32_t CAMPAIGN_MENU_INDEX = 2;

    int32_t index = 0;  // the tab last pressed
    std::vector<engine::Ref<engine::Animator>> tiltAnimators;

    void TabPressed(int index);
    void PlayAnimation(int previousTabIndex);
    void ResetAnimation();
};

}  // namespace dusk
