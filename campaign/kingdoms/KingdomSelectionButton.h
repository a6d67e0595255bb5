#pragma once
// The select button of the kingdom selection screen: it selects the shown kingdom and closes
// the screen, or, for the second kingdom before the first one's Hard is open, explains the lock.
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
namespace ui {
class Button;
}
}  // namespace dusk::engine

namespace dusk {

class KingdomSelectionView;

class KingdomSelectionButton : public engine::Behaviour {
  public:
    std::string Normal, Locked;  // pictures
    engine::Ref<engine::SceneObject> Notification;
    int32_t _index = -1;
    bool _locked = false;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<KingdomSelectionView> _kingdomSelectionView;  // found among the parents

    void PressedButton();
    void OnCreate() override;
    void OnTick() override;
    void OnDisable() override;
};

}  // namespace dusk
